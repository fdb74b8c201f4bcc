// The Zadi Vuvez table in Gamehall headless: the clock, the roll, the dice and their row,
// bonuses, pause, the word list, peeking at sheets, the sheet's digits and the longest
// names on the plaques and the big sheet.
#include "tests/Board/words/zadiroom/zadiroom_fixture.h"
#include "platform/FrameBuffer.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokgroupbox.h"
#include "voklib/voktext.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace zadiroom {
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

  // The roll (here from the menu, which only rolls an unrolled turn) gives the table back.
  wYachtRoom->HandleMenuCommand(3308002, 3308001);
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
// The three longest character names, preferred so that they take the computer seats: each
// reads whole on its plaque and on the big sheet while its small sheet is held.
TEST_F(ZadiVuvezInGamehall, TheLongestNamesStandWholeOnThePlaquesAndTheBigSheet) {
  Shell &shell = *program_.shell();
  std::vector<int> ids;
  for (int i = 0; i < shell.GetNumAICharacters(); ++i)
    ids.push_back(shell.GetAICharacterId(i));
  std::stable_sort(ids.begin(), ids.end(), [&shell](int a, int b) {
    return std::strlen(shell.GetCharacterName(a)) > std::strlen(shell.GetCharacterName(b));
  });
  ASSERT_GE(ids.size(), 3u);
  for (size_t i = 0; i < ids.size(); ++i)
    shell.GetMainPlayer()->SetPreferredCharacter(ids[i], i < 3);
  Open(4, 1, false);
  WYachtDisplay *d = Display();
  RollForPerson();
  for (int seat = 1; seat < 4; ++seat) {
    const std::string name = shell.GetSeatPlayer(seat)->GetSettings()->name;
    SCOPED_TRACE(name);
    EXPECT_NE(std::find_if(ids.begin(), ids.begin() + 3, [&](int id) { return name == shell.GetCharacterName(id); }),
              ids.begin() + 3)
        << "a longest name took the seat";
    EXPECT_STREQ(shell.GetCharacter(seat)->GetPlaque()->GetNameText()->GetText(), name.c_str());
    const vokFeature *mini = d->m_players[seat]->m_sheet->View();
    const int x = mini->GetLeft() + mini->GetWidth() / 2, y = mini->GetTop() + mini->GetHeight() / 2;
    PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    program_.RunFrames(1);
    ASSERT_EQ(d->m_sheet->GetSheet(), d->m_players[seat]->m_sheet);
    EXPECT_STREQ(d->m_sheet->Name()->GetText(), name.c_str());
    if (seat == 1)
      Snap("zadivuvez-longest-names");
    PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    program_.RunFrames(1);
  }
}
// The table's places: each plaque 12 pixels left of the shell's place under its character
// (x 0 and 512), the revenge buttons beside them at the seat offsets, the entered row's
// marker at (left - 15, top - 10) of its score box, the options page's help box, and the
// cup hidden by the display's set-up.
TEST_F(ZadiVuvezInGamehall, PlaquesMarkerHelpBoxAndCupStandWhereTheTableGivesThem) {
  Open(4, 1, false);
  Shell &shell = *program_.shell();
  const int plaqueX[4] = {0, 512, 512, 0}, plaqueY[4] = {86, 86, 374, 374};
  const int buttonX[4] = {14 - 12, 526 - 39, 526 - 39, 14 + 103}, buttonY[4] = {2 + 88, 2 + 83, 290 + 83, 290 + 83};
  for (int seat = 0; seat < 4; ++seat) {
    const Plaque *plaque = shell.GetCharacter(seat)->GetPlaque();
    EXPECT_EQ(plaque->GetX(), plaqueX[seat]) << seat;
    EXPECT_EQ(plaque->GetY(), plaqueY[seat]) << seat;
    EXPECT_EQ(plaque->GetNameText()->GetLeft(), plaqueX[seat] + 5) << seat;
    EXPECT_EQ(wYachtRoom->GetPlaqueX(seat), buttonX[seat]) << seat;
    EXPECT_EQ(wYachtRoom->GetPlaqueY(seat), buttonY[seat]) << seat;
    // The seat's small sheet ends above the plaque, so it covers none of the name.
    const vokFeature *mini = Display()->m_players[seat]->m_sheet->View();
    EXPECT_LE(mini->GetTop() + mini->GetHeight(), plaque->GetNameText()->GetTop()) << seat;
  }
  WYachtDisplay *d = Display();
  RollForPerson();
  const int row = FirstOpenRow();
  ASSERT_GE(row, 0);
  ClickRow(row);
  ASSERT_TRUE(RunUntil([&] { return d->m_marker->IsShown(); }, 60 * 30));
  const WYachtCardScore *box = d->m_sheet->Row(row)->Box();
  EXPECT_EQ(d->m_marker->GetX(), box->GetLeft() - 15);
  EXPECT_EQ(d->m_marker->GetY(), box->GetTop() - 10);
  Snap("zadivuvez-entered-row");

  wYachtRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  const vokGroupBox *help = gSettingsDialog->GetGroupBox(SettingsDialog::ControlIdOf(3, -1));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetLeft(), 12);
  EXPECT_EQ(help->GetTop(), 254);
  EXPECT_EQ(help->GetWidth(), 244);
  EXPECT_EQ(help->GetHeight(), 112);
  const vokText *helpText = gSettingsDialog->GetText(351);
  ASSERT_NE(helpText, nullptr);
  EXPECT_EQ(helpText->GetLeft(), 22);
  EXPECT_EQ(helpText->GetTop(), 264);
  EXPECT_EQ(helpText->GetWidth(), 230);
  EXPECT_EQ(helpText->GetHeight(), 91);
  Snap("zadivuvez-options-page");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);

  d->Init(false);
  EXPECT_FALSE(d->m_cup->IsShown()) << "hidden after the set-up";
}
// Every open row but Bonus shows what it would score, "0" included, in the possible style
// (cels 10..19); and a die moves only when the press and the release both lie on it.
TEST_F(ZadiVuvezInGamehall, OpenRowsShowTheirPossibleScoreAndADieMovesOnAClickOnIt) {
  Open(1, 2, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  for (int row = 0; row < 8; ++row) {
    const WYachtCardScore *box = d->m_sheet->Row(row)->Box();
    ASSERT_NE(box->Digit(0), nullptr) << row;
    EXPECT_TRUE(box->Digit(0)->IsShown()) << "row " << row << " shows 0 before any word";
    EXPECT_EQ(box->Digit(0)->GetCel(), 10) << row;
    EXPECT_TRUE(!box->Digit(1) || !box->Digit(1)->IsShown()) << row;
  }
  const WYachtCardScore *bonus = d->m_sheet->Row(8)->Box();
  EXPECT_TRUE(!bonus->Digit(0) || !bonus->Digit(0)->IsShown()) << "the bonus with no points shows nothing";

  WYachtDie *die = d->m_letterArea->DieAt(0);
  ASSERT_NE(die, nullptr);
  const int x = die->GetLeft() + die->GetWidth() / 2, y = die->GetTop() + die->GetHeight() / 2;
  PostMessageA(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  PostMessageA(Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  program_.RunFrames(1);
  PostMessageA(Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + 120));
  PostMessageA(Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y + 120));
  program_.RunFrames(1);
  EXPECT_EQ(d->m_workArea->CountDice(), 0) << "released off the die: it stays";
  EXPECT_EQ(d->m_letterArea->DieAt(0), die);
  Click(x, y);
  EXPECT_EQ(d->m_workArea->CountDice(), 1) << "pressed and released on it: into the row";
  Display()->m_timer->AdjustTicks(0);
}
// A person's name of the full 18 characters reads whole on the plaque and as the big
// sheet's title; one of 18 of the widest letter, which no plaque of the table's width holds,
// is shortened to fit.
TEST_F(ZadiVuvezInGamehall, AFullLengthNameStandsWholeOnThePlaqueAndTheSheet) {
  for (const char *name : {"Maximilian Rodrigo", "Bartholomew Jensen", "MMMMMMMMMMMMMMMMMM"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(std::strlen(name), 18u);
    const bool widest = name[0] == 'M' && name[1] == 'M';
    std::snprintf(program_.shell()->GetMainPlayer()->GetSettings()->name, 52, "%s", name);
    Open(2, 1, false);
    const std::string plate = program_.shell()->GetCharacter(0)->GetPlaque()->GetNameText()->GetText();
    const std::string title = Display()->m_sheet->Name()->GetText();
    if (widest) {
      EXPECT_FALSE(plate.empty());
      EXPECT_EQ(std::string(name).rfind(plate, 0), 0u);
      EXPECT_EQ(std::string(name).rfind(title, 0), 0u);
    } else {
      EXPECT_EQ(plate, name);
      EXPECT_EQ(title, name);
    }
    Snap(std::string("zadivuvez-name-") + name[0]);
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}
} // namespace zadiroom

namespace zadiroom {
// A digit reads alike in every cel: the minute's 1 at 1:59 while it flips (7143 and 7142
// ticks left: its two flip frames) is the 1 of 1:59 before (7199), but for the hinge across
// its middle, and no lighter box stands behind it; every digit lies inside the clock face.
TEST_F(ZadiVuvezInGamehall, AFlippingDigitIsDrawnAsTheDigitItselfInsideTheFace) {
  Open(1, 1, false);
  RollForPerson();
  WYachtTimer *timer = Display()->m_timer;
  const int xs[3] = {28, 56, 78}, y = 191, width = 18, height = 26, hinge = 12;
  auto box = [&](int left, int digit) {
    timer->AdjustTicks(int16_t(left + 1));
    program_.RunFrames(1);
    EXPECT_EQ(timer->GetTicks(), left);
    gApplication->GetWindow()->RedrawAll();
    const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
    std::vector<uint32_t> pixels;
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        pixels.push_back(frame.GetPixel(xs[digit] + col, y + row) & 0xFFFFFF);
    return pixels;
  };
  const std::vector<uint32_t> plain = box(7199, 0);
  const uint32_t background = plain[0];
  int ink = 0;
  for (uint32_t p : plain)
    ink += p != background ? 1 : 0;
  EXPECT_GT(ink, 20) << "the 1 is drawn";
  for (int left : {7143, 7142}) {
    SCOPED_TRACE(left);
    int cels[3];
    WYachtTimer::DigitCels(left, cels);
    ASSERT_EQ(cels[0], 3 + (7143 - left) + 1) << "the minute's flip frames";
    const std::vector<uint32_t> flipping = box(left, 0);
    int differ = 0;
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        if (row < hinge || row > hinge + 1)
          differ += flipping[row * width + col] != plain[row * width + col] ? 1 : 0;
    EXPECT_EQ(differ, 0);
  }
  timer->AdjustTicks(7200);
  program_.RunFrames(1);
  for (int i = 0; i < 3; ++i) {
    vokActor *digit = timer->Digit(i);
    EXPECT_GE(digit->GetLeft(), timer->GetLeft() + 2);
    EXPECT_LE(digit->GetLeft() + digit->GetWidth(), timer->GetLeft() + timer->GetWidth() - 2) << i;
    EXPECT_LE(digit->GetTop() + digit->GetHeight(), timer->GetTop() + timer->GetHeight()) << i;
  }
  timer->AdjustTicks(0);
}
} // namespace zadiroom
