/*
 * Builds ROOT objects in memory, turns them into JSON with TBufferJSON and compares the text with
 * literals. Json makes the compact string, and JsonKeys then picks out the top-level keys or the
 * raw text of one value, nested calls reaching inner objects. Two parameterised suites cover
 * member layout and array compression; single tests cover canvases, references, escaping, numbers,
 * functions and export to file. Batch mode, the colour table and the palette belong to the whole
 * process, so a change made by one test is visible to those that run after it. Objects on the
 * stack are taken out of their lists before they go out of scope.
 */
#include "JsonKeys.h"
#include "ScratchDir.h"

#include "TBox.h"
#include "TBufferJSON.h"
#include "TCanvas.h"
#include "TColor.h"
#include "TF1.h"
#include "TFrame.h"
#include "TGaxis.h"
#include "TGraph.h"
#include "TGraph2D.h"
#include "TH1D.h"
#include "TH1F.h"
#include "TH2D.h"
#include "TH2F.h"
#include "THStack.h"
#include "TLatex.h"
#include "TLine.h"
#include "TList.h"
#include "TPaletteAxis.h"
#include "TPaveStats.h"
#include "TPaveText.h"
#include "TROOT.h"
#include "TText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <zlib.h>

namespace {

using Keys = std::vector<std::string>;

// Joins the groups in the order given and drops nothing, not even a repeated name. The order
// matters because Layout compares the result with the written keys as a whole vector.
Keys Concat(std::initializer_list<Keys> parts)
{
   Keys all;
   for (const Keys &p : parts) all.insert(all.end(), p.begin(), p.end());
   return all;
}

// Opens with "_typename", so it can only be the first group of a layout. Classes that write their
// name later, such as TPave and TGaxis, start from kObject instead.
const Keys kNamed = {"_typename", "fUniqueID", "fBits", "fName", "fTitle"};
const Keys kLineFillMarker = {"fLineColor",   "fLineStyle",   "fLineWidth", "fFillColor",
                              "fFillStyle",   "fMarkerColor", "fMarkerStyle", "fMarkerSize"};
const Keys kObject = {"_typename", "fUniqueID", "fBits"};
const Keys kLine = {"fLineColor", "fLineStyle", "fLineWidth"};
const Keys kFill = {"fFillColor", "fFillStyle"};
const Keys kText = {"fTextAngle", "fTextSize", "fTextAlign", "fTextColor", "fTextFont"};
const Keys kCorners = {"fX1", "fY1", "fX2", "fY2"};
// Ends with fName because a pave writes its name after its own members rather than in the object
// head. Text members such as fLabel and fLines therefore come after the name.
const Keys kPave = {"fX1NDC", "fY1NDC",  "fX2NDC",        "fY2NDC",  "fBorderSize",
                    "fInit",  "fShadowColor", "fCornerRadius", "fOption", "fName"};
// Stops before fArray on purpose: the TH2 layouts put fScalefactor and three sums between these
// members and the bin contents, while TH1F and TH1D add fArray directly.
const Keys kTH1 = {"fNcells",     "fXaxis",   "fYaxis",     "fZaxis",      "fBarOffset", "fBarWidth",
                   "fEntries",    "fTsumw",   "fTsumw2",    "fTsumwx",     "fTsumwx2",   "fMaximum",
                   "fMinimum",    "fNormFactor", "fContour", "fSumw2",     "fOption",    "fFunctions",
                   "fBufferSize", "fBuffer",  "fBinStatErrOpt", "fStatOverflows"};

// The default of 3 gives text without spaces or line breaks, which the fixed substrings searched
// for in these tests depend on. The result is copied into a std::string before the temporary that
// Data() points into is destroyed.
std::string Json(const TObject &obj, Int_t compact = 3)
{
   return TBufferJSON::ToJSON(&obj, compact).Data();
}

// Holds a factory instead of an object, so the object is made inside the test body and not while
// the list of cases is built. The shared_ptr lets a case bring its own deleter, which the TColor
// case needs.
struct LayoutCase {
   const char *fName;
   std::function<std::shared_ptr<TObject>()> fMake;
   Keys fKeys;
};

// GoogleTest finds this by argument type and prints the class name in failure messages; without it
// the parameter would be shown as raw bytes.
void PrintTo(const LayoutCase &c, std::ostream *os)
{
   *os << c.fName;
}

class Layout : public testing::TestWithParam<LayoutCase> {};

// Member names and their order are what JSROOT reads: a member written
// under another name or out of ROOT's streamer order is a fault.
TEST_P(Layout, MembersInStreamerOrder)
{
   // Held in a local so that the object outlives the conversion. The comparison below is exact: a
   // missing, additional or swapped key fails the case.
   const std::shared_ptr<TObject> obj = GetParam().fMake();
   EXPECT_EQ(JsonKeys::TopKeys(Json(*obj)), GetParam().fKeys);
}

// The last argument turns fName into the test's name, so GoogleTest needs it to be unique in the
// list and made of letters, digits and underscores. A second case for one class needs another
// fName, for example TH1F_filled.
INSTANTIATE_TEST_SUITE_P(
   TBufferJSON, Layout,
   testing::Values(
      LayoutCase{"TH1F", [] { return std::make_unique<TH1F>("h", "t", 4, 0, 4); },
                 Concat({kNamed, kLineFillMarker, kTH1, {"fArray"}})},
      LayoutCase{"TH1D", [] { return std::make_unique<TH1D>("h", "t", 4, 0, 4); },
                 Concat({kNamed, kLineFillMarker, kTH1, {"fArray"}})},
      LayoutCase{"TH2D", [] { return std::make_unique<TH2D>("h", "t", 2, 0, 2, 3, 0, 3); },
                 Concat({kNamed, kLineFillMarker, kTH1,
                         {"fScalefactor", "fTsumwy", "fTsumwy2", "fTsumwxy", "fArray"}})},
      LayoutCase{"TH2F", [] { return std::make_unique<TH2F>("h", "t", 2, 0, 2, 3, 0, 3); },
                 Concat({kNamed, kLineFillMarker, kTH1,
                         {"fScalefactor", "fTsumwy", "fTsumwy2", "fTsumwxy", "fArray"}})},
      LayoutCase{"TGraph2D", [] { return std::make_unique<TGraph2D>(3); },
                 Concat({kNamed, kLineFillMarker,
                         {"fNpoints", "fNpx", "fNpy", "fMaxIter", "fX", "fY", "fZ", "fMinimum", "fMaximum", "fMargin",
                          "fZout", "fFunctions", "fUserHisto"}})},
      LayoutCase{"TAxis", [] { return std::make_unique<TAxis>(4, 0., 4.); },
                 Concat({kNamed,
                         {"fNdivisions", "fAxisColor", "fLabelColor", "fLabelFont", "fLabelOffset", "fLabelSize",
                          "fTickLength", "fTitleOffset", "fTitleSize", "fTitleColor", "fTitleFont", "fNbins",
                          "fXmin", "fXmax", "fXbins", "fFirst", "fLast", "fBits2", "fTimeDisplay", "fTimeFormat",
                          "fLabels", "fModLabs"}})},
      LayoutCase{"THStack", [] { return std::make_unique<THStack>("s", "t"); },
                 Concat({kNamed, {"fHists", "fHistogram", "fMaximum", "fMinimum"}})},
      LayoutCase{"TGraph", [] { return std::make_unique<TGraph>(3); },
                 Concat({kNamed, kLineFillMarker,
                         {"fNpoints", "fX", "fY", "fFunctions", "fHistogram", "fMinimum", "fMaximum"}})},
      LayoutCase{"TF1", [] { return std::make_unique<TF1>("f", "[DoseTumeur]", 0, 10); },
                 Concat({kNamed, kLineFillMarker,
                         {"fXmin", "fXmax", "fNpar", "fNdim", "fNpx", "fType", "fNpfits", "fNDF", "fChisquare",
                          "fMinimum", "fMaximum", "fParErrors", "fParMin", "fParMax", "fSave", "fParent",
                          "fNormalized", "fNormIntegral", "fFormula", "fParams", "fComposition"}})},
      LayoutCase{"TList", [] { return std::make_unique<TList>(); }, Keys{"_typename", "name", "arr", "opt"}},
      LayoutCase{"TBox", [] { return std::make_unique<TBox>(0, 0, 1, 1); }, Concat({kObject, kLine, kFill, kCorners})},
      LayoutCase{"TFrame", [] { return std::make_unique<TFrame>(0, 0, 1, 1); },
                 Concat({kObject, kLine, kFill, kCorners, {"fBorderSize", "fBorderMode"}})},
      LayoutCase{"TLine", [] { return std::make_unique<TLine>(0, 0, 1, 1); }, Concat({kObject, kLine, kCorners})},
      LayoutCase{"TText", [] { return std::make_unique<TText>(0, 0, "t"); }, Concat({kNamed, kText, {"fX", "fY"}})},
      LayoutCase{"TLatex", [] { return std::make_unique<TLatex>(0, 0, "t"); },
                 Concat({kNamed, kText, {"fX", "fY"}, kLine, {"fLimitFactorSize", "fOriginSize"}})},
      LayoutCase{"TPave", [] { return std::make_unique<TPave>(0, 0, 1, 1); },
                 Concat({kObject, kLine, kFill, kCorners, kPave})},
      LayoutCase{"TPaveText", [] { return std::make_unique<TPaveText>(0, 0, 1, 1); },
                 Concat({kObject, kLine, kFill, kCorners, kPave, kText, {"fLabel", "fLongest", "fMargin", "fLines"}})},
      LayoutCase{"TPaveStats", [] { return std::make_unique<TPaveStats>(0, 0, 1, 1, "brNDC"); },
                 Concat({kObject, kLine, kFill, kCorners, kPave, kText,
                         {"fLabel", "fLongest", "fMargin", "fLines", "fOptFit", "fOptStat", "fFitFormat",
                          "fStatFormat"}})},
      LayoutCase{"TGaxis", [] { return std::make_unique<TGaxis>(0, 0, 1, 0, 0, 10); },
                 Concat({kObject, kLine, kCorners, kText,
                         {"fWmin", "fWmax", "fGridLength", "fTickSize", "fLabelOffset", "fLabelSize", "fTitleOffset",
                          "fTitleSize", "fNdiv", "fLabelColor", "fLabelFont", "fNModLabs", "fChopt", "fName",
                          "fTitle", "fTimeFormat", "fFunctionName", "fModLabs"}})},
      LayoutCase{"TPaletteAxis", [] { return std::make_unique<TPaletteAxis>(0.9, 0.1, 0.95, 0.9, nullptr); },
                 Concat({kObject, kLine, kFill, kCorners, kPave, {"fAxis"}})},
      // The colour table keeps its colours: not deleted here.
      LayoutCase{"TColor", [] { return std::shared_ptr<TObject>(TColor::GetColorByIndex(2), [](TObject *) {}); },
                 Concat({kNamed,
                         {"fNumber", "fRed", "fGreen", "fBlue", "fHue", "fLight", "fSaturation", "fAlpha"}})}),
   [](const testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.fName); });

