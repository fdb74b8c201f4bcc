// Gamehall's computer characters with the data set: in a stand-in game room they sit with
// their plates, and a comment is heard while the face cels change.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/CharacterPart.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "tests/testshell/standingame.h"
#include "gamehall_sandbox.h"
#include "standin_game.h"
#include "tests/testshell/png.h"
#include "win32/sos.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

bool MixedOutputIsHeard(int frames) {
  std::vector<int16_t> stereo(2 * static_cast<size_t>(frames));
  compat::MixSoundOutput(stereo.data(), frames);
  for (int16_t sample : stereo)
    if (sample > 200 || sample < -200)
      return true;
  return false;
}
} // namespace

// Follows one comment from its start to its end: sound in the mix, changing face cels, then
// silence and a resting face.
TEST(GamehallCharacters, AComputerSeatSpeaksAGeneratedLineWithMovingLips) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  Shell &shell = *program.shell();
  shell.GetMainPlayer()->GetSettings()->speechOn = 1;
  shell.GetMainPlayer()->GetSettings()->attitude = 5;
  UseStandInGame();
  shell.NewRoom(kStandInGame);
  program.RunFrames(3);
  ASSERT_EQ(shell.GetCurrentRoomNum(), kStandInGame);
  int seat = shell.PickRandomComputerSeat();
  // -1 means that no computer seat was found, and the seat is used as an index right after.
  ASSERT_NE(seat, -1) << "the stand-in room seats computer characters";
  Character *character = shell.GetCharacter(seat);
  ASSERT_TRUE(character->IsShown());
  EXPECT_FALSE(character->GetPlaque()->IsHidden()) << "a plate under every seat";
  EXPECT_EQ(character->GetPlaque()->GetView(), 2300600);
  EXPECT_NE(character->GetBodyPart()->GetView(), 0);
  EXPECT_STREQ(character->GetPlaque()->GetNameText()->GetText(), shell.GetSeatPlayer(seat)->GetSettings()->name);

  // Every comment the button makes has lines: importance 1 always speaks.
  auto *room = static_cast<PlaceholderGameRoom *>(shell.GetCurrentGameRoom());
  // The other computer players lose their characters, so the comment can only come from the seat
  // under watch.
  for (int s = 0; s < shell.GetNumSeats(); ++s)
    if (s != seat && shell.IsPlayerComputer(s))
      shell.GetSeatPlayer(s)->DeleteCharacter();
  room->Comment();
  program.RunFrames(1);
  ASSERT_TRUE(character->IsTalking());
  // A set keeps each cel once, so its size tells how many different mouth pictures were seen.
  std::set<int> cels;
  bool heard = false;
  for (int frame = 0; frame < 240 && character->IsTalking(); ++frame) {
    program.RunFrames(1);
    cels.insert(character->GetFacePart()->GetCel());
    // The call stands left of the || so that sound is mixed on each pass; with heard first, mixing
    // would stop after the first audible stretch.
    heard = MixedOutputIsHeard(735) || heard;
    if (frame == 20)
      SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-character-talking"));
  }
  EXPECT_TRUE(heard) << "the line is in the mixed output";
  EXPECT_GE(cels.size(), 2u) << "the mouth moves";
  // The loop may stop at 240 frames with the line still running, so more frames are given for it
  // to finish.
  program.RunFrames(400);
  EXPECT_FALSE(character->IsTalking()) << "the line ends";
  // Cel 0 is the face at rest, to which it must return.
  EXPECT_EQ(character->GetFacePart()->GetCel(), 0);
}

// Two clicks during one line are told apart by place: one on the plaque, which leaves the speech
// alone, and one on the body, which ends it.
TEST(GamehallCharacters, TheRevengeButtonLeavesTheLineAndAClickOnTheCharacterEndsIt) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Me");
  Shell &shell = *program.shell();
  shell.GetMainPlayer()->GetSettings()->speechOn = 1;
  UseStandInGame();
  shell.NewRoom(kStandInGame);
  program.RunFrames(3);
  int seat = shell.PickRandomComputerSeat();
  ASSERT_NE(seat, -1);
  Character *character = shell.GetCharacter(seat);
  auto *room = static_cast<PlaceholderGameRoom *>(shell.GetCurrentGameRoom());
  HWND window = static_cast<Window *>(gApplication->GetWindow())->GetHandle();
  room->Comment();
  program.RunFrames(2);
  ASSERT_TRUE(character->IsTalking());
  // The point is taken from the room's plaque position for this seat, 10 pixels in from its
  // corner.
  InjectClick(window, room->GetPlaqueX(seat) + 10, room->GetPlaqueY(seat) + 10);
  program.RunFrames(2);
  EXPECT_TRUE(character->IsTalking()) << "the revenge button does not interrupt";
  // This offset is counted from the character's own position, not from the plaque's.
  InjectClick(window, character->GetX() + 50, character->GetY() + 72); // on the body
  program.RunFrames(2);
  EXPECT_FALSE(character->IsTalking()) << "a click on the talking character ends the line";
}
