// Files written by SaveAs through the cairo painter: pixels of PNG files at
// known places, texts and page size of PDF files, SVG texts, messages.
#include "CommandOutput.h"
#include "PngImage.h"
#include "ScratchDir.h"

#include "TBox.h"
#include "TCanvas.h"
#include "TH1F.h"
#include "TLatex.h"
#include "TLine.h"
#include "TList.h"
#include "TPadPainter.h"
#include "TPaveText.h"
#include "TROOT.h"
#include "TVirtualPadPainter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {
// A primitive that paints the pad's frame over user 0..1 and a marker.
class FrameAndMarker : public TObject {
public:
   // Runs only during painting, when gPad is the pad being painted and has a painter to hand out;
   // after PaintCanvas the canvas has none, as a later test checks.
   void Paint(Option_t *) override
   {
      gPad->PaintPadFrame(0, 0, 1, 1);
      TVirtualPadPainter *painter = gPad->GetPainter();
      Double_t x = 0.7, y = 0.5;
      painter->SetMarkerStyle(20);
      painter->SetMarkerColor(632);
      painter->SetMarkerSize(1);
      painter->DrawPolyMarker(1, &x, &y);
   }
};

// Hands a heap object to the canvas: with kCanDelete set, the pad's list deletes it along with the
// canvas. The test must not delete it as well.
template <class T>
T *Owned(T *obj)
{
   obj->SetBit(TObject::kCanDelete);
   return obj;
}

class PainterFiles : public ::testing::Test {
protected:
   void SetUp() override { gROOT->SetBatch(kTRUE); }
   void TearDown() override { delete fCanvas; }

   // 700 x 500: a 696 x 472 drawing area; user 0..1 is NDC 0.1..0.9.
   void MakeScene()
   {
      fCanvas = new TCanvas("painter_test", "", 700, 500);
      fCanvas->SetFillColor(5);
      fCanvas->Range(-0.125, -0.125, 1.125, 1.125);
      Owned(new FrameAndMarker)->Draw();
      auto *line = Owned(new TLine(0.1, 0.5, 0.3, 0.5));
      line->SetLineColor(433);
      line->SetLineWidth(5);
      line->Draw();
      auto *box = Owned(new TBox(0.4, 0.7, 0.6, 0.9));
      box->SetFillColor(602);
      box->Draw();
      // the first colour of the start-up palette, kBird's (0.2082, 0.1664, 0.5293)
      auto *bird = Owned(new TBox(0.75, 0.05, 0.85, 0.15));
      bird->SetFillColor(924);
      bird->Draw();
      // 1 px wide, from pixel row 378 (v 0.2) to 330 (v 0.3) in column 348
      auto *tick = Owned(new TLine(0.5, 0.2, 0.5, 0.3));
      tick->SetNDC();
      tick->Draw();
      auto *pave = Owned(new TPaveText(0.12, 0.35, 0.27, 0.88, "brNDC"));
      pave->AddText("Protocol");
      pave->Draw();
   }

   // A plan-like canvas of 1200 x 900 with the axis titles the planner shows.
   void MakeTitles()
   {
      fCanvas = new TCanvas("plan_test", "", 1200, 900);
      auto *depth = Owned(new TLatex(0.5, 0.3, "Depth in water (mm)"));
      depth->SetTextFont(42);
      depth->SetTextSize(0.035);
      depth->Draw();
      auto *profile = Owned(new TLatex(0.5, 0.6, "Profile number"));
      profile->SetTextFont(42);
      profile->Draw();
      // The superscript splits this title into several painted texts, so the PDF and SVG tests
      // look for the part up to "mm" on its own.
      auto *fluency = Owned(new TLatex(0.2, 0.8, "Fluency (Proton/mm^{2})"));
      fluency->SetTextFont(42);
      fluency->SetTextSize(0.04);
      fluency->Draw();
   }

   TCanvas *fCanvas = nullptr;
   ScratchDir fDir;
};
} // namespace