TEST(TBufferJSON, CanvasIsAPadFollowedByTheCanvasMembers)
{
   // Batch mode has to be set before the canvas is constructed, so that no window is opened and
   // the test runs without a display.
   gROOT->SetBatch(kTRUE);
   TCanvas canvas("json_layout", "Layout", 700, 500);
   const Keys keys = JsonKeys::TopKeys(Json(canvas));
   const Keys head = {"_typename", "fUniqueID", "fBits", "fLineColor", "fLineStyle", "fLineWidth",
                      "fFillColor", "fFillStyle", "fLeftMargin"};
   // Keeps begin() + head.size() inside the vector; the same guard stands before the tail is cut.
   // Only the two ends are compared, so pad members between fLeftMargin and fPrimitives are not
   // checked here.
   ASSERT_GT(keys.size(), head.size());
   EXPECT_EQ(Keys(keys.begin(), keys.begin() + long(head.size())), head);
   const Keys tail = {"fPrimitives", "fExecs", "fName", "fTitle", "fNumPaletteColor", "fNextPaletteColor",
                      "fDISPLAY", "fDoubleBuffer", "fRetained", "fXsizeUser", "fYsizeUser", "fXsizeReal",
                      "fYsizeReal", "fWindowTopX", "fWindowTopY", "fWindowWidth", "fWindowHeight", "fCw", "fCh",
                      "fCatt", "kMoveOpaque", "kResizeOpaque", "fHighLightColor", "fBatch", "kShowEventStatus",
                      "kAutoExec", "kMenuBar"};
   ASSERT_GT(keys.size(), tail.size());
   EXPECT_EQ(Keys(keys.end() - long(tail.size()), keys.end()), tail);
   const std::string json = Json(canvas);
   // Compared with what the canvas itself reports, not with the 700 and 500 asked for, so the test
   // holds even if the canvas settles on another size.
   EXPECT_EQ(JsonKeys::Value(json, "fCw"), std::to_string(canvas.GetWw()));
   EXPECT_EQ(JsonKeys::Value(json, "fCh"), std::to_string(canvas.GetWh()));
   EXPECT_EQ(JsonKeys::Value(json, "fName"), "\"json_layout\"");
}

