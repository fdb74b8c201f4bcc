// Zadi Vuvez's new games and settings in Gamehall headless: the restart question, a new game
// asked for during the first roll, the end's new game, the options page, and Save and Restore
// as the turn passes.
#include "tests/Board/words/zadiroom/zadiroom_fixture.h"
#include "shell/SettingsDialog.h"
#include "words/zadivuvez/WYachtServer.h"
#include "shell/roomdialogs.h"

namespace zadiroom {
TEST_F(ZadiVuvezInGamehall, ARestartIsAskedFirstAndBuildsAFreshTable) {
  Open(2, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  ASSERT_TRUE(EnterWord(FoundWords(d->GetDiceLetters(), 1).at(0)));
  program_.RunFrames(2);
  compat::ScriptMessageBoxAnswers({IDNO});
  wYachtRoom->NewGame(false);
  program_.RunFrames(5);
  EXPECT_EQ(d->m_phase, WYDISP_WORDS) << "a No leaves the game as it was";
  EXPECT_EQ(d->m_wordList->Count(), 1);
  EXPECT_EQ(wYachtRoom->m_restartRequested, 0);
  compat::ScriptMessageBoxAnswers({IDYES});
  wYachtRoom->NewGame(false);
  ASSERT_TRUE(RunUntil([&] { return PersonToRoll() && d->m_phase == WYDISP_NEWGAME; }));
  EXPECT_EQ(d->m_round, 0);
  EXPECT_EQ(d->m_curPlayer, 0);
  EXPECT_EQ(d->m_wordList->Count(), 0);
  EXPECT_EQ(d->m_players[0]->m_score, 0);
  EXPECT_FALSE(d->m_newGameRequested);
  EXPECT_TRUE(wYachtRoom->IsGameOver()) << "no game in progress until the first roll is up";
  RollForPerson(); // and the new game plays
}

TEST_F(ZadiVuvezInGamehall, ANewGameAskedForDuringTheFirstRollStopsItAndGivesAFreshTable) {
  Open(1, 1, true);
  ASSERT_TRUE(RunUntil([&] { return PersonToRoll(); }));
  compat::ScriptMessageBoxAnswers({});
  Key(' ');
  WYachtRoomScript *script = wYachtRoom->Script();
  ASSERT_TRUE(RunUntil([&] { return script->m_rolling && script->m_step >= 3; }));
  wYachtRoom->NewGame(false);
  program_.RunFrames(1);
  EXPECT_FALSE(script->m_rolling) << "the animation stopped";
  EXPECT_FALSE(script->m_rollView->IsShown());
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "nothing to confirm before the first roll";
  // The table does not stand still: a fresh one comes, ready for the person's roll.
  ASSERT_TRUE(RunUntil([&] { return PersonToRoll() && wYachtRoom->m_restartRequested == 0; }, 60 * 10));
  EXPECT_EQ(Display()->m_phase, WYDISP_NEWGAME);
  RollForPerson();
}
TEST_F(ZadiVuvezInGamehall, TheOptionsPageReseatsTheLettersAndOnlyScoreCardsNeedARestart) {
  Open(2, 1, false);
  uint8_t *block = WYachtRoom::Settings();
  block[9] = 0; // dice return to the lowest free spot
  RollForPerson();
  WYachtDisplay *d = Display();
  // Two dice into the row and back in the other order: each now lies on the other's spot.
  WYachtDie *first = d->m_letterArea->DieAt(0), *second = d->m_letterArea->DieAt(1);
  d->m_letterArea->MoveDieOut(0);
  d->m_letterArea->MoveDieOut(1);
  Key(22); // backspace: the second die to spot 0
  Key(27); // Escape: the first to spot 1
  ASSERT_EQ(second->GetSpot(), 0);
  ASSERT_EQ(first->GetSpot(), 1);

  wYachtRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_FALSE(gSettingsDialog->IsCheckBoxChecked(1));
  gSettingsDialog->SetCheckBox(1);
  EXPECT_FALSE(wYachtRoom->SettingsNeedRestart(gSettingsDialog, 50)) << "the options never restart";
  // The room's part of OK (the shell's seat copies are not what is tested here).
  wYachtRoom->ApplySettings(gSettingsDialog, 50);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);
  EXPECT_EQ(block[9], 1);
  EXPECT_EQ(d->m_phase, WYDISP_WORDS) << "the game goes on";
  EXPECT_EQ(first->GetSpot(), first->GetHomeSpot()) << "switching the option on re-seats the letters";
  EXPECT_EQ(second->GetSpot(), second->GetHomeSpot());
  EXPECT_EQ(d->m_letterArea->DieAt(0), first);

  // A seat's score card changed in the game's course asks for a restart.
  wYachtRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  EXPECT_FALSE(wYachtRoom->SettingsNeedRestart(gSettingsDialog, 50));
  wYachtRoom->SettingsDropListChanged(gSettingsDialog, 50, 3308008, 55); // seat 1: Intermediate
  EXPECT_EQ(wYachtRoom->m_optScoreCard[1], 2);
  EXPECT_TRUE(wYachtRoom->SettingsNeedRestart(gSettingsDialog, 50));
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(3);
  EXPECT_EQ(WYachtRoom::ScoreCardOf(1), 1) << "Cancel keeps the stored card";
}
TEST_F(ZadiVuvezInGamehall, ASeatThatBecomesAComputerInItsOwnWordTimeIsPlayedOnByTheComputer) {
  Open(2, 1, false);
  RollForPerson();
  WYachtDisplay *d = Display();
  Player *seat0 = program_.shell()->GetSeatPlayer(0);
  ASSERT_NE(seat0, nullptr);
  // Replaced by a computer character, as the players page does it.
  Shell &shell = *program_.shell();
  int character = -1;
  for (int i = 0; i < shell.GetNumAICharacters() && character == -1; ++i)
    if (!shell.IsComputerCharacterSeated(shell.GetAICharacterId(i)))
      character = shell.GetAICharacterId(i);
  ASSERT_NE(character, -1);
  seat0->SetCharacter(character, nullptr, true, true);
  wYachtRoom->UpdateSeats(false);
  program_.RunFrames(2);
  EXPECT_EQ(wYachtRoom->m_start.isHuman[0], 0);
  EXPECT_EQ(d->m_workArea->CountDice(), 0) << "the row is cleared";
  EXPECT_FALSE(d->m_enterButton->IsEnabled());
  // The server's computer player takes the turn over: its words come and are typed.
  ASSERT_TRUE(RunUntil([&] { return d->m_wordList->Count() > 0; }, 60 * 130)) << d->GetDiceLetters();
  ASSERT_TRUE(RunUntil([&] { return d->m_phase == WYDISP_SCORED; }, 60 * 130));
  seat0->GetSettings()->kind = kPerson;
  wYachtRoom->UpdateSeats(false);
}
} // namespace zadiroom

