// The case report window on a private X server, driven as a person would:
// keys, the window's close request, Enter on standard input, screenshots.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PngImage.h"
#include "XvfbSession.h"

namespace {

const std::string kSource = std::getenv("WORM_TPS_SOURCE_DIR") ? std::getenv("WORM_TPS_SOURCE_DIR") : ".";

class CasechartWindow : public XvfbSession {
public:
   CasechartWindow() : XvfbSession("casechart-window") {}

   /// Starts casechart in the scratch directory, standard input from a
   /// pipe the test writes to, and waits for its window.
   void Start(const std::vector<std::string>& args, const std::string& title)
   {
      ASSERT_NO_FATAL_FAILURE(Launch(CASECHART_BIN, args, fX.Name(), {}, true));
      // the title as a pattern for the shell: "." stands for the quote of "'s"
      std::string pattern = title;
      for (char& c : pattern)
         if (c == '\'')
            c = '.';
      fWindow = fX.WaitForWindow(pattern);
      ASSERT_NE(fWindow, 0u) << ReadText(fWork.File(".stderr"));
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      Focus();
   }

   /// Whether a screenshot of the window shows the CT box of the first
   /// date (day 0 of the shipped worms, in the middle of the CT row): the
   /// pixel there is not the white of an empty frame.
   bool ShowsFirstCTImage()
   {
      const std::string shot = fWork.File("shot.png");
      fX.Run("import -window " + Id() + " '" + shot + "'");
      const Png png(shot);
      if (!png.IsValid())
         return false;
      const Rgb c = png.At(240, 500);
      return c.r + c.g + c.b < 600;
   }
};

} // namespace

TEST_F(CasechartWindow, TheReportOpensAtItsPlaceAndSizeAndQuitsWithStatusZero)
{
   const std::string worm = kSource + "/examples/Worm_DB/Worm_0001";
   ASSERT_NO_FATAL_FAILURE(Start({worm, "Col"}, worm + "'s CRF"));
   const std::string info = fX.Run("xwininfo -id " + Id());
   EXPECT_EQ(Field(info, "Absolute upper-left X"), 600) << info;
   EXPECT_EQ(Field(info, "Absolute upper-left Y"), 100) << info;
   EXPECT_EQ(Field(info, "Width"), 1200) << info;
   EXPECT_TRUE(ShowsFirstCTImage());
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
   EXPECT_EQ(Out().rfind("Color palette : Col\n", 0), 0u);
}

TEST_F(CasechartWindow, ClosingTheWindowQuits)
{
   ASSERT_NO_FATAL_FAILURE(
      Start({kSource + "/examples/Worm_DB/Worm_0002"}, kSource + "/examples/Worm_DB/Worm_0002's CRF"));
   EXPECT_TRUE(fX.SendDelete(fWindow));
   EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(CasechartWindow, EnterStepsThroughTheWormsWhileTheWindowStaysLive)
{
   fWork.Write("Worm_DB/.keep", "");
   std::filesystem::create_directory_symlink(kSource + "/examples/Worm_DB/Worm_0001", fWork.File("Worm_DB/Worm_0001"));
   std::filesystem::create_directory_symlink(kSource + "/examples/Worm_DB/Worm_0002", fWork.File("Worm_DB/Worm_0002"));
   ASSERT_NO_FATAL_FAILURE(Start({"--worms", "1", "2"}, "Worm_DB's CRF"));
   // waiting for Enter after worm 1: the window still repaints
   fX.Run("xdotool windowsize --sync " + Id() + " 1000 800");
   std::this_thread::sleep_for(std::chrono::milliseconds(300));
   fX.Run("xdotool windowsize --sync " + Id() + " 1200 900");
   std::this_thread::sleep_for(std::chrono::milliseconds(300));
   EXPECT_TRUE(ShowsFirstCTImage());
   EXPECT_TRUE(Running());
   const auto protocols = [this] {
      const std::string out = Out();
      size_t n = 0;
      for (size_t at = out.find("Lecture protocole..."); at != std::string::npos;
           at = out.find("Lecture protocole...", at + 1))
         ++n;
      return n;
   };
   EXPECT_EQ(protocols(), 1u);
   Enter();
   for (int i = 0; i < 100 && protocols() < 2; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
   EXPECT_EQ(protocols(), 2u);
   EXPECT_TRUE(Running());
   // quitting works while a worm waits
   fX.Run("xdotool windowfocus --sync " + Id());
   Key("q");
   EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(CasechartWindow, WorkersAreRefusedWhereAWindowWouldShow)
{
   ASSERT_NO_FATAL_FAILURE(Launch(CASECHART_BIN, {"--worms", "1", "2", "--save", "--jobs", "2"}, fX.Name()));
   EXPECT_EQ(WaitForExit(), 2);
   EXPECT_EQ(Err().rfind("Usage: casechart DIR", 0), 0u) << Err();
   EXPECT_FALSE(std::filesystem::exists(fWork.File("CRF_Worm_0001.pdf")));
}
