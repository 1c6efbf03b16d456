// ROOT's JSON form of an object and of all it points to, as ROOT's JSON
// streamer writes it: "_typename" first, then the members of every base and
// of the class itself in streamer order with ROOT's member names, an object
// met a second time as {"$ref":n}. JSROOT reads and draws what it writes.
//
// ROOT walks its dictionaries; without them each class that can be written
// has one small streamer function here that lists its members, in the
// order of the class version named beside it.
#ifndef ROOT_TBufferJSON
#define ROOT_TBufferJSON

#include "Rtypes.h"
#include "TMemberWriter.h"
#include "TString.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TObject;
class TNamed;
class TAttLine;
class TAttFill;
class TAttMarker;
class TAttText;
class TAttAxis;
class TAttPad;
class TList;
class TH1;
class TH2;
class TPad;
class TBox;
class TText;
class TPave;
class TPaveText;

class TBufferJSON : public TMemberWriter {
public:
   // The units digit says how much white space is kept, the tens digit
   // whether arrays are written in ROOT's compressed form.
   enum EJsonCompact {
      kNoCompact = 0,        // indented, one member a line
      kNoIndent = 1,         // one member a line, no indentation
      kNoNewLine = 2,        // everything on one line
      kNoSpaces = 3,         // and no blanks around ':' and ','
      kZeroSuppression = 10, // arrays as {"$arr":...} without leading and trailing zeros
      kSameSuppression = 20  // and runs of one value as a value and a count
   };

   static TString ToJSON(const TObject *obj, Int_t compact = 0);
   // Writes the object's JSON to the file; a digit 0..3 as option sets the
   // white space. A name ending in ".json.gz" gets the compact text (3)
   // gzip-compressed, as ROOT writes it. Returns the length of the JSON
   // text, 0 when nothing could be written.
   static Int_t ExportToFile(const char *filename, const TObject *obj, Option_t *option = nullptr);

   // The one member table of both forms: writes the members of the
   // object's class (bases first) to b; and the class version whose layout
   // it writes (0 for a class that has no entry).
   static void StreamMembers(TMemberWriter &b, const TObject &obj);
   static Version_t ClassVersion(const char *className);
   // Entries of a pad's list that ROOT does not have.
   static Bool_t IsWritten(const TObject *obj);

   void Base(const char *className, const Body_t &body) override;
   void Member(const char *name, Int_t value, const char *type = "Int_t") override;
   void Member(const char *name, UInt_t value, const char *type = "UInt_t") override;
   void Member(const char *name, Short_t value, const char *type = "Short_t") override;
   void Member(const char *name, UShort_t value, const char *type = "UShort_t") override;
   void Member(const char *name, Double_t value, const char *type = "Double_t") override;
   void Member(const char *name, Float_t value, const char *type = "Float_t") override;
   void Member(const char *name, Bool_t value, const char *type = "Bool_t") override;
   void Member(const char *name, const char *text) override;
   using TMemberWriter::Member;
   void MemberArray(const char *name, const Double_t *values, Int_t n, const char *counter = nullptr) override;
   void MemberArray(const char *name, const Float_t *values, Int_t n, const char *counter = nullptr) override;
   using TMemberWriter::MemberArray;
   void MemberVector(const char *name, const std::vector<Double_t> &values,
                     const char *type = "vector<double>") override;
   void MemberStrings(const char *name, const std::vector<TString> &texts) override;
   void MemberParameterMap(const char *name, const std::vector<TString> &names) override;
   void MemberNull(const char *name, const char *type) override;
   void MemberObject(const char *name, const TObject &obj) override;
   void MemberPointer(const char *name, const TObject *obj, const char *type, Bool_t preallocated = kFALSE) override;
   void MemberList(const char *name, const TList &list, Bool_t withColors) override;
   void MemberStruct(const char *name, const char *typeName, const Body_t &body) override;
   void ListMembers(const TList &list, Bool_t withColors) override;

private:
   using Streamer_t = void (*)(TMemberWriter &, const TObject &);
   struct ClassEntry {
      const char *fClass;
      Version_t fVersion;
      Streamer_t fStreamer;
   };
   static const ClassEntry *FindClass(const char *className);

   explicit TBufferJSON(Int_t compact);