// JSROOT knows ROOT's standard colours; colours made by the program (and
// a palette of them) reach it only through the table that TCanvas::Streamer
// appends to the canvas's primitives once colours were defined.
TEST(TBufferJSON, CanvasCarriesTheColoursThatWereMade)
{
   gROOT->SetBatch(kTRUE);
   TCanvas canvas("json_colours", "Colours", 700, 500);
   // Taken before the test makes its colour. It needs a process in which no colour has been
   // defined yet, since otherwise the table would already be among the primitives and the array
   // would not be empty.
   const std::string before = JsonKeys::Value(Json(canvas), "fPrimitives");
   EXPECT_EQ(JsonKeys::Value(before, "arr"), "[]");

   // The index is given out at run time, so later checks build their text from made. The red part
   // 12 is stored as 12/255, which appears below as 0.047058824, the shortest form of that float.
   const Int_t made = TColor::GetColor(12, 34, 56);
   Int_t palette[2] = {2, made};
   TColor::SetPalette(2, palette);
   const std::string json = Json(canvas);
   const std::string primitives = JsonKeys::Value(json, "fPrimitives");
   // One empty option for the colour table and one for the palette, which shows that exactly two
   // entries were appended.
   EXPECT_EQ(JsonKeys::Value(primitives, "opt"), "[\"\",\"\"]");
   const std::string arr = JsonKeys::Value(primitives, "arr");
   const std::size_t table = arr.find("{\"_typename\":\"TObjArray\",\"name\":\"ListOfColors\",\"arr\":[{\"_typename\":\"TColor\"");
   // Position 1 is just after the opening bracket, so the table is the first primitive. It has to
   // come before the palette, whose entries are references and can only point to objects already
   // written.
   ASSERT_EQ(table, 1u) << arr.substr(0, 200);
   EXPECT_NE(arr.find("\"fNumber\":" + std::to_string(made) + ",\"fRed\":0.047058824,"), std::string::npos);
   // The palette refers to the table's entries: colour 2 is object number
   // 3 + 2 (canvas, its list, the table, then one per index), the new one
   // made + 3 when every index up to it is defined.
   const std::size_t pal = arr.find("{\"_typename\":\"TObjArray\",\"name\":\"CurrentColorPalette\",\"arr\":[");
   ASSERT_NE(pal, std::string::npos);
   // The searched text begins at the bracket that opens the palette's array, so its offset must
   // equal the length of everything before that bracket. The first reference is fixed at 5; of the
   // second only its presence is checked, because its number depends on made.
   EXPECT_EQ(arr.substr(pal).find("[{\"$ref\":5},{\"$ref\":"), std::string(
      "{\"_typename\":\"TObjArray\",\"name\":\"CurrentColorPalette\",\"arr\":").size());
   // The palette is shared by the process, so the two-colour one must not stay for the tests that
   // follow.
   TColor::SetPalette(TColor::kBird, nullptr);
}

