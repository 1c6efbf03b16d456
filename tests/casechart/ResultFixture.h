// Small result directories written by the tests themselves.

#ifndef ResultFixture_h
#define ResultFixture_h

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ScratchDir.h"

/// The header lines of a result of category `key` dated by `date` ("12.5"),
/// written the way the study's simulation writes them.
inline std::string ResultHeader(const std::string& key, const std::string& date)
{
   return "WORM.MEDICINE.RESULT\n"
          "|-- Type ID : WORM.MEDICINE." + key + ".RESULT.R.INSTANCE\n"
          "|-- Category : " + key + "\n"
          "|-- Passed : TRUE\n"
          "|-- Date :  " + date + " jours\n";
}

/// Turns every LF into CR LF.
inline std::string WithCrLf(const std::string& text)
{
   std::string out;
   for (char c : text) {
      if (c == '\n')
         out += '\r';
      out += c;
   }
   return out;
}

#endif