TEST_F(PainterFiles, PngPixelsAtKnownPlaces)
{
   MakeScene();
   const std::string file = fDir.File("scene.png");
   fCanvas->SaveAs(file.c_str());
   Png png(file);
   ASSERT_TRUE(png.IsValid());
   EXPECT_EQ(png.Width(), 696);
   EXPECT_EQ(png.Height(), 472);

   const Rgb yellow{255, 255, 0}, black{0, 0, 0};
   struct Case {
      const char *fWhat;
      int fX, fY;
      Rgb fColour;
   };
   // Frame: NDC 0.1 and 0.9 are pixels 69.6 -> 70 and 626.4 -> 626 across,
   // 47.2 -> 47 and 424.8 -> 425 down.
   const Case cases[] = {
      {"pad fill", 2, 2, yellow},
      {"frame left edge", 70, 200, black},
      {"outside the frame's left edge", 69, 200, yellow},
      {"inside the frame's left edge", 71, 200, yellow},
      {"frame right edge", 626, 200, black},
      {"outside the frame's right edge", 627, 200, yellow},
      {"frame top edge", 400, 47, black},
      {"frame bottom edge", 400, 425, black},
      {"above the frame", 400, 46, yellow},
      {"line of width 5, centre", 220, 236, Rgb{0, 204, 204}},
      {"line of width 5, edge", 220, 234, Rgb{0, 204, 204}},
      {"beyond the line's width", 220, 232, yellow},
      {"marker centre", 459, 236, Rgb{255, 0, 0}},
      {"marker, 3 px off", 459, 239, Rgb{255, 0, 0}},
      {"beyond the marker", 459, 242, yellow},
      {"1-px line, lower end pixel", 348, 378, black},
      {"1-px line, upper end pixel", 348, 330, black},
      {"beyond the 1-px line's end", 348, 328, yellow},
      {"box", 348, 123, Rgb{0, 0, 153}},
      // colour bytes are rounded: 53.09, 42.43, 134.97
      {"box of colour 924", 515, 387, Rgb{53, 42, 135}},
      {"pave fill", 88, 64, Rgb{242, 242, 242}},
      {"pave shadow", 136, 309, black},
   };
   for (const Case &c : cases) EXPECT_EQ(png.At(c.fX, c.fY), c.fColour) << c.fWhat;
}

TEST_F(PainterFiles, PdfPageFollowsTheCanvasAspectAndHoldsTheTexts)
{
   MakeTitles();
   const std::string file = fDir.File("plan.pdf");
   fCanvas->SaveAs(file.c_str());
   ASSERT_TRUE(std::filesystem::exists(file));
   // 1196 x 872 pixels on a picture 20 cm wide.
   EXPECT_NE(CommandOutput("pdfinfo " + file).find("Page size:       566.929 x 413.346 pts"), std::string::npos);
   const std::string text = CommandOutput("pdftotext " + file + " -");
   EXPECT_NE(text.find("Depth in water (mm)"), std::string::npos) << text;
   EXPECT_NE(text.find("Profile number"), std::string::npos) << text;
   // The exponent is a text of its own, smaller and higher than its base.
   const std::string xml = CommandOutput("pdftohtml -xml -i -stdout " + file);
   const size_t base = xml.find(">Fluency (Proton/mm<");
   const size_t exponent = xml.find(">2<");
   ASSERT_NE(base, std::string::npos) << xml;
   ASSERT_NE(exponent, std::string::npos) << xml;
   // Reads a whole-number attribute of the text element around a position: steps back to the
   // opening of that element, finds the name after it, and skips the name, the equals sign and the
   // quote. For top="120" that is 3 + 2 characters, and stoi stops at the closing quote. The
   // position must come from a successful find, hence the ASSERTs above.
   auto attribute = [&](size_t at, const char *name) {
      const size_t start = xml.rfind("<text", at);
      const size_t pos = xml.find(std::string(name) + "=\"", start) + std::strlen(name) + 2;
      return std::stoi(xml.substr(pos));
   };
   EXPECT_LT(attribute(exponent, "height"), attribute(base, "height"));
   EXPECT_LT(attribute(exponent, "top"), attribute(base, "top"));
}

// PDF and PostScript lines are 0.75 pt per pixel of width: the scene's
// line of width 5 is stroked 3.75 wide.
TEST_F(PainterFiles, PdfLineWidthIsThreeQuartersOfAPointPerPixel)
{
   MakeScene();
   const std::string file = fDir.File("scene.pdf");
   fCanvas->SaveAs(file.c_str());
   const std::string svg = CommandOutput("pdftocairo -svg " + file + " - 2>/dev/null");
   EXPECT_NE(svg.find("stroke-width:3.75;"), std::string::npos);
}