TEST(TBufferJSON, ListKeepsEachOptionBesideItsObject)
{
   TList list;
   TH1F a("a", "", 1, 0, 1), b("b", "", 1, 0, 1);
   list.Add(&a, "l,hist");
   list.Add(&b);
   const std::string json = Json(list);
   EXPECT_EQ(JsonKeys::Value(json, "name"), "\"TList\"");
   // The options form an array parallel to "arr": entry i belongs to object i. An object added
   // without an option still gets an empty string, or the two arrays would no longer line up.
   EXPECT_EQ(JsonKeys::Value(json, "opt"), "[\"l,hist\",\"\"]");
   // The histograms are on the stack and declared after the list, so they are destroyed first.
   // Emptying the list without deleting keeps it from holding pointers to dead objects.
   list.Clear("nodelete");
}

// An object met again is written as a reference to the number JSROOT gives
// the first one: objects are numbered in the order their '{' opens,
// embedded ones (the axes) included.
TEST(TBufferJSON, RepeatedObjectIsAReference)
{
   TList list;
   TH1F h("h", "", 1, 0, 1);
   list.Add(&h, "hist");
   list.Add(&h, "same");
   // The list contains itself, which a writer that followed pointers blindly would never finish.
   // It has to come out as reference 0, the number of the outermost object.
   list.Add(&list);
   const std::string json = Json(list);
   // 0 the list, 1 the histogram, 2-4 its axes, 5 its list of functions.
   EXPECT_NE(json.find("\"arr\":[{\"_typename\":\"TH1F\""), std::string::npos) << json;
   // References still take a place in "arr", so three options stand beside one full object and two
   // references.
   EXPECT_NE(json.find("},{\"$ref\":1},{\"$ref\":0}],\"opt\":[\"hist\",\"same\",\"\"]"), std::string::npos) << json;
   list.Clear("nodelete");
}

