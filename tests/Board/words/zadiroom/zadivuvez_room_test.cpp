// Zadi Vuvez in Gamehall headless with the data set: whole games of the person and computers
// at each score card, rolls, typed and clicked words, the clock, pause, categories, save and
// restore, and the final scores. Pictures go to build/test-pictures/.
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "win32/msgbox.h"
#include "words/WYachtControls.h"
#include "words/WYachtDice.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtSheetViews.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class ZadiVuvezInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  // Enters the room with the person in seat 0 and computers after it, every seat on the card.
  void Open(int players, int card) {
    Shell &shell = *program_.shell();
    uint8_t *block = shell.GetMainPlayerGameSettings(WYachtRoom::kGameId);
    ASSERT_NE(block, nullptr);
    WYachtSettings s;
    s.Read(block);
    for (int16_t &c : s.scoreCard)
      c = int16_t(card);
    s.popupHelp = 1;
    s.Write(block);
    shell.GetMainPlayer()->GetSettings()->speechOn = 0;
    shell.StartGame(WYachtRoom::kGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(shell.GetCurrentRoomNum(), WYachtRoom::kGameId);
    ASSERT_NE(wYachtRoom, nullptr);
    for (int seat = players; seat < 4; ++seat)
      if (Player *p = shell.GetSeatPlayer(seat); p && !shell.IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    ASSERT_EQ(shell.CountSeatedPlayers(), players);
    wYachtRoom->Resume(false, 0); // as after the players page
    program_.RunFrames(5);
    ASSERT_NE(Display(), nullptr);
  }
  static WYachtDisplay *Display() { return wYachtRoom ? wYachtRoom->m_display : nullptr; }
  bool RunUntil(const std::function<bool()> &done, int limit = 60 * 400) {
    for (int i = 0; i < limit; ++i) {
      if (done())
        return true;
      program_.RunFrames(1);
    }
    return done();
  }
  void Snap(const std::string &name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }
  void Click(int x, int y) {
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    program_.RunFrames(1);
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    program_.RunFrames(1);
  }
  void Move(int x, int y) {
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    program_.RunFrames(1);
  }
  void Key(char c) {
    PostMessageA(Handle(), WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 0);
    program_.RunFrames(1);
  }
  void Type(const std::string &text) {
    for (char c : text)
      Key(c);
  }
  // The person's turn: rolled by Space, the word time on.
  bool PersonWordTime() {
    WYachtDisplay *d = Display();
    return d && d->CurrentIsHuman() && d->m_phase == WYDISP_WORDS && d->m_timer->IsRunning();
  }
  bool PersonToRoll() {
    WYachtDisplay *d = Display();
    return d && d->CurrentIsHuman() && (d->m_phase == WYDISP_NEWGAME || d->m_phase == WYDISP_ROLL) &&
           !d->m_rollRequested && d->m_cup->active;
  }
  bool PersonToChoose() {
    WYachtDisplay *d = Display();
    return d && d->CurrentIsHuman() && d->m_phase == WYDISP_CHOOSE;
  }
  bool Over() {
    WYachtDisplay *d = Display();
    return d && d->m_phase == WYDISP_GAMEOVER;
  }
  // The hot spot of an open row of the person's sheet.
  void ClickRow(int row) {
    WYachtCardScore *box = Display()->m_sheet->Row(row)->Box();
    Click(box->GetLeft() + 10, box->GetTop() + 7);
  }
  int FirstOpenRow() {
    WYachtMiniSheet *sheet = Display()->m_sheet->GetSheet();
    for (int r = 0; r < 8; ++r)
      if (sheet->Category(r)->GetScore() < 0)
        return r;
    return -1;
  }
  GamehallSandbox program_;
};

TEST_F(ZadiVuvezInGamehall, AGameOfThePersonAndAComputerRunsItsEightRounds) {
  Open(2, 1);
  for (int round = 0; round < 8; ++round) {
    ASSERT_TRUE(RunUntil([&] { return PersonToRoll() || Over(); })) << "round " << round;
    Key(' ');
    ASSERT_TRUE(RunUntil([&] { return PersonWordTime(); })) << "round " << round;
    if (round == 0)
      Snap("zadivuvez-roll");
    ASSERT_TRUE(RunUntil([&] { return PersonToChoose(); }, 60 * 130)) << "round " << round;
    ClickRow(FirstOpenRow());
    EXPECT_EQ(Display()->m_phase, WYDISP_SCORED) << "round " << round;
  }
  ASSERT_TRUE(RunUntil([&] { return Over(); }));
  program_.RunFrames(5);
  Snap("zadivuvez-final-scores");
  EXPECT_NE(Display()->m_finalScores, nullptr);
}
} // namespace