TEST_F(PainterFiles, SvgParsesAndHoldsTheTexts)
{
   MakeTitles();
   const std::string file = fDir.File("plan.svg");
   fCanvas->SaveAs(file.c_str());
   // xmllint prints nothing for a well-formed file, and its complaints are folded into the output,
   // so any error or warning breaks the exact match.
   EXPECT_EQ(CommandOutput("xmllint --noout " + file + " 2>&1 && echo parsed"), "parsed\n");
   std::ifstream in(file);
   std::stringstream svg;
   svg << in.rdbuf();
   EXPECT_NE(svg.str().find("width=\"566.929134pt\" height=\"413.346325pt\""), std::string::npos);
   for (const char *text : {">Depth in water (mm)</text>", ">Profile number</text>", ">Fluency (Proton/mm</text>"})
      EXPECT_NE(svg.str().find(text), std::string::npos) << text;
}

// Texts that XML forbids or that are not UTF-8 (a machine or directory
// name) still give an SVG that every reader opens.
TEST_F(PainterFiles, SvgTextsAreEscapedAndValidUtf8)
{
   const std::string fffd = "\xEF\xBF\xBD";
   // The text drawn and the text the file must hold. Bad bytes are replaced one by one: the
   // encoded surrogate ED A0 80 gives three replacement characters, the lone lead byte C3 gives
   // one. The control character is replaced as well, since XML 1.0 does not allow it even as a
   // reference. Valid sequences of two and four bytes pass unchanged.
   struct Case {
      const char *fName;
      std::string fText;
      std::string fWritten;
   } cases[] = {
      {"markup characters", "a & b < c > \"d\"", "a &amp; b &lt; c &gt; &quot;d&quot;"},
      {"a control character", "x\001y", "x" + fffd + "y"},
      {"a byte that is not UTF-8", "caf\xff", "caf" + fffd},
      {"a surrogate", "\xed\xa0\x80!", fffd + fffd + fffd + "!"},
      {"a cut sequence", "\xc3", fffd},
      {"valid UTF-8", "caf\xc3\xa9 \xf0\x9f\x90\x9b", "caf\xc3\xa9 \xf0\x9f\x90\x9b"},
   };
   for (const Case &c : cases) {
      SCOPED_TRACE(c.fName);
      fCanvas = new TCanvas("svg_test", "", 600, 400);
      auto *text = Owned(new TLatex(0.2, 0.5, c.fText.c_str()));
      text->SetTextFont(42);
      text->Draw();
      const std::string file = fDir.File("text.svg");
      testing::internal::CaptureStderr();
      fCanvas->SaveAs(file.c_str());
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "Info in <TCanvas::Print>: SVG file " + file + " has been created\n");
      EXPECT_EQ(CommandOutput("xmllint --noout " + file + " 2>&1 && echo parsed"), "parsed\n");
      std::ifstream in(file);
      std::stringstream svg;
      svg << in.rdbuf();
      EXPECT_NE(svg.str().find(">" + c.fWritten + "</text>"), std::string::npos) << svg.str();
      delete fCanvas;
      // Without the null, TearDown would delete the last canvas a second time.
      fCanvas = nullptr;
   }
}

TEST_F(PainterFiles, SaveAsMessagesNameTheFormatAndTheFile)
{
   MakeScene();
   struct Case {
      const char *fName;
      const char *fMessage;
   };
   const Case cases[] = {{"c.pdf", "Info in <TCanvas::Print>: pdf file %s has been created\n"},
                         {"c.png", "Info in <TCanvas::Print>: png file %s has been created\n"},
                         {"c.svg", "Info in <TCanvas::Print>: SVG file %s has been created\n"},
                         {"c.eps", "Info in <TCanvas::Print>: eps file %s has been created\n"},
                         {"c.ps", "Info in <TCanvas::Print>: ps file %s has been created\n"},
                         {"c.xyz", "Error in <TCanvas::SaveAs>: cannot save %s: unknown file format\n"}};
   for (const Case &c : cases) {
      const std::string file = fDir.File(c.fName);
      testing::internal::CaptureStderr();
      fCanvas->SaveAs(file.c_str());
      const std::string err = testing::internal::GetCapturedStderr();
      char expected[512];
      std::snprintf(expected, sizeof(expected), c.fMessage, file.c_str());
      EXPECT_EQ(err, expected) << c.fName;
      EXPECT_EQ(std::filesystem::exists(file), std::string(c.fName) != "c.xyz") << c.fName;
   }
   // EPS files say what they are.
   std::ifstream eps(fDir.File("c.eps"));
   std::string first;
   std::getline(eps, first);
   // Searching backwards from position 0 can match only at the start, so this is a starts-with
   // test on the c.eps saved in the loop.
   EXPECT_EQ(first.rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);
}