TEST(TBufferJSON, TextsAreEscaped)
{
   TH1F h("h", "a \"quoted\" \\ path\nline\ttab\x01", 1, 0, 1);
   EXPECT_EQ(JsonKeys::Value(Json(h), "fTitle"), "\"a \\\"quoted\\\" \\\\ path\\nline\\ttab\\u0001\"");
   // JSON is UTF-8: a byte that is not (a machine or directory name) is U+FFFD
   TH1F bytes("b", "caf\xff \xed\xa0\x80 caf\xc3\xa9", 1, 0, 1);
   // Bytes are replaced one by one. 0xff gives one U+FFFD; ed a0 80 would encode a surrogate,
   // which UTF-8 forbids, so its three bytes give three. The valid pair c3 a9 passes unchanged.
   EXPECT_EQ(JsonKeys::Value(Json(bytes), "fTitle"),
             "\"caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD caf\xc3\xa9\"");
}

TEST(TBufferJSON, NumbersInTheirShortestExactForm)
{
   TH1D h("h", "", 3, 0, 3);
   h.SetBinContent(1, 0.1);
   h.SetBinContent(2, std::nan(""));
   h.SetBinContent(3, -1e-300);
   h.SetMaximum(-1111);
   const std::string json = Json(h);
   // Three bins make five cells, underflow first and overflow last, hence the zero at either end.
   // JSON has no NaN, so bin 2 is written as null.
   EXPECT_EQ(JsonKeys::Value(json, "fArray"), "[0,0.1,null,-1e-300,0]");
   EXPECT_EQ(JsonKeys::Value(json, "fMaximum"), "-1111");
   // Floats keep their own shortest form, not the double's 0.004999999888241291.
   EXPECT_EQ(JsonKeys::Value(JsonKeys::Value(json, "fXaxis"), "fLabelOffset"), "0.005");
}