namespace zadiroom {
// Save and Restore are the person's: during a computer's turn both items are disabled and the
// commands open nothing; on the person's next turn they are enabled and Restore opens its
// dialog (or says there is nothing to restore).
TEST_F(ZadiVuvezInGamehall, SaveAndRestoreWaitForThePersonsTurn) {
  Open(2, 1, false);
  RollForPerson();
  ClickRow(BestOpenRow());
  ASSERT_TRUE(RunUntil([&] { return Display()->m_curPlayer == 1 && Display()->m_phase == WYDISP_WORDS; }));
  ASSERT_NE(wYachtRoom->FindMenuItem(100007), nullptr);
  int checked = 0;
  for (int frame = 0; frame < 60 * 40 && Display()->m_curPlayer == 1; ++frame) {
    if (frame % 60 == 0) {
      ++checked;
      SCOPED_TRACE(frame);
      ASSERT_FALSE(wYachtRoom->IsMenuItemEnabled(100006));
      ASSERT_FALSE(wYachtRoom->IsMenuItemEnabled(100007));
    }
    program_.RunFrames(1);
  }
  EXPECT_GT(checked, 10);
  ASSERT_TRUE(RunUntil([&] { return PersonToRoll(); }));
  EXPECT_TRUE(wYachtRoom->IsMenuItemEnabled(100006));
  EXPECT_TRUE(wYachtRoom->IsMenuItemEnabled(100007));
}
} // namespace zadiroom

namespace zadiroom {
// The person's category entered, the turn passes to the computer two seconds later; a game
// restored in those two seconds is the game restored: resumed, it stays the person's word
// time, not the computer's next turn.
TEST_F(ZadiVuvezInGamehall, AGameRestoredAsTheTurnPassesStaysTheRestoredTurn) {
  Open(2, 1, false);
  RollForPerson();
  std::vector<uint8_t> blob(WYACHT_STATE_SIZE);
  wYachtRoom->GetSaveData(blob.data());
  const int ticks = Display()->m_timer->GetTicks();
  ClickRow(BestOpenRow());
  program_.RunFrames(30); // the server has passed the turn on; the table waits 120 ticks
  ASSERT_EQ(wYachtRoom->m_client->GetServer()->GetState()->curPlayer, 1);
  ASSERT_EQ(Display()->m_curPlayer, 0);
  ASSERT_TRUE(wYachtRoom->IsMenuItemEnabled(100007));
  ASSERT_TRUE(wYachtRoom->CheckSaveData(blob.data()));
  wYachtRoom->SetSaveData(blob.data());
  program_.RunFrames(2);
  ASSERT_TRUE(Display()->m_paused);
  Display()->TogglePause();
  program_.RunFrames(200);
  EXPECT_EQ(Display()->m_curPlayer, 0);
  EXPECT_EQ(Display()->m_phase, WYDISP_WORDS);
  EXPECT_TRUE(PersonWordTime());
  EXPECT_EQ(wYachtRoom->m_client->GetServer()->GetState()->curPlayer, 0);
  EXPECT_NEAR(Display()->m_timer->GetTicks(), ticks - 200, 5) << "the restored word time runs on";
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}
} // namespace zadiroom