TEST_F(PainterFiles, UnwritableFilesGiveTheWritersErrorAndNoInfo)
{
   MakeScene();
   // Nothing here creates this directory, so opening a file in it fails for each format.
   const std::string dir = fDir.File("missing");
   // the writers' lines explain a failure: standard error, not output
   struct Case {
      const char *fName;
      const char *fStderr;
   };
   const Case cases[] = {{"p.pdf", "ERROR in TPDF::Open: Cannot open file:%s\n"},
                         {"p.svg", "ERROR in TSVG::Open: Cannot open file:%s\n"},
                         {"p.eps", "ERROR in TPostScript::Open: Cannot open file:%s\n"},
                         {"p.png", "Error in <TASImage::WriteImage>: error writing file %s\n"}};
   for (const Case &c : cases) {
      const std::string file = dir + "/" + c.fName;
      char err[512];
      std::snprintf(err, sizeof(err), c.fStderr, file.c_str());
      // Both streams are captured: the error must be all of standard error, so no Info line may
      // follow it, and standard output must stay empty.
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      fCanvas->SaveAs(file.c_str());
      EXPECT_EQ(testing::internal::GetCapturedStderr(), err) << c.fName;
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.fName;
      EXPECT_FALSE(std::filesystem::exists(file));
   }
}