// fValues lists all cells including underflow and overflow, so it needs at least three entries to
// leave one real bin. In fCompact the units digit 3 removes the spacing, while the tens digit
// picks the array form: 0 plain, 1 without outer zeros, 2 with repeats folded as well.
struct CompressCase {
   std::vector<Float_t> fValues;
   Int_t fCompact;
   std::string fArray;
};

void PrintTo(const CompressCase &c, std::ostream *os)
{
   *os << c.fArray;
}

class Compression : public testing::TestWithParam<CompressCase> {};

// ROOT's compressed arrays: zeros outside sections are implied, "p" is
// where a section starts, "n" how often one value repeats.
TEST_P(Compression, ArraysAsRootCompressesThem)
{
   const CompressCase &c = GetParam();
   // Two of the values are the flow cells, so four values make a histogram of two bins. The loop
   // then sets cell 0, the underflow, up to cell 3, the overflow.
   TH1F h("h", "", Int_t(c.fValues.size()) - 2, 0, 1);
   for (std::size_t i = 0; i < c.fValues.size(); ++i) h.SetBinContent(Int_t(i), c.fValues[i]);
   EXPECT_EQ(JsonKeys::Value(Json(h, c.fCompact), "fArray"), c.fArray);
}

// Traced for the twelve values at 23: two zeros are skipped, so "p" is 2; six threes become "v":3
// with "n":6 and end at cell 8; "v1" has no "p1" because it follows directly, filling cells 8 and
// 9; "len" implies the last two zeros. In the case starting with 1 there is no "p", as its first
// section begins at cell 0, and the 2 after the gap gets "p1":4.
INSTANTIATE_TEST_SUITE_P(
   TBufferJSON, Compression,
   testing::Values(
      CompressCase{{0, 0, 0, 0}, 3, "[0,0,0,0]"}, CompressCase{{0, 0, 0, 0}, 23, "{\"$arr\":\"Float32\",\"len\":4}"},
      CompressCase{{0, 1.5f, 2, 0}, 13, "{\"$arr\":\"Float32\",\"len\":4,\"p\":1,\"v\":[1.5,2]}"},
      CompressCase{{0, 0, 3, 3, 3, 3, 3, 3, 1, 2, 0, 0}, 23,
                   "{\"$arr\":\"Float32\",\"len\":12,\"p\":2,\"v\":3,\"n\":6,\"v1\":[1,2]}"},
      CompressCase{{0, 0, 3, 3, 3, 3, 3, 3, 1, 2, 0, 0}, 13,
                   "{\"$arr\":\"Float32\",\"len\":12,\"p\":2,\"v\":[3,3,3,3,3,3,1,2]}"},
      CompressCase{{1, 0, 0, 0, 2, 0}, 23, "{\"$arr\":\"Float32\",\"len\":6,\"v\":[1],\"p1\":4,\"v1\":[2]}"},
      // a 32-bit value keeps its own shortest form in a compressed array too
      CompressCase{{0, 0.005f, 0.1f, 0}, 13, "{\"$arr\":\"Float32\",\"len\":4,\"p\":1,\"v\":[0.005,0.1]}"},
      CompressCase{{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0}, 23, "{\"$arr\":\"Float32\",\"len\":6,\"v\":0.1,\"n\":5}"}));

TEST(TBufferJSON, FunctionCarriesItsSamplesAndRange)
{
   TF1 f("Tum01", "[DoseTumeur]", 100, 180);
   f.SetParameter(0, 2.5);
   // Four intervals over 100 to 180 need five samples, at 100, 120, 140, 160 and 180. With the two
   // range limits behind them, fSave has seven numbers; the samples are all 2.5 because the
   // formula is just its parameter.
   f.SetNpx(4);
   const std::string json = Json(f);
   EXPECT_EQ(JsonKeys::Value(json, "fSave"), "[2.5,2.5,2.5,2.5,2.5,100,180]");
   // The function's fFormula is an object that has a text member of the same name, so the value is
   // looked up twice, first in the function and then in the formula.
   const std::string formula = JsonKeys::Value(json, "fFormula");
   EXPECT_EQ(JsonKeys::Value(formula, "fFormula"), "\"[DoseTumeur]\"");
   EXPECT_EQ(JsonKeys::Value(formula, "fClingParameters"), "[2.5]");
   // The parameter map is written as pairs of name and index; "second" is the position in
   // fClingParameters, not the parameter's value.
   EXPECT_NE(formula.find("\"first\":\"DoseTumeur\",\"second\":0"), std::string::npos) << formula;
}

