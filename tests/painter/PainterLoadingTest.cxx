// A program with pads loads the cairo painter only when it saves a picture;
// this test program links the framework as the planner does.
#include "ScratchDir.h"

#include "TCanvas.h"
#include "TLatex.h"
#include "TPluginManager.h"
#include "TROOT.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {
// Looks for a piece of a path among the files mapped into this process, as Linux lists them in
// /proc. A bare "libcairo" therefore matches whatever version suffix follows the name.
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
   // JSON needs no painter, so both libraries must still be absent after it. The PDF comes last
   // because a library may stay mapped once loaded. For the same reason the checks hold only in a
   // process where no earlier test has saved a picture.
   canvas->SaveAs(dir.File("c.json").c_str());
   EXPECT_FALSE(Mapped("libcairo"));
   EXPECT_FALSE(Mapped("libRootlitePainter"));
   canvas->SaveAs(dir.File("c.pdf").c_str());
   EXPECT_TRUE(Mapped("libRootlitePainter"));
   EXPECT_TRUE(Mapped("libcairo"));
   EXPECT_TRUE(std::filesystem::exists(dir.File("c.pdf")));
}

TEST(PainterLoading, ThePictureWritersPluginLoadsAheadOfTheFirstPicture)
{
   gROOT->SetBatch(kTRUE);
   TPluginManager *plugins = gROOT->GetPluginManager();
   // A null fClass means that no handler may be found for that base and name.
   const struct {
      const char *fBase, *fUri, *fClass;
   } cases[] = {{"TVirtualPS", "pdf", "TPDF"},   {"TVirtualPS", "svg", "TSVG"},   {"TVirtualPS", "ps", "TPostScript"},
                {"TVirtualPS", "eps", "TPostScript"}, {"TImage", "plan.png", "TASImage"}, {"TVirtualPS", "json", nullptr},
                {"TFile", "root:", nullptr}};
   for (const auto &c : cases) {
      TPluginHandler *handler = plugins->FindHandler(c.fBase, c.fUri);
      if (!c.fClass) {
         EXPECT_EQ(handler, nullptr) << c.fBase << " " << c.fUri;
         continue;
      }
      ASSERT_NE(handler, nullptr) << c.fBase << " " << c.fUri;
      EXPECT_STREQ(handler->GetClass(), c.fClass);
   }
   // A handler can be registered and found by its pattern although its plugin cannot be loaded;
   // both calls then give -1. The pgsql name does not match ^mysql: and finds no handler.
   plugins->AddHandler("TSQLServer", "^mysql:", "TMySQLServer", "MySQL");
   EXPECT_EQ(plugins->FindHandler("TSQLServer", "mysql://host")->CheckPlugin(), -1);
   EXPECT_EQ(plugins->FindHandler("TSQLServer", "mysql://host")->LoadPlugin(), -1);
   EXPECT_EQ(plugins->FindHandler("TSQLServer", "pgsql://host"), nullptr);

   EXPECT_FALSE(Mapped("libRootlitePainter"));
   // Success is reported without waiting for the library to be mapped, so the loop below allows it
   // up to 500 * 10 ms = 5 s to appear.
   EXPECT_EQ(plugins->FindHandler("TVirtualPS", "pdf")->LoadPlugin(), 0);
   // loaded in the background, before any picture asks for it
   for (int i = 0; i < 500 && !Mapped("libRootlitePainter"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
   EXPECT_TRUE(Mapped("libRootlitePainter"));
   ScratchDir dir;
   auto *canvas = new TCanvas("ahead", "", 700, 500);
   (new TLatex(0.5, 0.5, "x^{2}"))->Draw();
   canvas->SaveAs(dir.File("c.png").c_str());
   EXPECT_TRUE(std::filesystem::exists(dir.File("c.png")));
}

// The painter loads in a thread of its own while the program goes on: a
// thread's first Form does not wait for a library being loaded meanwhile.
TEST(PainterLoading, FormDoesNotWaitForALibraryBeingLoaded)
{
   void *probe = ::dlopen(FORM_PROBE_MODULE, RTLD_NOW);
   ASSERT_NE(probe, nullptr) << ::dlerror();
   const int *returned = static_cast<const int *>(::dlsym(probe, "gFormWhileLoading"));
   ASSERT_NE(returned, nullptr);
   EXPECT_EQ(*returned, 1);
}
