// A collection of histograms drawn together, stacked (cumulated) or, with
// "nostack", superimposed; the stack does not own them. Its frame
// histogram spans all members and gives the axes their titles.
#ifndef ROOT_THStack
#define ROOT_THStack

#include "TNamed.h"

#include <memory>
#include <vector>

class TAxis;
class TH1;
class TList;

class THStack : public TNamed {
   friend class TBufferJSON; // writes the members in ROOT's JSON form
   friend class TMemberReader; // reads them back from a file

public:
   THStack();
   THStack(const char *name, const char *title);
   THStack(const THStack &hstack);
   THStack &operator=(const THStack &) = delete;
   ~THStack() override;

   const char *ClassName() const override { return "THStack"; }
   TObject *Clone(const char *newname = "") const override;

   // Only 1-D and 2-D histograms; the option is the member's draw option.
   virtual void Add(TH1 *h, Option_t *option = "");
   TList *GetHists() const { return fHists; }
   Int_t GetNhists() const;

   // "nostack": the largest (smallest) of the members' own maxima
   // (minima); otherwise that of the cumulated histograms. "e" adds errors.
   virtual Double_t GetMaximum(Option_t *option = "");
   virtual Double_t GetMinimum(Option_t *option = "");
   virtual void SetMaximum(Double_t maximum = -1111);
   virtual void SetMinimum(Double_t minimum = -1111);

   // The frame histogram: a TH1F named and titled like the stack, over the
   // union of the members' x ranges, with the first member's bin count and
   // no statistics box. Built when the stack is painted, or on first
   // request from the option the stack was drawn with; null without pad
   // or members.
   virtual TH1 *GetHistogram() const;
   TAxis *GetXaxis() const;
   TAxis *GetYaxis() const;

   // Invalidates the cumulated histograms and the frame.
   virtual void Modified();

   // Clears the pad unless option has "same", then appends the stack.
   void Draw(Option_t *option = "") override;
   // Without a painter, painting lays out the frame histogram only.
   void Paint(Option_t *option = "") override;

private:
   void BuildStack();
   void BuildHistogram(Option_t *option) const;

   TList *fHists = nullptr;                  // members with their options, not owned
   std::vector<std::unique_ptr<TH1>> fStack; // running sums of the members
   mutable std::unique_ptr<TH1> fHistogram;
   Double_t fMaximum = -1111;
   Double_t fMinimum = -1111;
};

#endif