TEST(TBufferJSON, ExportToFileWritesTheTextAndCountsIt)
{
   ScratchDir dir;
   TH1F h("h", "t", 2, 0, 2);
   const std::string file = dir.File("h.json");
   const Int_t n = TBufferJSON::ExportToFile(file.c_str(), &h);
   ASSERT_GT(n, 0);
   std::ifstream in(file);
   std::stringstream text;
   text << in.rdbuf();
   EXPECT_EQ(text.str(), TBufferJSON::ToJSON(&h).Data());
   EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t(n));
   // rfind with start position 0 can match only at the beginning, so this is a prefix test. It
   // pins the default layout: two blanks of indent and spaces around the colon.
   EXPECT_EQ(text.str().rfind("{\n  \"_typename\" : \"TH1F\",\n  \"fUniqueID\" : 0,", 0), 0u);

   // The third argument is the compact mode given as text. With "3" there are no line breaks, so
   // the first line read below already holds the start of the object.
   EXPECT_GT(TBufferJSON::ExportToFile(dir.File("compact.json").c_str(), &h, "3"), 0);
   std::ifstream compact(dir.File("compact.json"));
   std::string first;
   std::getline(compact, first);
   EXPECT_EQ(first.rfind("{\"_typename\":\"TH1F\",", 0), 0u);
}

TEST(TBufferJSON, ExportToFileGzipsTheCompactText)
{
   ScratchDir dir;
   TH1F h("h", "t", 2, 0, 2);
   const std::string file = dir.File("h.json.gz");
   const TString compact = TBufferJSON::ToJSON(&h, TBufferJSON::kNoSpaces);
   // No option is passed, yet the .gz name makes the exporter write the compact text through gzip.
   // The returned count is the length before compression, not the size of the file.
   ASSERT_EQ(TBufferJSON::ExportToFile(file.c_str(), &h), compact.Length());
   gzFile in = gzopen(file.c_str(), "rb");
   ASSERT_NE(in, nullptr);
   // Sixteen bytes more than expected, so that text with something added at the end is seen as
   // different instead of being cut to the right length.
   std::string text(std::size_t(compact.Length()) + 16, '\0');
   const int n = gzread(in, text.data(), unsigned(text.size()));
   gzclose(in);
   // gzread returns -1 on an error; converted straight to size_t that would be a huge length. Here
   // it gives an empty string and the comparison fails normally.
   text.resize(std::size_t(n > 0 ? n : 0));
   EXPECT_EQ(text, compact.Data());
   EXPECT_LT(std::filesystem::file_size(file), std::uintmax_t(compact.Length()));
}

TEST(TBufferJSON, ExportToFileFailsWithoutAFileOrObject)
{
   ScratchDir dir;
   TH1F h("h", "t", 2, 0, 2);
   EXPECT_EQ(TBufferJSON::ExportToFile(dir.File("no/such/dir/h.json").c_str(), &h), 0);
   EXPECT_FALSE(std::filesystem::exists(dir.File("no/such/dir/h.json")));
   // A null object must not leave an empty file behind, so the absence of the file is checked as
   // well as the returned 0.
   EXPECT_EQ(TBufferJSON::ExportToFile(dir.File("null.json").c_str(), nullptr), 0);
   EXPECT_FALSE(std::filesystem::exists(dir.File("null.json")));
   EXPECT_EQ(TBufferJSON::ExportToFile("", &h), 0);
}

