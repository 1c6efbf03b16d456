// Small result directories written by the tests themselves.

#ifndef ResultFixture_h
#define ResultFixture_h

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

/// A fresh directory under the test temp directory, removed at the end.
class TempResultDir {
public:
   TempResultDir()
   {
      std::string templ = ::testing::TempDir() + "casechart-XXXXXX";
      fPath = mkdtemp(&templ[0]) ? templ : std::string();
      EXPECT_FALSE(fPath.empty());
   }
   ~TempResultDir() { std::system(("rm -rf '" + fPath + "'").c_str()); }

   const std::string& Path() const { return fPath; }
   std::string File(const std::string& name) const { return fPath + "/" + name; }

   /// Writes `text` byte for byte: line ends are whatever the text holds.
   void Write(const std::string& name, const std::string& text) const
   {
      std::ofstream out(File(name), std::ios::binary);
      out << text;
   }

private:
   std::string fPath;
};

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