// A writer that fails half-way, as on a full disk (a file-size limit makes
// every write past 1 KiB fail): each format says so in its writer's words,
// announces nothing, leaves no temporary beside the file, and the file that
// had the name keeps its bytes. A device that refuses every byte is written
// to directly, and fails the same way.
TEST_F(PainterFiles, AFailedWriteLeavesTheOldFileAsItWas)
{
   MakeScene();
   struct Case {
      const char *fName;
      const char *fStderr;
   };
   // The messages that begin with SysError end with the system's reason in brackets. The PNG
   // message has only the path; snprintf ignores the surplus argument there.
   const Case cases[] = {{"p.pdf", "SysError in <TPDF::Close>: error writing file %s (%s)\n"},
                         {"p.svg", "SysError in <TSVG::Close>: error writing file %s (%s)\n"},
                         {"p.eps", "SysError in <TPostScript::Close>: error writing file %s (%s)\n"},
                         {"p.ps", "SysError in <TPostScript::Close>: error writing file %s (%s)\n"},
                         {"p.png", "Error in <TASImage::WriteImage>: error writing file %s\n"},
                         {"p.json", "SysError in <TBufferJSON::ExportToFile>: error writing file %s (%s)\n"}};
   struct rlimit unlimited;
   ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
   // Going over the file-size limit raises SIGXFSZ, which by default ends the process. With the
   // signal ignored, the write fails with EFBIG instead, the reason the messages are expected to
   // give.
   std::signal(SIGXFSZ, SIG_IGN);
   for (const Case &c : cases) {
      SCOPED_TRACE(c.fName);
      const std::string file = fDir.File(c.fName);
      // The unnamed stream is flushed and closed at the end of this statement, before the limit
      // applies.
      std::ofstream(file) << "the earlier picture\n";
      struct rlimit small = unlimited;
      // Only the soft limit is lowered. A process without privileges may raise it again up to the
      // hard limit, and the restore after SaveAs depends on that.
      small.rlim_cur = 1024;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      testing::internal::CaptureStderr();
      fCanvas->SaveAs(file.c_str());
      const std::string err = testing::internal::GetCapturedStderr();
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
      char expected[512];
      std::snprintf(expected, sizeof(expected), c.fStderr, file.c_str(), std::strerror(EFBIG));
      EXPECT_EQ(err, expected);
      EXPECT_EQ(ReadText(file), "the earlier picture\n");
      // Counts the entries of the scratch directory. Only the old file may be there; a temporary
      // left behind would make it 2. The removals in this loop keep the count right for the next
      // format.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fDir.Path()), {}), 1);
      std::filesystem::remove(file);

      const std::string full = fDir.File(std::string("full-") + c.fName);
      // Every write to /dev/full fails with ENOSPC. The link's name, such as full-p.pdf, keeps the
      // extension by which SaveAs picks the format.
      std::filesystem::create_symlink("/dev/full", full);
      testing::internal::CaptureStderr();
      fCanvas->SaveAs(full.c_str());
      std::snprintf(expected, sizeof(expected), c.fStderr, full.c_str(), std::strerror(ENOSPC));
      EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
      // Still a link: the writer went through it to the device and did not put a renamed file in
      // its place.
      EXPECT_TRUE(std::filesystem::is_symlink(full));
      std::filesystem::remove(full);
   }
   std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(PainterFiles, TextSizesFollowThePadsSmallerSide)
{
   // Size 0.035 of a 472-pixel-high pad: 16.5 px, a 15-px em; the cap
   // height of a Helvetica "H" is 0.72 em.
   MakeScene();
   // Measures text inside Paint, where the pad has a painter, and keeps the results for the test
   // to read after SaveAs. The initial zeros make the checks fail if Paint is never called.
   struct Probe : public TObject {
      UInt_t fAscent = 0, fWidth = 0, fHeight = 0;
      void Paint(Option_t *) override
      {
         TVirtualPadPainter *painter = gPad->GetPainter();
         painter->SetTextFont(42);
         painter->SetTextSize(0.035);
         UInt_t d;
         painter->GetTextAscentDescent(fAscent, d, "H");
         painter->GetTextExtent(fWidth, fHeight, "HHHHHHHHHH");
      }
   };
   auto *probe = Owned(new Probe);
   probe->Draw();
   fCanvas->SaveAs(fDir.File("probe.png").c_str());
   // 0.72 * 15 = 10.8, rounded to 11. The probe is still alive here, since the canvas that owns it
   // is deleted only in TearDown.
   EXPECT_EQ(probe->fAscent, 11u);
   EXPECT_NEAR(probe->fWidth, 10 * 0.722 * 15, 2); // Helvetica's H advance
}

TEST_F(PainterFiles, TitleBoxGrowsForDescendersAndScripts)
{
   // The title box is 0.055 high unless 1.2 times the title's height (its
   // ascent and descent at size 0.055) is more: then the box, and with it
   // the text, is larger.
   struct Case {
      const char *fTitle;
      bool fTaller;
   };
   const Case cases[] = {{"Dose", false}, {"Graph", true}, {"D_{bio} sur X", true}};
   for (const Case &c : cases) {
      TH1F h("htitle", c.fTitle, 10, 0, 10);
      h.SetDirectory(nullptr);
      h.Fill(1);
      auto *canvas = new TCanvas("title_test", "", 700, 500);
      h.Draw();
      // Painting makes the title box, so the canvas has to be saved before the box can be found in
      // its list.
      canvas->SaveAs(fDir.File("title.png").c_str());
      auto *title = dynamic_cast<TPaveText *>(canvas->GetListOfPrimitives()->FindObject("title"));
      ASSERT_NE(title, nullptr) << c.fTitle;
      // The top edge stays at 0.995 in all cases, so the normal box ends at 0.995 - 0.055 = 0.94
      // and a taller one grows downwards. The 0.002 below keeps rounding from passing as growth.
      EXPECT_NEAR(title->GetY2NDC(), 0.995, 1e-6) << c.fTitle;
      if (c.fTaller) {
         EXPECT_LT(title->GetY1NDC(), 0.94 - 0.002) << c.fTitle;
      } else {
         EXPECT_NEAR(title->GetY1NDC(), 0.94, 1e-6) << c.fTitle;
      }
      // The histogram is on the stack and not the canvas's to delete, so it leaves the list before
      // the canvas goes. This canvas is local; fCanvas stays null in this test.
      canvas->GetListOfPrimitives()->Remove(&h);
      delete canvas;
   }
}

TEST_F(PainterFiles, WindowPaintingMatchesTheFileAndScalesToTheArea)
{
   MakeScene();
   const std::string file = fDir.File("scene.png");
   fCanvas->SaveAs(file.c_str());
   Png saved(file);
   struct Area {
      int fW, fH;
   };
   for (const Area area : {Area{696, 472}, Area{1392, 944}}) {
      cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.fW, area.fH);
      cairo_t *cr = cairo_create(surface);
      TPadPainter::PaintCanvas(fCanvas, cr, area.fW, area.fH);
      cairo_destroy(cr);
      Png window(surface);
      cairo_surface_destroy(surface);
      if (area.fW == 696) {
         for (int y = 0; y < 472; y += 7)
            for (int x = 0; x < 696; x += 5) ASSERT_EQ(window.At(x, y), saved.At(x, y)) << x << "," << y;
      } else {
         // Twice the size: the frame's left edge covers pixels 140 and 141.
         EXPECT_EQ(window.At(4, 4), (Rgb{255, 255, 0}));
         // Row 400 here is row 200 of the saved file, whose edge is in column 70. Doubled, that
         // column becomes 2 * 70 = 140 and its neighbour 141.
         EXPECT_EQ(window.At(140, 400), (Rgb{0, 0, 0}));
         EXPECT_EQ(window.At(141, 400), (Rgb{0, 0, 0}));
         EXPECT_EQ(window.At(138, 400), (Rgb{255, 255, 0}));
      }
   }
   // PaintCanvas only borrows the canvas: it must take its painter off again and leave the canvas
   // marked as up to date.
   EXPECT_EQ(fCanvas->GetPainter(), nullptr);
   EXPECT_FALSE(fCanvas->IsModified());
}