// A write cut short (here by a file size limit, as a full disk would): no
// cut file is left behind as if it were the picture.
TEST(TBufferJSON, ExportToFileLeavesNoCutFile)
{
   ScratchDir dir;
   TH1F h("h", "t", 200, 0, 2);
   for (const std::string name : {"cut.json", "cut.json.gz"}) {
      SCOPED_TRACE(name);
      const std::string file = dir.File(name);
      // The size limit applies to a whole process, so it is set in a child; otherwise the test
      // program could no longer write its own output files.
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
         // By default this signal ends the process when the limit is reached. Ignored, it lets the
         // write fail with an error, which is the path under test.
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{64, 64};
         setrlimit(RLIMIT_FSIZE, &limit);
         const Int_t n = TBufferJSON::ExportToFile(file.c_str(), &h);
         // An expectation failing in the child would not be seen by the parent, so the verdict
         // travels as the exit status. _exit skips exit handlers and does not flush stdio buffers
         // copied from the parent, whose output would otherwise appear twice.
         _exit(n == 0 && !std::filesystem::exists(file) ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      // A child killed by a signal has no exit status, so this has to hold before WEXITSTATUS
      // means anything.
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
   }
}

// SaveAs of a .json name writes the canvas with ExportToFile and says so as
// ROOT does; a file that cannot be written gets no message.
TEST(TBufferJSON, CanvasSaveAsJson)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   TCanvas canvas("json_saveas", "SaveAs", 600, 400);
   TLine line(0.1, 0.1, 0.9, 0.9);
   line.Draw();
   const std::string file = dir.File("canvas.json");
   testing::internal::CaptureStderr();
   canvas.SaveAs(file.c_str());
   // The captured text must match completely, so any further message on stderr also fails the
   // test.
   EXPECT_EQ(testing::internal::GetCapturedStderr(),
             "Info in <TCanvas::SaveAs>: ROOT file " + file + " has been created\n");
   std::ifstream in(file);
   std::stringstream text;
   text << in.rdbuf();
   EXPECT_EQ(text.str(), TBufferJSON::ToJSON(&canvas).Data());

   const std::string lost = dir.File("missing/canvas.json");
   testing::internal::CaptureStderr();
   canvas.SaveAs(lost.c_str());
   // Only the success message is ruled out; an error message about the missing directory may be
   // printed.
   EXPECT_EQ(testing::internal::GetCapturedStderr().find("has been created"), std::string::npos);
   EXPECT_FALSE(std::filesystem::exists(lost));
   // The line is on the stack and goes before the canvas does, so it is taken off the canvas
   // without being deleted.
   canvas.GetListOfPrimitives()->Clear("nodelete");
}

} // namespace

// A canvas saved as JSON after it has been painted (Save As from the
// window, a second --save) holds the title box the painter added: it must
// be written as the pave it is, with its lines.
TEST(TBufferJSON, TitleBoxOfAPaintedCanvasIsWrittenWhole)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   TCanvas canvas("json_painted", "Painted", 600, 400);
   auto *h = new TH1F("json_painted_h", "A title", 10, 0, 10);
   h->Fill(3);
   h->Draw();
   // Captured only to keep the message about the PNG out of the test output; the text is thrown
   // away. Saving the picture is what paints the canvas and adds the title box.
   testing::internal::CaptureStderr();
   canvas.SaveAs(dir.File("painted.png").c_str());
   testing::internal::GetCapturedStderr();
   ASSERT_NE(canvas.GetListOfPrimitives()->FindObject("title"), nullptr);
   const std::string json = TBufferJSON::ToJSON(&canvas, 3).Data();
   const auto at = json.find("\"fName\":\"title\"");
   ASSERT_NE(at, std::string::npos) << json;
   // Searching backwards finds the type of the object that owns this name. That works because the
   // members a pave writes between its "_typename" and fName are plain values, with no inner
   // object carrying a type of its own.
   const auto start = json.rfind("\"_typename\"", at);
   const std::string type = "\"_typename\":\"TPaveText\"";
   EXPECT_EQ(json.compare(start, type.size(), type), 0) << json.substr(start, 60);
   // Searched from the name onwards, since fLines comes after fName in a TPaveText.
   EXPECT_NE(json.find("\"fLines\"", at), std::string::npos);
   delete h;
}
