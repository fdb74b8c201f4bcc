// Zadi Vuvez in Gamehall headless: whole games of the person and computers at each score
// card, save and restore, a seat with no turn, computers typing, and the end of a game.
// Pictures go to build/test-pictures/.
#include "tests/Board/words/zadiroom/zadiroom_fixture.h"

namespace zadiroom {
// One score card a test, each a whole game of the person and two computers.
class ZadiVuvezAtEachScoreCard : public ZadiVuvezInGamehall, public testing::WithParamInterface<int> {};

TEST_P(ZadiVuvezAtEachScoreCard, ThePersonTypesFoundWordsAgainstComputers) {
  const int card = GetParam();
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
      WYachtRoom::Settings()[10] = 0; // "Show popup help" off
      Move(help->GetLeft() + 20, help->GetTop() + 5);
      EXPECT_FALSE(help->PanelShown()) << "no help with the option off";
      WYachtRoom::Settings()[10] = 1;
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
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cards, ZadiVuvezAtEachScoreCard, testing::Values(1, 2, 3));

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
  // A damaged blob is refused before anything changes: a seat far beyond the seats, and
  // die 5 off the letters' spots (18) with a home no roll gives (10).
  for (const auto &bytes : std::vector<std::vector<std::pair<int, uint8_t>>>{{{2, 9}, {3, 0}}, {{732, 18}, {742, 10}}}) {
    std::vector<uint8_t> damaged = blob;
    for (auto [offset, value] : bytes)
      damaged[offset] = value;
    SCOPED_TRACE(bytes.front().first);
    EXPECT_FALSE(wYachtRoom->CheckSaveData(damaged.data()));
    wYachtRoom->SetSaveData(damaged.data());
    program_.RunFrames(2);
    EXPECT_EQ(d->m_phase, WYDISP_WORDS);
    EXPECT_EQ(d->m_wordList->Count(), listed);
    EXPECT_EQ(d->m_curPlayer, 0);
    EXPECT_EQ(d->m_workArea->CountDice() + d->m_letterArea->CountDice(), 10);
    EXPECT_EQ(wYachtRoom->m_tableReady, 1);
  }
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
        Display()->m_sheet->Name()->Hide(); // as the blink leaves it half the time
      }
      EXPECT_TRUE(SavedRecordTaken()) << "word time of round " << round;
      const int row = FirstOpenRow();
      ClickRow(row);
      EXPECT_EQ(Display()->m_phase, WYDISP_SCORED) << "round " << round;
      EXPECT_TRUE(SavedRecordTaken()) << "category of round " << round;
      EXPECT_TRUE(Display()->m_sheet->Name()->IsShown()) << "the name stands once the row is entered";
      EXPECT_GE(Display()->m_sheet->Row(row)->GetScore(), 0) << "round " << round;
      if (early) {
        EXPECT_FALSE(Display()->m_timer->IsRunning()) << "the word time ended with the entry";
      }
    }
    ASSERT_TRUE(RunUntil([&] { return Over() && Display()->m_finalScores; })) << "speech " << speech;
    EXPECT_TRUE(SavedRecordTaken()) << "game over";
    program_.RunFrames(5);
    if (!speech)
      Snap("zadivuvez-final-scores");
    Display()->m_finalScores->Close();
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
}
} // namespace zadiroom
