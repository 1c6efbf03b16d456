// A program with pads loads the cairo painter only when it saves a picture;
// this test program links the framework as the planner does.
#include "ScratchDir.h"

#include "TCanvas.h"
#include "TLatex.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
bool Mapped(const char *what)
{
   std::ifstream maps("/proc/self/maps");
   std::string line;
   while (std::getline(maps, line))
      if (line.find(what) != std::string::npos) return true;
   return false;
}
} // namespace

TEST(PainterLoading, CairoComesWithTheFirstPictureOnly)
{
   gROOT->SetBatch(kTRUE);
   ScratchDir dir;
   auto *canvas = new TCanvas("loading", "", 700, 500);
   (new TLatex(0.5, 0.5, "x^{2}"))->Draw();
   canvas->Update();
   canvas->SaveAs(dir.File("c.json").c_str());
   EXPECT_FALSE(Mapped("libcairo"));
   EXPECT_FALSE(Mapped("libRootlitePainter"));
   canvas->SaveAs(dir.File("c.pdf").c_str());
   EXPECT_TRUE(Mapped("libRootlitePainter"));
   EXPECT_TRUE(Mapped("libcairo"));
   EXPECT_TRUE(std::filesystem::exists(dir.File("c.pdf")));
}