TEST_F(PainterFiles, FontsAreLoadedOnlyWhenSomethingIsPainted)
{
   auto fontsMapped = [] {
      std::ifstream maps("/proc/self/maps");
      std::string line;
      while (std::getline(maps, line))
         if (line.find(".otf") != std::string::npos || line.find(".ttf") != std::string::npos) return true;
      return false;
   };
   // CTest runs each test in a process of its own; run together, an
   // earlier test has loaded the fonts already.
   if (fontsMapped()) GTEST_SKIP() << "fonts loaded by an earlier test of this process";
   MakeTitles();
   // The update must leave the fonts alone, and only the save may bring them in. The check for
   // absence has to come first, because a font may stay mapped once loaded.
   fCanvas->Update();
   EXPECT_FALSE(fontsMapped());
   fCanvas->SaveAs(fDir.File("titles.png").c_str());
   EXPECT_TRUE(fontsMapped());
}

namespace {
// A polyline in the pad's coordinates, with a line look of its own.
class Polyline : public TObject {
public:
   Polyline(std::vector<Double_t> x, std::vector<Double_t> y, Style_t style, Width_t width, Color_t color = 1)
      : fX(std::move(x)), fY(std::move(y)), fStyle(style), fWidth(width), fColor(color)
   {
   }
   void Paint(Option_t *) override
   {
      TVirtualPadPainter *painter = gPad->GetPainter();
      painter->SetLineStyle(fStyle);
      painter->SetLineWidth(fWidth);
      painter->SetLineColor(fColor);
      painter->DrawPolyLine(Int_t(fX.size()), fX.data(), fY.data());
   }

private:
   std::vector<Double_t> fX, fY;
   Style_t fStyle;
   Width_t fWidth;
   Color_t fColor;
};

// The points of a path through the corners, each leg cut in steps pieces.
void Sampled(const std::vector<std::pair<Double_t, Double_t>> &corners, Int_t steps, std::vector<Double_t> &x,
             std::vector<Double_t> &y)
{
   x.assign(1, corners[0].first);
   y.assign(1, corners[0].second);
   for (std::size_t c = 1; c < corners.size(); ++c)
      for (Int_t s = 1; s <= steps; ++s) {
         x.push_back(corners[c - 1].first + (corners[c].first - corners[c - 1].first) * s / steps);
         y.push_back(corners[c - 1].second + (corners[c].second - corners[c - 1].second) * s / steps);
      }
}
} // namespace

