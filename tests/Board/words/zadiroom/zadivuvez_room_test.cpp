// Zadi Vuvez in Gamehall headless with the data set: whole games of the person and computers
// at each score card, rolls, typed and clicked words, the clock, pause, categories, save and
// restore, and the final scores. Pictures go to build/test-pictures/.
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

namespace {
// Words of the rolled letters as an independent script finds them in the word lists.
std::vector<std::string> FoundWords(const char *letters, int count) {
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

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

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
  GamehallSandbox program_;
};

TEST_F(ZadiVuvezInGamehall, ThePersonTypesFoundWordsAgainstComputersAtEachScoreCard) {
  for (int card = 1; card <= 3; ++card) {
    Open(3, card);
    int accepted = 0, entered = 0;
    for (int round = 0; round < 8; ++round) {
      RollForPerson();
      if (HasFatalFailure())
        return;
      const std::vector<std::string> words = FoundWords(Display()->GetDiceLetters(), 12);
      for (const std::string &w : words) {
        ASSERT_TRUE(EnterWord(w)) << w << " from " << Display()->GetDiceLetters();
        program_.RunFrames(1);
      }
      accepted += Display()->m_wordList->Count();
      WYachtKey *key = Display()->m_wordList->Key();
      int keyed = 0;
      for (int group = 0; group < 5; ++group)
        keyed += key->LengthCount(group);
      EXPECT_EQ(keyed, Display()->m_wordList->Count()) << "the key counts every listed word";
      if (!words.empty() && Display()->m_wordList->Count() > 0) {
        EXPECT_EQ(key->Starter(), Display()->m_turnList.MostCommonStart());
      }
      if (card == 2 && round == 0) {
        Snap("zadivuvez-word-list");
        // The row's help while the pointer rests on it.
        WYachtPopupHelp *help = Display()->m_sheet->Row(0)->Help();
        Move(help->GetLeft() + 20, help->GetTop() + 5);
        EXPECT_TRUE(help->PanelShown());
        Snap("zadivuvez-popup-help");
        Move(help->GetLeft() + 20, help->GetTop() + 5 + 18);
        EXPECT_FALSE(help->PanelShown()) << "the next row's help takes over";
        EXPECT_TRUE(Display()->m_sheet->Row(1)->Help()->PanelShown());
        Move(600, 470);
      }
      ASSERT_TRUE(RunUntil([&] { return PersonToChoose(); }, 60 * 130));
      const int row = BestOpenRow();
      ASSERT_GE(row, 0);
      const int possible = Display()->m_sheet->Row(row)->GetPossibleScore();
      if (card == 1 && round == 0) {
        WYachtCardScore *box = Display()->m_sheet->Row(row)->Box();
        Move(box->GetLeft() + 10, box->GetTop() + 7);
        EXPECT_EQ(box->Style(), possible > 0 ? 3 : 1) << "the score under the pointer";
        Snap("zadivuvez-possible-scores");
      }
      ClickRow(row);
      ASSERT_EQ(Display()->m_phase, WYDISP_SCORED);
      EXPECT_EQ(Display()->m_sheet->Row(row)->GetScore(), possible) << "the row keeps what it showed";
      entered += possible;
    }
    ASSERT_TRUE(RunUntil([&] { return Over() && Display()->m_finalScores; })) << "after the win animation";
    program_.RunFrames(3);
    EXPECT_GT(accepted, 8 * 5) << "card " << card;
    EXPECT_GE(Display()->m_players[0]->m_score, entered) << "the entries and the bonuses";
    if (card == 3)
      Snap("zadivuvez-final-scores-3");
    for (int seat = 1; seat < 3; ++seat)
      EXPECT_GT(Display()->m_players[seat]->m_score, 0) << "a computer scored at card " << card;
    Display()->m_finalScores->Close();
    program_.RunFrames(2);
  }
}

TEST_F(ZadiVuvezInGamehall, TheClockReadsWholeSecondsWarnsOnceAndEndsATickAfterZero) {
  EXPECT_EQ(WYachtTimer::Reading(7200), "2:00");
  EXPECT_EQ(WYachtTimer::Reading(7199), "1:59");
  EXPECT_EQ(WYachtTimer::Reading(59), "0:00");
  Open(1, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  WYachtTimer *timer = d->m_timer;
  timer->AdjustTicks(602);
  d->m_lastSound = 0;
  program_.RunFrames(1);
  EXPECT_NE(d->m_lastSound, 1001) << "601 left: no warning yet";
  program_.RunFrames(1);
  EXPECT_EQ(timer->GetTicks(), 600);
  EXPECT_EQ(d->m_lastSound, 1001);
  d->m_lastSound = 0;
  d->TogglePause();
  program_.RunFrames(3);
  EXPECT_EQ(timer->GetTicks(), 600) << "a pause holds the clock";
  d->TogglePause();
  program_.RunFrames(5);
  EXPECT_NE(d->m_lastSound, 1001) << "one warning a turn, also across a pause";
  timer->AdjustTicks(-5000);
  EXPECT_EQ(timer->GetTicks(), 0);
  timer->AdjustTicks(1);
  program_.RunFrames(1);
  EXPECT_EQ(timer->GetTicks(), 0);
  EXPECT_EQ(d->m_phase, WYDISP_WORDS) << "0 is still word time";
  program_.RunFrames(1);
  EXPECT_EQ(d->m_phase, WYDISP_CHOOSE);
  EXPECT_EQ(d->m_lastSound, 1002);
}

TEST_F(ZadiVuvezInGamehall, TheRollIsCutShortByAClickBeforeAndFromFrame18) {
  for (int cutAt : {5, 18}) {
    Open(1, 1);
    ASSERT_TRUE(RunUntil([&] { return PersonToRoll(); }));
    Key(' ');
    WYachtRoomScript *script = wYachtRoom->Script();
    ASSERT_TRUE(RunUntil([&] { return script->m_rolling && script->m_step >= cutAt; }));
    ASSERT_LT(script->m_step, 22);
    Click(300, 140); // anywhere on the table
    program_.RunFrames(1);
    if (cutAt < 18) {
      EXPECT_EQ(script->m_step, 22) << "the faces are laid out at once";
      EXPECT_TRUE(Display()->m_dice[0]->IsShown());
      EXPECT_EQ(Display()->m_phase, WYDISP_NEWGAME) << "the word time starts 10 ticks later";
      program_.RunFrames(11);
    }
    EXPECT_EQ(Display()->m_phase, WYDISP_WORDS) << "cut at " << cutAt;
    EXPECT_TRUE(Display()->m_timer->IsRunning());
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
}

TEST_F(ZadiVuvezInGamehall, DiceGoIntoTheRowAndBackAndTurnBlackWithAcceptedWords) {
  Open(1, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  // ShowRoll from spot 7: die 0 on 7, die 3 on 0, die 9 on 6, each at home there.
  d->ShowRollFrom(wYachtRoom->Script()->m_faces, 7);
  d->m_letterArea->ShowDice();
  EXPECT_EQ(d->m_dice[0]->GetSpot(), 7);
  EXPECT_EQ(d->m_dice[3]->GetSpot(), 0);
  EXPECT_EQ(d->m_dice[9]->GetSpot(), 6);
  EXPECT_EQ(d->m_dice[9]->GetHomeSpot(), 6);
  auto clickDie = [&](WYachtDie *die) { Click(die->GetX() + 15, die->GetY() + 15); };
  // Three dice clicked into the row enable Enter; one taken back disables it.
  for (int spot : {0, 1, 2})
    clickDie(d->m_letterArea->DieAt(spot));
  EXPECT_EQ(d->m_workArea->CountDice(), 3);
  EXPECT_TRUE(d->m_enterButton->IsEnabled());
  EXPECT_TRUE(d->m_clearButton->IsEnabled());
  WYachtDie *middle = d->m_workArea->DieAt(1);
  const std::string word = d->m_workArea->GetWord();
  clickDie(middle);
  EXPECT_FALSE(d->m_enterButton->IsEnabled());
  EXPECT_EQ(d->m_workArea->GetWord(), word.substr(0, 1) + word.substr(2)) << "the gap is skipped";
  EXPECT_EQ(middle->GetArea(), d->m_letterArea);
  // Return-dice on: the die went back to its home spot; off: to the lowest free spot.
  EXPECT_EQ(middle->GetSpot(), middle->GetHomeSpot());
  clickDie(d->m_letterArea->DieAt(3));
  EXPECT_EQ(d->m_workArea->DieAt(1)->GetSpot(), 1) << "the next die fills the gap";
  uint8_t *block = WYachtRoom::Settings();
  block[9] = 0;
  WYachtDie *back = d->m_workArea->DieAt(2);
  clickDie(back);
  int lowest = 0;
  while (lowest < 10 && d->m_letterArea->DieAt(lowest) && d->m_letterArea->DieAt(lowest) != back)
    ++lowest;
  EXPECT_EQ(back->GetSpot(), lowest);
  block[9] = 1;
  d->m_letterArea->ReturnDiceHome();
  for (int i = 0; i < 10; ++i) {
    if (d->m_dice[i]->GetArea() == d->m_letterArea) {
      EXPECT_EQ(d->m_dice[i]->GetSpot(), d->m_dice[i]->GetHomeSpot()) << "die " << i;
    }
  }
  // Clear empties the row and disables both buttons.
  d->m_clearButton->DoClick();
  EXPECT_EQ(d->m_workArea->CountDice(), 0);
  EXPECT_FALSE(d->m_clearButton->IsEnabled());
  EXPECT_FALSE(d->m_enterButton->IsEnabled());
  // An accepted word turns its dice black; a word the server refuses leaves them red.
  const std::vector<std::string> words = FoundWords(d->GetDiceLetters(), 1);
  ASSERT_FALSE(words.empty()) << d->GetDiceLetters();
  ASSERT_TRUE(EnterWord(words[0]));
  program_.RunFrames(2);
  ASSERT_EQ(d->m_wordList->Count(), 1);
  int black = 0;
  for (WYachtDie *die : d->m_dice)
    black += die->IsUsed();
  EXPECT_EQ(black, int(words[0].size()));
  EXPECT_EQ(d->m_lastSound, words[0].size() >= 7 ? 1097 + (words[0].size() == 7 ? 8 : int(words[0].size())) : 1101);
  ASSERT_TRUE(EnterWord(words[0]));
  program_.RunFrames(2);
  EXPECT_EQ(d->m_wordList->Count(), 1);
  EXPECT_EQ(d->m_lastSound, 1103) << "a word already in the list";
}

TEST_F(ZadiVuvezInGamehall, LongWordsEarnTheBonusByScoreCardWithItsSound) {
  Open(1, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  struct Case {
    int card;
    const char *word;
    int bonus, sound;
  } cases[] = {{1, "ABCDEFG", 50, 1105}, {2, "ABCDEFG", 0, 1101}, {3, "ABCDEFGH", 50, 1105},
               {2, "ABCDEFGHI", 50, 1106}, {3, "ABCDEFGHIJ", 50, 1107}};
  for (const Case &c : cases) {
    WYachtMiniSheet *sheet = d->m_players[0]->m_sheet;
    sheet->SetScoreCard(int16_t(c.card));
    const int before = d->m_players[0]->m_score, bonusBefore = sheet->Bonus()->GetScore();
    d->AcceptWord(c.word);
    EXPECT_EQ(d->m_players[0]->m_score - before, c.bonus) << c.word << " on card " << c.card;
    EXPECT_EQ(sheet->Bonus()->GetScore() - bonusBefore, c.bonus);
    EXPECT_EQ(d->m_lastSound, c.sound);
    EXPECT_TRUE(d->CheckScoreCache()) << "the cache follows the bonus";
  }
}

TEST_F(ZadiVuvezInGamehall, PauseHidesDiceListAndSheetsAndHoldsTheClock) {
  Open(2, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  ASSERT_TRUE(EnterWord(FoundWords(d->GetDiceLetters(), 1).at(0)));
  program_.RunFrames(2);
  const int ticks = d->m_timer->GetTicks();
  d->m_pauseButton->DoClick();
  program_.RunFrames(30);
  EXPECT_EQ(d->m_timer->GetTicks(), ticks);
  for (WYachtDie *die : d->m_dice)
    EXPECT_FALSE(die->IsShown());
  EXPECT_FALSE(d->m_wordList->RowText(0)->IsShown());
  EXPECT_FALSE(d->m_players[1]->m_sheet->View()->IsShown());
  EXPECT_FALSE(d->m_enterButton->IsEnabled());
  Key('a');
  EXPECT_EQ(d->m_workArea->CountDice(), 0) << "no letters while paused";
  Snap("zadivuvez-paused");
  wYachtRoom->HandleMenuCommand(3308006, 3308001);
  program_.RunFrames(2);
  EXPECT_LT(d->m_timer->GetTicks(), ticks);
  EXPECT_TRUE(d->m_dice[0]->IsShown());
  EXPECT_TRUE(d->m_wordList->RowText(0)->IsShown());
  EXPECT_TRUE(d->m_players[1]->m_sheet->View()->IsShown());
}

TEST_F(ZadiVuvezInGamehall, AGameSavedInTheWordTimeComesBackPausedAndADamagedOneChangesNothing) {
  Open(2, 2, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  const std::vector<std::string> words = FoundWords(d->GetDiceLetters(), 3);
  ASSERT_GE(words.size(), 2u);
  ASSERT_TRUE(EnterWord(words[0]));
  ASSERT_TRUE(EnterWord(words[1]));
  program_.RunFrames(2);
  Key(char(words[0][0] - 'A' + 'a')); // one die left in the row
  program_.RunFrames(20);
  const std::string letters = d->GetDiceLetters();
  const int inRow = d->m_workArea->CountDice(), listed = d->m_wordList->Count();
  ASSERT_EQ(inRow, 1);
  std::vector<uint8_t> blob(WYACHT_STATE_SIZE);
  wYachtRoom->GetSaveData(blob.data());
  const int ticks = d->m_timer->GetTicks();
  ASSERT_TRUE(wYachtRoom->CheckSaveData(blob.data()));
  // A damaged blob is refused before anything changes.
  std::vector<uint8_t> damaged = blob;
  damaged[2] = 9; // curPlayer far beyond the seats
  damaged[3] = 0;
  EXPECT_FALSE(wYachtRoom->CheckSaveData(damaged.data()));
  wYachtRoom->SetSaveData(damaged.data());
  program_.RunFrames(2);
  EXPECT_EQ(d->m_phase, WYDISP_WORDS);
  EXPECT_EQ(d->m_wordList->Count(), listed);
  EXPECT_EQ(d->m_curPlayer, 0);
  EXPECT_EQ(wYachtRoom->m_tableReady, 1);
  // The time runs out and the turn moves on; the saved one comes back as it was, paused.
  ASSERT_TRUE(RunUntil([&] { return PersonToChoose(); }, 60 * 130));
  ClickRow(BestOpenRow());
  program_.RunFrames(200);
  wYachtRoom->SetSaveData(blob.data());
  program_.RunFrames(2);
  EXPECT_EQ(d->m_phase, WYDISP_WORDS);
  EXPECT_EQ(d->m_curPlayer, 0);
  EXPECT_TRUE(d->m_paused);
  EXPECT_FALSE(d->m_timer->IsRunning());
  EXPECT_NEAR(d->m_timer->GetTicks(), ticks, 1);
  EXPECT_EQ(d->GetDiceLetters(), letters);
  EXPECT_EQ(d->m_workArea->CountDice(), inRow);
  EXPECT_EQ(d->m_wordList->Count(), listed);
  EXPECT_EQ(d->m_wordList->Word(0), words[0]);
  Snap("zadivuvez-restored-paused");
  d->TogglePause();
  program_.RunFrames(2);
  EXPECT_TRUE(d->m_timer->IsRunning());
  Key(27); // Escape clears the row
  EXPECT_EQ(d->m_workArea->CountDice(), 0);
  ASSERT_TRUE(EnterWord(words.size() > 2 ? words[2] : words[1])) << "the game goes on";
}

TEST_F(ZadiVuvezInGamehall, NoSeatHasTheTurnBeforeTheFirstOneAndAComputersMissingLetterDropsItsWord) {
  Open(1, 1, false);
  WYachtDisplay *d = Display();
  // Before the first turn no seat is human: Space rolls nothing.
  d->m_curPlayer = -1;
  vokEvent space;
  space.type = kEventKeyTyped;
  space.key = ' ';
  d->HandleKey(&space);
  EXPECT_EQ(d->m_rollRequested, 0);
  d->m_curPlayer = 0;
  RollForPerson();
  // At the fastest pace a computer types every letter in 2 ticks, a word 10 ticks after it.
  WYachtRoomScript *typing = wYachtRoom->Script();
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 0;
  typing->m_step = -1;
  typing->SetWords("TO#");
  typing->ChangeState(5);
  EXPECT_EQ(typing->m_letterDelay, 2);
  EXPECT_EQ(typing->m_wordDelay, 10);
  EXPECT_TRUE(typing->m_fastTyping);
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 4;
  typing->QueueState(7, 0);
  // A computer's word with a letter no die shows is dropped: nothing goes to the list.
  WYachtRoomScript *script = wYachtRoom->Script();
  const std::string letters = d->GetDiceLetters();
  char missing = 'A';
  while (letters.find(missing) != std::string::npos)
    ++missing;
  const std::string bad = std::string(1, letters[0]) + missing + letters[1];
  script->SetWords((bad + "#").c_str());
  script->m_typePos = 0;
  script->m_step = 1;
  script->m_letterDelay = 1;
  script->m_wordDelay = 1;
  script->m_fastTyping = 1;
  for (int i = 0; i < 6; ++i)
    script->ChangeState(5);
  EXPECT_EQ(d->m_wordList->Count(), 0);
  EXPECT_EQ(d->m_workArea->CountDice(), 0) << "its letters went back";
}

TEST(ZadiVuvezComments, RollsAreJudgedByTheirVowelsAndLetters) {
  struct Case {
    const char *letters;
    int32_t human, computer;
  } cases[] = {{"AEIOUBCDFG", 3124, 3115}, {"AEIOBCDFGH", -1, -1}, {"AEIBCDFGHJ", 3123, 3114}};
  for (const Case &c : cases) {
    EXPECT_EQ(WYachtDisplay::RollSituation(c.letters, false), c.human) << c.letters;
    EXPECT_EQ(WYachtDisplay::RollSituation(c.letters, true), c.computer) << c.letters;
  }
  EXPECT_EQ(WYachtDisplay::RollQuality("AOELPTDSIR"), 8) << "each of the eight letter rules adds 1";
  EXPECT_EQ(WYachtDisplay::RollQuality("QXBCDFGHIO"), -10) << "every rule against, Q without U, no E or A";
}

TEST_F(ZadiVuvezInGamehall, TheGameEndsCommentNamesTheWinnerOrATiedComputer) {
  Open(3, 1, false);
  WYachtDisplay *d = Display();
  struct Case {
    int scores[3];
    int32_t situation;
    int16_t talker;
    bool humanWins;
  } cases[] = {{{90, 50, 40}, 1167, -1, true},
               {{10, 90, 40}, 1091, 1, false},
               {{50, 80, 80}, 1126, 2, false},
               {{80, 80, 10}, 1126, 1, false}};
  for (const Case &c : cases) {
    for (int seat = 0; seat < 3; ++seat)
      d->m_players[seat]->m_score = int16_t(c.scores[seat]);
    int16_t talker = -7;
    EXPECT_EQ(d->ChooseSituation(0x20, 0, &talker), c.situation);
    EXPECT_EQ(talker, c.talker);
    EXPECT_EQ(d->m_winnerIsHuman != 0, c.humanWins);
  }
  EXPECT_EQ(d->m_winner, 0);
  // Speech off: no event gives a line.
  EXPECT_EQ(d->ChooseEventSituation(2, nullptr, nullptr, 0), -1);
}

TEST(ZadiVuvezTyping, TheComputersPaceFollowsTimeCardAndSpeed) {
  struct Case {
    int ticks, card, pace, letterDelay;
  } cases[] = {{7200, 1, 3, 22}, {7200, 1, 1, 8}, {7200, 3, 3, 10}, {3600, 1, 3, 22}};
  for (const Case &c : cases) {
    int16_t letter = 0, word = 0;
    WYachtRoomScript::TypingDelays(c.ticks, c.card, c.pace, 40, 10, &letter, &word);
    EXPECT_EQ(letter, c.letterDelay) << c.ticks << " ticks, card " << c.card << ", pace " << c.pace;
    EXPECT_GE(word, 10);
    EXPECT_LE(word, 600);
  }
  int16_t letter = 0, word = 0;
  WYachtRoomScript::TypingDelays(7200, 1, 5, 200, 1, &letter, &word);
  EXPECT_EQ(word, 10) << "a word delay below 0 becomes 10";
  WYachtRoomScript::TypingDelays(7200, 1, 3, 3, 1, &letter, &word);
  EXPECT_EQ(word, 600) << "one above 600 becomes 600";
  EXPECT_EQ(WYachtRoomScript::Pace(0), 1);
  EXPECT_EQ(WYachtRoomScript::Pace(4), 3);
  EXPECT_EQ(WYachtRoomScript::Pace(11), 5);
  EXPECT_EQ(WYachtRoomScript::CountWords("CAT#DOG#"), 2);
  EXPECT_EQ(WYachtRoomScript::CountWords(nullptr), 0);
}

TEST(ZadiVuvezFinalScores, TitlesNameTheWinnerOrTheTiedAndEqualScoresKeepTheirSeats) {
  const char *names[4] = {"Ann", "Bob", "Cy", "Di"};
  struct Case {
    int count;
    int scores[4];
    const char *title;
  } cases[] = {{1, {90}, "Final Score:"},
               {2, {80, 80}, "Everyone tied!"},
               {3, {120, 80, 70}, "Ann Wins!"},
               {4, {100, 100, 100, 20}, "Cy and Bob and Ann tied!"},
               {4, {100, 100, 30, 20}, "Bob and Ann tied!"}};
  for (const Case &c : cases)
    EXPECT_EQ(WYachtFinalScoresDlg::TitleFor(names, c.scores, c.count), c.title);
  int scores[4] = {50, 90, 50, 90}, seats[4] = {0, 1, 2, 3};
  WYachtFinalScoresDlg::Rank(scores, seats, 4);
  EXPECT_EQ(std::vector<int>(seats, seats + 4), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(std::vector<int>(scores, scores + 4), (std::vector<int>{90, 90, 50, 50}));
}

TEST_F(ZadiVuvezInGamehall, AGameOfThePersonAndAComputerRunsItsEightRoundsWithSpeechOffAndOn) {
  for (bool speech : {false, true}) {
    Open(2, 1);
    program_.shell()->GetMainPlayer()->GetSettings()->speechOn = speech ? 1 : 0;
    for (int round = 0; round < 8; ++round) {
      ASSERT_TRUE(RunUntil([&] { return PersonToRoll() || Over(); })) << "round " << round;
      Key(' ');
      ASSERT_TRUE(RunUntil([&] { return PersonWordTime(); })) << "round " << round;
      if (round == 0 && !speech)
        Snap("zadivuvez-roll");
      // Every other round the person ends the word time early by entering a category.
      const bool early = round % 2 == 1;
      if (!early) {
        ASSERT_TRUE(RunUntil([&] { return PersonToChoose(); }, 60 * 130)) << "round " << round;
      }
      const int row = FirstOpenRow();
      ClickRow(row);
      EXPECT_EQ(Display()->m_phase, WYDISP_SCORED) << "round " << round;
      EXPECT_GE(Display()->m_sheet->Row(row)->GetScore(), 0) << "round " << round;
      if (early) {
        EXPECT_FALSE(Display()->m_timer->IsRunning()) << "the word time ended with the entry";
      }
    }
    ASSERT_TRUE(RunUntil([&] { return Over() && Display()->m_finalScores; })) << "speech " << speech;
    program_.RunFrames(5);
    if (!speech)
      Snap("zadivuvez-final-scores");
    Display()->m_finalScores->Close();
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
}
} // namespace

TEST(ZadiVuvezClock, EachDigitShowsItsCelAndFlipsOnTheTwoTicksBeforeItChanges) {
  struct Case {
    int ticks, minutes, tens, units;
  } cases[] = {
      {7200, 6, 0, 0},   // 2:00
      {7199, 3, 15, 27}, // 1:59
      {59, 0, 0, 0},     // 0:00 for the last 59 ticks
      {61, 0, 0, 5},     // 0:01, the units' second flip frame
      {662, 0, 3, 4},    // 0:11, the units' first flip frame
      {541, 0, 2, 29},   // 0:09 turning: tens and units flip together
      {3542, 2, 16, 28}, // 0:59 turning: all three flip
  };
  for (const Case &c : cases) {
    int cels[3];
    WYachtTimer::DigitCels(c.ticks, cels);
    EXPECT_EQ(cels[0], c.minutes) << c.ticks;
    EXPECT_EQ(cels[1], c.tens) << c.ticks;
    EXPECT_EQ(cels[2], c.units) << c.ticks;
  }
}

TEST_F(ZadiVuvezInGamehall, TheClockDigitsFollowTheTimeAndHideWithTheClock) {
  Open(1, 1, false);
  RollForPerson();
  WYachtTimer *timer = Display()->m_timer;
  const int xs[3] = {28, 56, 78};
  for (int left : {7000, 3542, 59}) {
    timer->AdjustTicks(int16_t(left + 1));
    program_.RunFrames(1);
    ASSERT_EQ(timer->GetTicks(), left);
    int cels[3];
    WYachtTimer::DigitCels(left, cels);
    for (int i = 0; i < 3; ++i) {
      vokActor *digit = timer->Digit(i);
      ASSERT_NE(digit, nullptr);
      EXPECT_TRUE(digit->IsShown());
      EXPECT_EQ(digit->GetView(), 12015);
      EXPECT_EQ(digit->GetCel(), cels[i]) << left << " digit " << i;
      EXPECT_EQ(digit->GetLeft(), xs[i]);
    }
  }
  Snap("zadivuvez-clock");
  timer->HideAll();
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(timer->Digit(i)->IsShown());
  timer->AdjustTicks(0);
}

TEST_F(ZadiVuvezInGamehall, TheWordListScrollsPastTenWordsAndCountsThem) {
  Open(1, 1, false);
  RollForPerson();
  WYachtWordListDisp *list = Display()->m_wordList;
  list->Reset();
  EXPECT_STREQ(list->TotalText()->GetText(), "0");
  std::vector<std::string> words;
  for (int i = 0; i < 12; ++i)
    words.push_back(std::string("W") + char('A' + i) + "RD");
  for (const std::string &w : words)
    list->AddWord(w.c_str());
  program_.RunFrames(1);
  ASSERT_EQ(list->Count(), 12);
  EXPECT_STREQ(list->TotalText()->GetText(), "12");
  EXPECT_TRUE(list->TotalText()->IsShown());
  EXPECT_EQ(list->Key()->LengthCount(1), 12) << "four letters each";
  EXPECT_EQ(list->GetTopIndex(), 2) << "the last word is in view";
  EXPECT_STREQ(list->RowText(0)->GetText(), words[2].c_str());
  EXPECT_STREQ(list->RowText(9)->GetText(), words[11].c_str());
  Snap("zadivuvez-word-list-scrolled");
  list->Scroll(true, 2);
  list->Refresh();
  EXPECT_EQ(list->GetTopIndex(), 0);
  EXPECT_STREQ(list->RowText(0)->GetText(), words[0].c_str());
  // A press on a word looks it up.
  WordGamesHost *host = WordGamesHost::Get();
  LookUpRecorder recorder;
  WordGamesHost::Register(&recorder);
  Click(160, 244);
  WordGamesHost::Register(host);
  EXPECT_EQ(recorder.looked, std::vector<std::string>{words[0]});
  list->Reset();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_FALSE(list->RowText(0)->IsShown()) << "an emptied list shows no rows";
  EXPECT_STREQ(list->TotalText()->GetText(), "0");
  EXPECT_EQ(list->Key()->LengthCount(1), 0);
  Display()->m_timer->AdjustTicks(0);
}

TEST(ZadiVuvezWordTotal, ShowsItsCountAtItsPlaceOnceShown) {
  WYachtWordTotal total(nullptr);
  total.Set(3);
  EXPECT_EQ(total.Text(), nullptr) << "the text comes with the first Show";
  total.SetPosition(259, 216);
  total.Show();
  ASSERT_NE(total.Text(), nullptr);
  EXPECT_STREQ(total.Text()->GetText(), "3");
  EXPECT_EQ(total.Text()->GetLeft(), 259);
  EXPECT_EQ(total.Text()->GetTop(), 216);
  total.Add(9);
  total.Show();
  EXPECT_STREQ(total.Text()->GetText(), "12");
  total.Hide();
  EXPECT_FALSE(total.Text()->IsShown());
}

TEST_F(ZadiVuvezInGamehall, APeekBeforeTheRollStaysUntilTheRollAndInTheWordTimeOnlyWhileHeld) {
  Open(3, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  for (const std::string &w : FoundWords(d->GetDiceLetters(), 2))
    ASSERT_TRUE(EnterWord(w));
  d->m_timer->AdjustTicks(0);
  ASSERT_TRUE(RunUntil([&] { return PersonToChoose(); }));
  ClickRow(BestOpenRow());
  // Both computers play; the table still shows the second one's roll when the first one's
  // sheet is pressed.
  ASSERT_TRUE(RunUntil([&] { return PersonToRoll() && d->m_prevPlayer == 2; }));
  WYachtMiniSheet *mine = d->m_players[0]->m_sheet, *theirs = d->m_players[1]->m_sheet;
  ASSERT_TRUE(theirs->hasTurn);
  const WYachtWordList *recorded = theirs->TurnList();
  ASSERT_GT(recorded->Count(), 0);
  for (int w = 0; w < recorded->Count(); ++w)
    for (int o = w + 1; o < recorded->Count(); ++o)
      EXPECT_NE(recorded->Word(w), recorded->Word(o)) << "the kept turn holds each word once";
  auto press = [&](int x, int y) {
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    program_.RunFrames(1);
  };
  auto release = [&](int x, int y) {
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    program_.RunFrames(1);
  };
  // The recorded roll with the dice its words used in black, its words and its marker.
  auto showsTheirTurn = [&](const char *when) {
    EXPECT_TRUE(d->m_peeking) << when;
    EXPECT_EQ(d->m_sheet->GetSheet(), theirs) << when;
    int used = 0;
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(d->m_dice[i]->GetFace(), recorded->GetDieFaces()[i]) << when << ", die " << i;
      EXPECT_TRUE(d->m_dice[i]->IsShown()) << when << ", die " << i;
      used += d->m_dice[i]->IsUsed();
      if (d->m_dice[i]->IsUsed()) {
        const int view = d->m_dice[i]->GetView();
        EXPECT_FALSE(view >= WYachtDie::kRedLook && view < WYachtDie::kRedLook + 8) << "die " << i << " shows black";
      }
    }
    EXPECT_STREQ(d->GetDiceLetters(), recorded->GetLetters()) << when;
    ASSERT_EQ(d->m_wordList->Count(), recorded->Count()) << when;
    for (int w = 0; w < recorded->Count(); ++w)
      EXPECT_EQ(d->m_wordList->Word(w), recorded->Word(w)) << when;
    EXPECT_GE(used, int(recorded->Word(0).size())) << "each letter of a word takes a die of its own";
    EXPECT_TRUE(d->m_marker->IsShown()) << when;
    EXPECT_EQ(d->m_marker->GetX(), theirs->MarkerX()) << when;
    EXPECT_EQ(d->m_marker->GetY(), theirs->MarkerY()) << when;
  };
  d->m_lastSound = 0;
  press(621, 65);
  showsTheirTurn("pressed");
  EXPECT_EQ(d->m_lastSound, 1109) << "the press sound";
  program_.RunFrames(1);
  Snap("zadivuvez-peek-recorded-roll");
  release(621, 65);
  showsTheirTurn("released before the roll");
  program_.RunFrames(30);
  showsTheirTurn("a while later");

  // The roll gives the table back.
  Key(' ');
  ASSERT_TRUE(RunUntil([&] { return PersonWordTime(); }));
  EXPECT_FALSE(d->m_peeking);
  EXPECT_EQ(d->m_sheet->GetSheet(), mine);
  EXPECT_EQ(d->m_wordList->Count(), 0);
  for (int i = 0; i < 10; ++i)
    EXPECT_FALSE(d->m_dice[i]->IsUsed()) << "the person's own roll, die " << i;

  // In the word time the sheet shows only while the button is held; the dice and the list
  // stay the person's.
  const std::vector<std::string> words = FoundWords(d->GetDiceLetters(), 1);
  ASSERT_FALSE(words.empty());
  ASSERT_TRUE(EnterWord(words[0]));
  program_.RunFrames(2);
  const std::string letters = d->GetDiceLetters();
  press(621, 65);
  EXPECT_TRUE(d->m_peeking);
  EXPECT_EQ(d->m_sheet->GetSheet(), theirs);
  EXPECT_EQ(d->GetDiceLetters(), letters);
  ASSERT_EQ(d->m_wordList->Count(), 1);
  EXPECT_EQ(d->m_wordList->Word(0), words[0]);
  release(621, 65);
  EXPECT_FALSE(d->m_peeking);
  EXPECT_EQ(d->m_sheet->GetSheet(), mine);
  // The person's own card cannot be pressed in the word time.
  press(14, 65);
  EXPECT_FALSE(d->m_peeking);
  release(14, 65);

  // While a category is chosen or after it was entered no card can be pressed.
  d->m_timer->AdjustTicks(0);
  ASSERT_TRUE(RunUntil([&] { return PersonToChoose(); }));
  for (int phase : {WYDISP_CHOOSE, WYDISP_SCORED}) {
    ASSERT_EQ(d->m_phase, phase);
    d->m_lastSound = 0;
    press(621, 65);
    EXPECT_FALSE(d->m_peeking) << "phase " << phase;
    EXPECT_EQ(d->m_sheet->GetSheet(), mine) << "phase " << phase;
    EXPECT_NE(d->m_lastSound, 1109) << "phase " << phase;
    release(621, 65);
    if (phase == WYDISP_CHOOSE)
      ClickRow(BestOpenRow());
  }
}

TEST_F(ZadiVuvezInGamehall, ScoresAreDrawnDigitByDigitAtTheirRowsPlaces) {
  Open(1, 2, false);
  RollForPerson();
  WYachtSheetDisp *sheet = Display()->m_sheet;
  // The left ends are the row's two-digit place (one digit 5 further right), or the three
  // and four-digit places, all 272 across and 117 down on the table; digits 10 apart.
  struct Case {
    int row, score, style;
    int x[4], cels[4];
  } cases[] = {
      {0, 7, 1, {462, -1, -1, -1}, {27, -1, -1, -1}},
      {0, 10, 2, {457, 467, -1, -1}, {11, 10, -1, -1}},
      {6, 100, 3, {450, 460, 470, -1}, {1, 0, 0, -1}},
      {-1, 1234, 1, {445, 455, 465, 475}, {21, 22, 23, 24}},
  };
  for (const Case &c : cases) {
    WYachtCardScore *box = c.row < 0 ? sheet->Total() : sheet->Row(c.row)->Box();
    box->SetScore(int16_t(c.score));
    box->Draw(c.style);
    for (int i = 0; i < 4; ++i) {
      if (c.x[i] < 0) {
        EXPECT_TRUE(!box->Digit(i) || !box->Digit(i)->IsShown()) << c.score << " digit " << i;
        continue;
      }
      ASSERT_NE(box->Digit(i), nullptr);
      EXPECT_TRUE(box->Digit(i)->IsShown()) << c.score << " digit " << i;
      EXPECT_EQ(box->Digit(i)->GetLeft(), c.x[i]) << c.score << " digit " << i;
      EXPECT_EQ(box->Digit(i)->GetCel(), c.cels[i]) << c.score << " digit " << i;
    }
    EXPECT_EQ(box->Digit(0)->GetTop(), c.row < 0 ? 292 + 117 : 130 + 18 * c.row + 117);
  }
  Display()->m_timer->AdjustTicks(0);
}

TEST(ZadiVuvezSheetPictures, RowsShowTheirTierOrTheirEnteredScore) {
  struct Case {
    int type, row, card, score, tier, scoreTier;
    int view, cel;
  } cases[] = {
      {WYACHT_YACHT, 7, 2, -1, 1, 0, 12033, 4},     // open, the words reach it: card + 2
      {WYACHT_YACHT, 7, 2, 75, 0, 1, 12033, 7},     // entered with points: card + 5
      {WYACHT_YACHT, 7, 3, 0, 0, 0, 12033, 2},      // entered 0: card - 1
      {WYACHT_3LETTERS, 1, 2, -1, 2, 0, 12032, 9},  // open at tier 2: 7 row + 2
      {WYACHT_3LETTERS, 1, 1, 45, 0, 3, 12031, 13}, // entered at tier 3: 7 row + 3 + 3
      {WYACHT_STARTER, 4, 3, 0, 0, 0, 12030, 28},   // entered 0: 7 row
      {WYACHT_SLAM, 5, 1, 20, 0, 0, 0, 0},          // no picture
  };
  for (const Case &c : cases) {
    int view = -1, cel = -1;
    WYachtCatDisp::Picture(c.type, c.row, c.card, c.score, c.tier, c.scoreTier, &view, &cel);
    EXPECT_EQ(view, c.view) << "type " << c.type << " row " << c.row << " card " << c.card;
    if (view) {
      EXPECT_EQ(cel, c.cel) << "type " << c.type << " row " << c.row << " card " << c.card;
    }
  }
}
