// Gamesampler's statistics pages read from a person's blocks at their limits: every value
// whole, inside the dialog and a number that its count or score can be.
#include "sampler_sandbox.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/common/StatisticsPageCheck.h"

#include <gtest/gtest.h>

#include <string>

TEST(SamplerStatisticsPages, EveryPageReadFromBlocksAtTheirLimitsShowsEveryValueWhole) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(1000);
  Shell &shell = *program.shell();
  int pages = 0;
  for (const BlockFill &fill : BlockFills()) {
    Player &ann = *shell.GetMainPlayer();
    FillGameBlocks(ann, shell, fill);
    ASSERT_TRUE(ann.Write());
    gCurrentShellRoom->OpenStatistics();
    program.RunFrames(2);
    ASSERT_NE(gStatisticsDialog, nullptr);
    ASSERT_STREQ(gStatisticsDialog->GetSelectedPlayer().GetSettings()->name, "Ann");
    for (int game = 0; game < shell.GetNumberOfGameSettings(); ++game) {
      RoomInterface *descriptor = shell.GetRoomInterface(game);
      if (!descriptor || !descriptor->OffersStatistics())
        continue;
      gStatisticsDialog->ShowGame(game);
      program.RunFrames(1);
      const std::string where = std::string(fill.name) + "_sample" + std::to_string(game);
      ExpectStatisticsPageWhole(*gStatisticsDialog, fill, where);
      program.SavePicture("sampler_statistics_" + where);
      ++pages;
    }
    gCurrentShellRoom->CloseStatistics();
    program.RunFrames(1);
  }
  EXPECT_GE(pages, 4 * static_cast<int>(BlockFills().size())) << "every sample's page";
}