// A polyline sampled at thousands of points along straight runs (a flat
// function) draws as the polyline through the corners alone, dashes and
// turns included, on every surface; a run that turns back keeps its turn.
TEST_F(PainterFiles, PolylinesSampledAlongRunsDrawAsThroughTheirCorners)
{
   struct Case {
      const char *fWhat;
      std::vector<std::pair<Double_t, Double_t>> fCorners;
      Style_t fStyle;
      Width_t fWidth;
   };
   const Case cases[] = {
      {"flat, dashed", {{0.05, 0.5}, {0.95, 0.5}}, 2, 1},
      {"vertical, dotted, wide", {{0.5, 0.05}, {0.5, 0.95}}, 3, 3},
      {"corner and stairs, dash-dotted", {{0.1, 0.1}, {0.6, 0.1}, {0.6, 0.7}, {0.9, 0.7}}, 4, 2},
      {"turning back, dashed", {{0.1, 0.4}, {0.8, 0.4}, {0.3, 0.4}, {0.3, 0.9}, {0.3, 0.6}}, 2, 2},
   };
   for (const Case &c : cases)
      for (const char *format : {"png", "svg", "pdf"}) {
         std::string files[2];
         for (Int_t sampled = 0; sampled < 2; ++sampled) {
            std::vector<Double_t> x, y;
            Sampled(c.fCorners, sampled ? 4000 : 1, x, y);
            TCanvas canvas("polyline_test", "", 700, 500);
            canvas.Range(0, 0, 1, 1);
            Owned(new Polyline(x, y, c.fStyle, c.fWidth))->Draw();
            files[sampled] = fDir.File(std::string("polyline") + (sampled ? "-sampled." : ".") + format);
            canvas.SaveAs(files[sampled].c_str());
         }
         std::string a = ReadText(files[0]), b = ReadText(files[1]);
         // cairo numbers its surfaces through the process
         const std::regex surfaceId("id=\"surface[0-9]+\"");
         a = std::regex_replace(a, surfaceId, "");
         b = std::regex_replace(b, surfaceId, "");
         if (std::string(format) == "pdf") {
            // the creation date differs from file to file
            a = CommandOutput("pdftoppm -r 100 -gray " + files[0] + " | md5sum");
            b = CommandOutput("pdftoppm -r 100 -gray " + files[1] + " | md5sum");
         }
         EXPECT_FALSE(a.empty()) << c.fWhat << ", " << format;
         EXPECT_EQ(a, b) << c.fWhat << ", " << format;
         if (std::string(format) == "svg") {
            // the stroke goes through every corner, turns back included
            const std::size_t stroke = a.find("stroke-width");
            ASSERT_NE(stroke, std::string::npos) << c.fWhat;
            const std::size_t from = a.find(" d=\"", stroke), to = a.find('"', from + 4);
            const std::string d = a.substr(from, to - from);
            std::size_t legs = 0;
            for (std::size_t at = d.find(" L "); at != std::string::npos; at = d.find(" L ", at + 1)) ++legs;
            EXPECT_EQ(legs, c.fCorners.size() - 1) << c.fWhat << ": " << d;
         }
      }
}

// On paper, lines of one look drawn one after another are stroked
// together, yet nothing changes places: a box drawn over a line covers
// it, a line of another colour keeps its colour, and a line after the box
// lies over it.
TEST_F(PainterFiles, LinesStrokedTogetherKeepTheirPlaceAmongTheOtherPrimitives)
{
   TCanvas canvas("order_test", "", 700, 500);
   canvas.Range(0, 0, 1, 1);
   Owned(new Polyline({0.1, 0.9}, {0.2, 0.2}, 1, 6))->Draw();       // black, under the box
   Owned(new Polyline({0.1, 0.9}, {0.4, 0.4}, 1, 6, 632))->Draw();  // red, same width
   auto *box = Owned(new TBox(0.4, 0.1, 0.6, 0.5));
   box->SetFillColor(0);
   box->SetLineWidth(0);
   box->Draw();
   Owned(new Polyline({0.5, 0.5}, {0.05, 0.95}, 1, 6))->Draw(); // black, over the box
   const std::string pdf = fDir.File("order.pdf");
   canvas.SaveAs(pdf.c_str());
   const std::string page = fDir.File("order");
   ASSERT_EQ(CommandOutput("pdftoppm -r 72 -png -singlefile " + pdf + " " + page + " && echo ok"), "ok\n");
   Png png(page + ".png");
   ASSERT_TRUE(png.IsValid());
   const int w = png.Width(), h = png.Height();
   auto at = [&](Double_t u, Double_t v) { return png.At(int(u * (w - 1)), int((1 - v) * (h - 1))); };
   const Rgb white{255, 255, 255}, black{0, 0, 0}, red{255, 0, 0};
   EXPECT_EQ(at(0.2, 0.2), black) << "black line";
   EXPECT_EQ(at(0.45, 0.2), white) << "black line under the box";
   EXPECT_EQ(at(0.2, 0.4), red) << "red line";
   EXPECT_EQ(at(0.45, 0.4), white) << "red line under the box";
   EXPECT_EQ(at(0.5, 0.3), black) << "line over the box";
   EXPECT_EQ(at(0.5, 0.8), black) << "line beyond the box";
}
