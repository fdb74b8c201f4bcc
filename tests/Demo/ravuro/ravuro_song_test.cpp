// The round song and its speed: faster as the lowest row nears the dead zone, set only when
// the row crosses into another band; in the room, with the player's music on, the song
// starts with a round at the normal speed and follows the lower of the boards.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/rules/PRSongSpeed.h"
#include "platform/VApplication.h"
#include "platform/WinOS/SoundManager.h"
#include "shell/Player.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"

#include <gtest/gtest.h>

TEST(RavuroSongSpeed, BandsOfRowsAndOnlyACrossingSetsTheSpeed) {
  struct Step {
    int row;
    double set; // 0: left as it is
  } steps[] = {{0, 0}, {6, 0}, {7, 1.1}, {9, 0}, {10, 1.2}, {10, 0}, {8, 1.1}, {3, 1.0}, {10, 1.2}};
  PRSongSpeed speed;
  for (const Step &s : steps)
    EXPECT_DOUBLE_EQ(speed.Check(s.row), s.set) << s.row;
  speed.Restart();
  EXPECT_DOUBLE_EQ(speed.Check(5), 0.0) << "a new song starts at the normal speed";
}

TEST(RavuroSongScene, TheRoundSongSpeedsUpByTheLowestRowAndStopsWithTheRound) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.shell()->GetMainPlayer()->GetSettings()->musicOn = 1;
  program.RunUntilRoom(1000);
  program.shell()->NewRoom(DemoShell::kRavuroZuziv);
  program.RunUntilRoom(DemoShell::kRavuroZuziv, 60);
  auto *room = dynamic_cast<PRRoom *>(gCurrentShellRoom);
  ASSERT_NE(room, nullptr);
  program.RunFrames(40);
  auto *sound = dynamic_cast<SoundManager *>(gApplication->GetSoundManager());
  ASSERT_NE(sound, nullptr);
  sound->SetSongRate(1.5);
  SendToRoom(room, kEventKeyTyped, 13);
  program.RunFrames(8);
  EXPECT_EQ(program.shell()->GetPlayingSong(), PRSongSpeed::kSong);
  EXPECT_DOUBLE_EQ(sound->GetSongRate(), 1.0);
  PRBoard *board = room->GetGame()->GetBoard(0);
  for (int row : {8, 10}) {
    board->lowestRow = row; // as the stack grows; the room checks once a second
    program.RunFrames(62);
    board->lowestRow = row;
    EXPECT_DOUBLE_EQ(sound->GetSongRate(), PRSongSpeed::FactorOf(row)) << row;
  }
  room->DeadZoneReached(0); // the round is lost and, after a while, played again
  program.RunFrames(185);
  EXPECT_EQ(room->GetState(), 1);
  EXPECT_NE(program.shell()->GetPlayingSong(), PRSongSpeed::kSong);
}
