// The Zadi Vuvez room tests' fixture: Gamehall headless with the data set and a person in
// seat 0, and the words an independent script finds in the rolled letters.
#pragma once
#include "dictionary/WordGamesHost.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokevent.h"
#include "win32/msgbox.h"
#include "words/WYachtArea.h"
#include "words/WYachtCardScore.h"
#include "words/WYachtCatDisp.h"
#include "words/WYachtClearBtn.h"
#include "words/WYachtCup.h"
#include "words/WYachtDie.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtEnterBtn.h"
#include "words/WYachtFinalScoresDlg.h"
#include "words/WYachtKey.h"
#include "words/WYachtLetterArea.h"
#include "words/WYachtLinesScript.h"
#include "words/WYachtMiniSheet.h"
#include "words/WYachtPauseBtn.h"
#include "words/WYachtPlayer.h"
#include "words/WYachtPopupHelp.h"
#include "words/WYachtRoom.h"
#include "words/WYachtRoomScript.h"
#include "words/WYachtSheetDisp.h"
#include "words/WYachtTimer.h"
#include "words/WYachtWordListDisp.h"
#include "words/WYachtWordTotal.h"
#include "words/WYachtWorkArea.h"
#include "words/zadivuvez/WYachtSettings.h"
#include "words/zadivuvez/WYachtState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <functional>

namespace zadiroom {
// Words of the rolled letters as an independent script finds them in the word lists.
inline std::vector<std::string> FoundWords(const char *letters, int count) {
  const std::string command = "python3 '" + std::string(VOK_SOURCE_DIR) +
                              "/tests/Board/words/zadiroom/find_words.py' '" + letters + "' /usr/share/dict/scowl " +
                              std::to_string(count);
  std::vector<std::string> words;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char line[64];
    while (std::fgets(line, sizeof line, pipe)) {
      std::string w(line);
      while (!w.empty() && (w.back() == '\n' || w.back() == '\r'))
        w.pop_back();
      if (!w.empty())
        words.push_back(w);
    }
    pclose(pipe);
  }
  return words;
}

// Keeps the words the table asks to look up.
class LookUpRecorder : public WordGamesHost {
public:
  WordDictionary *GetDictionary() override { return nullptr; }
  OnlineDictionaryMRU *GetRecentWords() override { return nullptr; }
  bool AddRecentWord(const char *) override { return false; }
  void OpenWordLookUp(const char *word) override { looked.push_back(word); }
  std::vector<std::string> looked;
};

inline HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

class ZadiVuvezInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  // Enters the room with the person in seat 0 and computers after it, every seat on the card.
  void Open(int players, int card, bool animations = true) {
    Shell &shell = *program_.shell();
    shell.GetMainPlayer()->GetSettings()->animationsOn = animations ? 1 : 0;
    shell.GetMainPlayer()->GetSettings()->speed = 4;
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
  // Rolls for the person and waits for the word time.
  void RollForPerson() {
    ASSERT_TRUE(RunUntil([&] { return PersonToRoll(); }));
    Key(' ');
    ASSERT_TRUE(RunUntil([&] { return PersonWordTime(); }));
  }
  // Types a word from the rolled letters and enters it; false when a letter is missing.
  bool EnterWord(const std::string &word) {
    for (char c : word) {
      const int before = Display()->m_workArea->CountDice();
      Key(char(c - 'A' + 'a'));
      if (Display()->m_workArea->CountDice() != before + 1)
        return false;
    }
    Key('\r');
    program_.RunFrames(1); // the server's answer
    return true;
  }
  int BestOpenRow() {
    WYachtSheetDisp *sheet = Display()->m_sheet;
    int best = -1, points = -1;
    for (int r = 0; r < 8; ++r)
      if (sheet->Row(r)->GetScore() < 0 && sheet->Row(r)->GetPossibleScore() > points)
        best = r, points = sheet->Row(r)->GetPossibleScore();
    return best;
  }
  // A save made now passes the room's own check of a saved game.
  bool SavedRecordTaken() {
    std::vector<uint8_t> blob(WYACHT_STATE_SIZE);
    wYachtRoom->GetSaveData(blob.data());
    return wYachtRoom->CheckSaveData(blob.data());
  }
  GamehallSandbox program_;
};
} // namespace zadiroom
