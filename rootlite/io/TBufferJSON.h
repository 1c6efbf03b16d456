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

class TBufferJSON {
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

private:
   using Streamer_t = void (*)(TBufferJSON &, const TObject &);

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

   // Members of the object being written.
   void Member(const char *name, Int_t value);
   void Member(const char *name, UInt_t value);
   void Member(const char *name, Short_t value);
   void Member(const char *name, Double_t value);
   void Member(const char *name, Float_t value);
   void Member(const char *name, Bool_t value);
   void Member(const char *name, const char *text);
   void Member(const char *name, const TString &text) { Member(name, text.Data()); }
   void MemberArray(const char *name, const Double_t *values, Int_t n);
   void MemberArray(const char *name, const Float_t *values, Int_t n);
   void MemberArray(const char *name, const std::vector<Double_t> &values)
   {
      MemberArray(name, values.data(), Int_t(values.size()));
   }
   void MemberStrings(const char *name, const std::vector<TString> &texts);
   void MemberNull(const char *name);
   // An object member held by value: always written, counted for references.
   void MemberObject(const char *name, const TObject &obj);
   // A pointer member: null, a reference to an object written before, or the object.
   void MemberPointer(const char *name, const TObject *obj);
   void MemberStruct(const char *name, const char *typeName, const std::function<void()> &body);
   template <class Number>
   void CompressedArray(const Number *values, Int_t n, const char *typeName);
   template <class Number>
   void NumberArray(const char *name, const Number *values, Int_t n);

   void WriteObject(const TObject *obj);
   void WriteList(const TList &list, Bool_t withColors = kFALSE);
   void WriteColors();
   static Streamer_t FindStreamer(const TObject &obj);
   static Bool_t IsWritten(const TObject *obj);

   // One function per class: its bases' members, then its own.
   static void StreamTObject(TBufferJSON &b, const TObject &obj);
   static void StreamTNamed(TBufferJSON &b, const TNamed &obj);
   static void StreamTAttLine(TBufferJSON &b, const TAttLine &att);
   static void StreamTAttFill(TBufferJSON &b, const TAttFill &att);
   static void StreamTAttMarker(TBufferJSON &b, const TAttMarker &att);
   static void StreamTAttText(TBufferJSON &b, const TAttText &att);
   static void StreamTAttAxis(TBufferJSON &b, const TAttAxis &att);
   static void StreamTAttPad(TBufferJSON &b, const TAttPad &att);
   static void StreamTAxis(TBufferJSON &b, const TObject &obj);
   static void StreamTH1(TBufferJSON &b, const TH1 &h);
   static void StreamTH2(TBufferJSON &b, const TH2 &h);
   static void StreamTH1F(TBufferJSON &b, const TObject &obj);
   static void StreamTH1D(TBufferJSON &b, const TObject &obj);
   static void StreamTH2D(TBufferJSON &b, const TObject &obj);
   static void StreamTH2F(TBufferJSON &b, const TObject &obj);
   static void StreamTGraph2D(TBufferJSON &b, const TObject &obj);
   static void StreamTHStack(TBufferJSON &b, const TObject &obj);
   static void StreamTGraph(TBufferJSON &b, const TObject &obj);
   static void StreamTF1(TBufferJSON &b, const TObject &obj);
   static void StreamTNamedOnly(TBufferJSON &b, const TObject &obj);
   static void StreamTList(TBufferJSON &b, const TObject &obj);
   static void StreamTPad(TBufferJSON &b, const TObject &obj);
   static void StreamTPadMembers(TBufferJSON &b, const TPad &pad, Bool_t withColors);
   static void StreamTCanvas(TBufferJSON &b, const TObject &obj);
   static void StreamTColor(TBufferJSON &b, const TObject &obj);
   static void StreamTBoxMembers(TBufferJSON &b, const TBox &box);
   static void StreamTBox(TBufferJSON &b, const TObject &obj);
   static void StreamTWbox(TBufferJSON &b, const TObject &obj);
   static void StreamTLine(TBufferJSON &b, const TObject &obj);
   static void StreamTTextMembers(TBufferJSON &b, const TText &text);
   static void StreamTText(TBufferJSON &b, const TObject &obj);
   static void StreamTLatex(TBufferJSON &b, const TObject &obj);
   static void StreamTPaveMembers(TBufferJSON &b, const TPave &pave);
   static void StreamTPave(TBufferJSON &b, const TObject &obj);
   static void StreamTPaveTextMembers(TBufferJSON &b, const TPaveText &pave);
   static void StreamTPaveText(TBufferJSON &b, const TObject &obj);
   static void StreamTPaveStats(TBufferJSON &b, const TObject &obj);
   static void StreamTLegend(TBufferJSON &b, const TObject &obj);
   static void StreamTLegendEntry(TBufferJSON &b, const TObject &obj);
   static void StreamTGaxis(TBufferJSON &b, const TObject &obj);
   static void StreamTPaletteAxis(TBufferJSON &b, const TObject &obj);

   std::string fOut;
   Int_t fCompact = 0;
   Int_t fLevel = 0;
   std::vector<Bool_t> fFirst;               // per open object or array: nothing written in it yet
   std::map<const TObject *, Int_t> fRefs;   // objects written so far and their number
   Int_t fCount = 0;                         // objects opened so far, as JSROOT numbers them
};

#endif