   // Emitting the text.
   void Newline();
   void Key(const char *name);
   void BeginObject(const char *typeName, const TObject *obj);
   void EndObject();
   void BeginArray();
   void NextElement(Int_t index);
   void EndArray();
   void WriteString(const char *text);
   void WriteDouble(Double_t value);
   void WriteFloat(Float_t value);

   template <class Number>
   void CompressedArray(const Number *values, Int_t n, const char *typeName);
   template <class Number>
   void NumberArray(const char *name, const Number *values, Int_t n);

   void WriteObject(const TObject *obj);
   void WriteColors();
   static Streamer_t FindStreamer(const TObject &obj);

   // One function per class: its bases' members, then its own.
   static void StreamTObject(TMemberWriter &b, const TObject &obj);
   static void StreamTNamed(TMemberWriter &b, const TNamed &obj);
   static void StreamTAttLine(TMemberWriter &b, const TAttLine &att);
   static void StreamTAttFill(TMemberWriter &b, const TAttFill &att);
   static void StreamTAttMarker(TMemberWriter &b, const TAttMarker &att);
   static void StreamTAttText(TMemberWriter &b, const TAttText &att);
   static void StreamTAttAxis(TMemberWriter &b, const TAttAxis &att);
   static void StreamTAttPad(TMemberWriter &b, const TAttPad &att);
   static void StreamTAxis(TMemberWriter &b, const TObject &obj);
   static void StreamTH1(TMemberWriter &b, const TH1 &h);
   static void StreamTH2(TMemberWriter &b, const TH2 &h);
   static void StreamTH1F(TMemberWriter &b, const TObject &obj);
   static void StreamTH1D(TMemberWriter &b, const TObject &obj);
   static void StreamTH2D(TMemberWriter &b, const TObject &obj);
   static void StreamTH2F(TMemberWriter &b, const TObject &obj);
   static void StreamTGraph2D(TMemberWriter &b, const TObject &obj);
   static void StreamTHStack(TMemberWriter &b, const TObject &obj);
   static void StreamTGraph(TMemberWriter &b, const TObject &obj);
   static void StreamTF1(TMemberWriter &b, const TObject &obj);
   static void StreamTNamedOnly(TMemberWriter &b, const TObject &obj);
   static void StreamTList(TMemberWriter &b, const TObject &obj);
   static void StreamTPad(TMemberWriter &b, const TObject &obj);
   static void StreamTPadMembers(TMemberWriter &b, const TPad &pad, Bool_t withColors);
   static void StreamTCanvas(TMemberWriter &b, const TObject &obj);
   static void StreamTColor(TMemberWriter &b, const TObject &obj);
   static void StreamTBoxMembers(TMemberWriter &b, const TBox &box);
   static void StreamTBox(TMemberWriter &b, const TObject &obj);
   static void StreamTWbox(TMemberWriter &b, const TObject &obj);
   static void StreamTFrame(TMemberWriter &b, const TObject &obj);
   static void StreamTLine(TMemberWriter &b, const TObject &obj);
   static void StreamTTextMembers(TMemberWriter &b, const TText &text);
   static void StreamTText(TMemberWriter &b, const TObject &obj);
   static void StreamTLatex(TMemberWriter &b, const TObject &obj);
   static void StreamTPaveMembers(TMemberWriter &b, const TPave &pave);
   static void StreamTPave(TMemberWriter &b, const TObject &obj);
   static void StreamTPaveTextMembers(TMemberWriter &b, const TPaveText &pave);
   static void StreamTPaveText(TMemberWriter &b, const TObject &obj);
   static void StreamTPaveStats(TMemberWriter &b, const TObject &obj);
   static void StreamTLegend(TMemberWriter &b, const TObject &obj);
   static void StreamTLegendEntry(TMemberWriter &b, const TObject &obj);
   static void StreamTGaxis(TMemberWriter &b, const TObject &obj);
   static void StreamTPaletteAxis(TMemberWriter &b, const TObject &obj);

   std::string fOut;
   Int_t fCompact = 0;
   Int_t fLevel = 0;
   std::vector<Bool_t> fFirst;               // per open object or array: nothing written in it yet
   std::map<const TObject *, Int_t> fRefs;   // objects written so far and their number
   Int_t fCount = 0;                         // objects opened so far, as JSROOT numbers them
};

#endif
