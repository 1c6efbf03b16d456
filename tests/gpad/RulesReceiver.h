// Receivers of slots named by class: one with a dictionary (ClassDef, listed
// in RulesLinkDef.h), one without.
#ifndef GPAD_TESTS_RULESRECEIVER_H
#define GPAD_TESTS_RULESRECEIVER_H

#include "Rtypes.h"
#include "TObject.h"

class DictReceiver : public TObject {
public:
   void Poke() { ++fPokes; }
   Int_t fPokes = 0;

private:
   void Hidden() {}

   ClassDefOverride(DictReceiver, 0)
};

class PlainReceiver : public TObject {
public:
   void Poke() { ++fPokes; }
   Int_t fPokes = 0;
};

#endif
