// The Hearts room in Gamesampler headless: the flow's sub-steps across a save and restore,
// the claim question, the saved game at every step where a save can be taken (read by an
// independent Python reader at the record's offsets), a refused saved game, and the
// options page's restart rules.
#include "tests/Demo/hearts/hearts_program_fixture.h"
#include "tests/Demo/python_check.h"
#include "Demo/hearts/HeartsGame.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "shell/GameSettings.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/samplermenutables.h"
#include "voklib/vokcheckbox.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {
// Full image of the current game. The tests compare two of these with == to prove that nothing in
// the saved state moved, and feed one back through SetSaveData to restore.
std::vector<uint8_t> Saved() {
  std::vector<uint8_t> blob(HeartsRoom::kSaveSize);
  heartsRoom->GetSaveData(blob.data());
  return blob;
}

bool IsHuman(int seat) { return GetProductShell()->IsPlayerHuman(seat); }

// Where the flow stands when no animation runs; -1 while one does (no save is possible).
int StepKind(const HeartsState &s) {
  // The tests run from the latest stage of a hand back to the earliest, because flags of an
  // earlier stage can still be set later on. A hand with kHandScored and kTrickPauseDone both set
  // is thus 9, not 7.
  if (heartsRoom->HasChildScript())
    return -1;
  if (s.GetFlag(kStandingsShown))
    return 10;
  if (s.GetFlag(kHandScored))
    return 9;
  if (s.GetTrickNumber() < 1 || s.GetTrickNumber() > 13)
    return -1;
  if (s.GetFlag(kTrickPauseDone))
    return s.GetFlag(kSweepStarted) ? 8 : 7;
  const int pass = s.GetNextPlayerToPass();
  // A person's turn is a resting point at once (2 to pass, 5 to play), but a computer's counts
  // only after its delay flag is set (1 and 4). While that delay still runs the answer is -1, so
  // PlayUntil loops waiting on a kind keep going.
  if (pass != -1)
    return IsHuman(pass) ? 2 : s.GetFlag(kPassDelayDone) ? 1 : -1;
  if (!s.GetFlag(kPassExchangeStarted))
    return -1;
  const int play = s.GetNextPlayerToPlay();
  if (play == -1)
    return -1;
  return IsHuman(play) ? 5 : s.GetFlag(kPlayDelayDone) ? 4 : -1;
}

// Four seats' cards as the dealt record would hold them: seat 0 the given cards, the
// others the rest of the deck in order.
void Deal(HeartsState &s, const std::vector<Card> &south) {
  std::vector<Card> rest;
  for (int suit = CLUBS; suit <= SPADES; suit++)
    for (int r = 2; r <= 14; r++)
      if (std::find(south.begin(), south.end(), MakeCard(r, suit)) == south.end())
        rest.push_back(MakeCard(r, suit));
  for (int p = 0; p < 4; p++) {
    Card *hand = s.GetHand(p);
    // Seats 1 to 3 take consecutive runs of 13 from rest, so seat 2's slot 4 is rest[17]. The
    // highest index is 38, which holds as long as south has no more than 13 cards. A shorter south
    // leaves seat 0's remaining slots empty.
    for (int i = 0; i < 13; i++)
      hand[i] = p == 0 ? (i < static_cast<int>(south.size()) ? south[i] : EMPTY_CARD) : rest[13 * (p - 1) + i];
    SortCardsBySuitOrder(hand, 13, 3);
  }
}

// A hand at trick 6 with the given seat to lead: tricks 1-5 took five cards of each seat
// (recorded as played), every seat has passed and the exchange is over.
void SetUpTrickSix(HeartsState &s, int leader, const std::vector<Card> &leaderHand) {
  HeartsRecord &r = s.Record();
  Deal(s, {});
  // The leader's 8 cards are taken from whoever holds them, swapped for its own.
  std::vector<Card> all;
  for (int p = 0; p < 4; p++)
    for (int i = 0; i < 13; i++)
      all.push_back(s.GetHand(p)[i]);
  std::vector<Card> others;
  for (Card c : all)
    if (std::find(leaderHand.begin(), leaderHand.end(), c) == leaderHand.end())
      others.push_back(c);
  // Tricks 1-5: four cards each from the others' pool, then hands of 8.
  size_t next = 0;
  // The index next runs on through this loop and the hands below, so no pool entry is handed out
  // twice: 20 go to the five tricks and 24 to the three other hands.
  for (int t = 0; t < 5; t++) {
    r.tricks[t].leader = leader;
    for (int p = 0; p < 4; p++)
      r.tricks[t].cards[p] = others[next++];
  }
  for (int p = 0; p < 4; p++) {
    Card *hand = s.GetHand(p);
    for (int i = 0; i < 13; i++)
      hand[i] = EMPTY_CARD;
    // Five tricks played leave 13 - 5 = 8 cards a seat, and slots 8 to 12 stay empty. leaderHand
    // must hold at least eight cards, since exactly the first eight are read.
    for (int i = 0; i < 8; i++)
      hand[i] = p == leader ? leaderHand[i] : others[next++];
    SortCardsBySuitOrder(hand, 13, 3);
    s.SetPassed(p, true);
  }
  r.trick = 6;
  r.leader = static_cast<int8_t>(leader);
  // Direction 3 is the one a hand has when the pass mode deals without passing, so nothing in the
  // record waits for a pass.
  r.passDirection = 3;
  // Flags left from the interrupted hand would send the flow to a later step, such as the pause
  // after a trick. They are all cleared first, and then the one that says passing is behind us is
  // set.
  for (uint8_t &f : r.flags)
    f = 0;
  r.flags[kPassExchangeStarted] = 1;
  s.ClearTrick();
}

// The four highest spades and the four highest hearts: led in any order, no card outside the hand
// can beat them, so the holder is sure of all eight remaining tricks. Eight is also the number
// SetUpTrickSix reads.
std::vector<Card> TopSpadesAndHearts() {
  return {MakeCard(ACE, SPADES), MakeCard(KING, SPADES), MakeCard(QUEEN, SPADES), MakeCard(JACK, SPADES),
          MakeCard(ACE, HEARTS), MakeCard(KING, HEARTS), MakeCard(QUEEN, HEARTS), MakeCard(JACK, HEARTS)};
}

void Toggle(SettingsDialog &d, int group) {
  vokCheckBox *box = d.GetCheckBox(SettingsDialog::ControlIdOf(group, -1));
  // A fatal assertion in a helper returns from the helper only. The calling test goes on, already
  // marked as failed.
  ASSERT_NE(box, nullptr);
  d.IsCheckBoxChecked(group) ? box->Uncheck() : box->Check();
}

// Matches text anywhere inside a box, so a player's name is found within a longer sentence. A box
// counts once however often the text occurs in it.
int CountBoxes(const std::string &text) {
  int n = 0;
  for (const auto &box : compat::ShownMessageBoxes())
    n += box.text.find(text) != std::string::npos;
  return n;
}
} // namespace

class HeartsRoomTest : public HeartsProgram {
protected:
  void SetSpeed(int speed) { program.shell()->GetMainPlayer()->GetSettings()->speed = static_cast<uint8_t>(speed); }
};

TEST_F(HeartsRoomTest, AComputerTurnRestoredBetweenItsTwoWakeUpsTakesItsChoiceAtOnce) {
  SetSpeed(5); // a think delay of 50 ticks
  // Checked first because the test depends on a long wait: with a short delay, two frames might
  // cover a second wait and the final check would prove nothing.
  ASSERT_EQ(HeartsThinkDelay(), 50);
  ASSERT_TRUE(PlayUntil([&] { return StepKind(s()) == 4; })) << "a computer waits out its think delay";
  const std::vector<uint8_t> blob = Saved();
  const int seat = s().GetNextPlayerToPlay();
  // A new game overwrites the position, so the computer's turn and its finished delay can come
  // back only from the blob.
  heartsRoom->NewGame(true);
  program.RunFrames(2);
  heartsRoom->SetSaveData(blob.data());
  program.RunFrames(2);
  // Either outcome counts, since after two frames the card may still be moving as a child script
  // or may already be recorded as played.
  EXPECT_TRUE(heartsRoom->HasChildScript() || s().GetPlayerCardPlayed(seat) != EMPTY_CARD)
      << "the card is on its way within two frames, not after another delay";
  EXPECT_TRUE(Asserts().empty());
}

TEST_F(HeartsRoomTest, APersonWhoDeclinesTheClaimIsNotAskedAgainInThatHand) {
  ASSERT_TRUE(RunUntil([&] { return s().GetTrickNumber() >= 1 && !heartsRoom->HasChildScript(); }));
  // A running animation belongs to the old deal and could still act on the record, so it is
  // stopped before the hand is replaced.
  heartsDisplay->StopAnimations();
  SetUpTrickSix(s(), 0, TopSpadesAndHearts());
  // Guards the count below: if the position did not allow a claim, a missing question would say
  // nothing about the flow.
  ASSERT_TRUE(s().CanClaimRemainingTricks(0));
  compat::ScriptMessageBoxAnswers({IDNO});
  // The record was changed from outside the flow, so a step is queued to make it look at the new
  // position. The answer is scripted beforehand because the question comes up while the frames
  // run.
  heartsRoom->QueueStep(0);
  program.RunFrames(2);
  const std::string question = GetProductShell()->GetString("112");
  EXPECT_EQ(CountBoxes(question), 1);
  EXPECT_EQ(s().GetTrickNumber(), 6) << "No: the hand goes on";
  ASSERT_TRUE(PlayUntil([&] { return s().GetTrickNumber() >= 8; }));
  EXPECT_EQ(CountBoxes(question), 1) << "not asked again though seat 0 leads again with winners";

  // Yes ends the hand: every remaining card goes to the claimer.
  heartsDisplay->StopAnimations();
  // The setup goes back to trick 6 with every flag cleared, and the test counts on the claim being
  // open to ask again after that, despite the earlier No.
  SetUpTrickSix(s(), 0, TopSpadesAndHearts());
  compat::ScriptMessageBoxAnswers({IDYES});
  heartsRoom->QueueStep(0);
  program.RunFrames(2);
  // One past the thirteenth and last trick, which is how the record shows that no trick is left to
  // play.
  EXPECT_EQ(s().GetTrickNumber(), 14);
  EXPECT_TRUE(Asserts().empty());
}

TEST_F(HeartsRoomTest, AComputerClaimIsAnnouncedWithItsName) {
  ASSERT_TRUE(RunUntil([&] { return s().GetTrickNumber() >= 1 && !heartsRoom->HasChildScript(); }));
  heartsDisplay->StopAnimations();
  SetUpTrickSix(s(), 2, TopSpadesAndHearts());
  // No answers are scripted, because a computer's claim is announced and leaves nothing for the
  // person to decide.
  compat::ScriptMessageBoxAnswers({});
  heartsRoom->QueueStep(0);
  program.RunFrames(2);
  EXPECT_EQ(CountBoxes(GetProductShell()->GetPlayerName(2)), 1);
  EXPECT_EQ(s().GetTrickNumber(), 14);
}

TEST_F(HeartsRoomTest, ASavedGameAtEveryStepRestoresAndPlaysOn) {
  SetSpeed(3);
  std::map<int, std::vector<uint8_t>> blobs;
  ASSERT_TRUE(PlayUntil([&] {
    const int kind = StepKind(s());
    // Only the first sight of each kind is kept. Kind 8 is saved if it turns up but is not among
    // the kinds required below.
    if (kind >= 0 && !blobs.count(kind))
      blobs[kind] = Saved();
    return blobs.size() >= 9 || s().Record().handNumber > 3;
  }));
  for (int kind : {1, 2, 4, 5, 7, 9, 10})
    EXPECT_TRUE(blobs.count(kind)) << "step kind " << kind << " was seen";

  // An independent reader at the record's offsets.
  const std::filesystem::path folder = program.root() / "blobs";
  std::filesystem::create_directories(folder);
  std::ostringstream expected;
  // The map yields kinds in ascending order and the Python side sorts its rows by kind first, so
  // both texts list the same rows in the same order.
  for (const auto &[kind, blob] : blobs) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before Python opens it. The kind travels in the file name.
    std::ofstream(folder / (std::to_string(kind) + ".sav"), std::ios::binary)
        .write(reinterpret_cast<const char *>(blob.data()), static_cast<std::streamsize>(blob.size()));
    HeartsState copy(nullptr);
    std::string why;
    ASSERT_TRUE(copy.SetSaveData(blob.data(), blob.size(), &why)) << why;
    const HeartsRecord &r = copy.Record();
    // The casts matter: 8-bit integers would be streamed as characters, while Python prints
    // numbers.
    expected << kind << " " << int(r.trick) << " " << int(r.dealer) << " " << int(r.leader) << " "
             << int(r.passDirection);
    for (uint8_t f : r.flags)
      expected << " " << int(f);
    for (int p = 0; p < 4; p++)
      expected << " " << r.seats[p].score << " " << CountPlainCards(r.seats[p].hand, 13, ANY_SUIT) << " "
               << r.seats[p].played;
    expected << "\n";
  }
  // The offsets are literals, not taken from the C++ types, so a shifted field shows up as a
  // differing row. Four signed bytes start at 8, nine flags at 12, and the seats at 204, 44 bytes
  // apart: seat 2 starts at 292, with its played card at 304 and its hand at 306.
  const std::string script = R"(import struct, glob, os
rows = []
for path in glob.glob(')" + folder.string() + R"(/*.sav'):
    b = open(path, 'rb').read()
    assert len(b) == 760
    kind = int(os.path.basename(path).split('.')[0])
    trick, dealer, leader, direction = struct.unpack_from('<bbbb', b, 8)
    flags = list(b[12:21])
    row = [kind, trick, dealer, leader, direction] + flags
    for p in range(4):
        q = 204 + 44 * p
        score, = struct.unpack_from('<i', b, q)
        played, = struct.unpack_from('<H', b, q + 12)
        hand = struct.unpack_from('<13H', b, q + 14)
        row += [score, sum(1 for c in hand if c), played]
    rows.append(row)
for row in sorted(rows):
    print(' '.join(str(v) for v in row))
)";
  EXPECT_EQ(RunPython(script, folder.string()), expected.str());

  // Each restores byte for byte and plays on to the next hand without a fault.
  for (const auto &[kind, blob] : blobs) {
    heartsRoom->SetSaveData(blob.data());
    // No frame runs between the restore and this save, so the flow cannot have moved on and any
    // difference comes from the round trip itself.
    EXPECT_EQ(Saved(), blob) << "step kind " << kind;
    const uint32_t hand = s().Record().handNumber, games = s().Record().gamesStarted;
    // A blob from a game's last hand leads to a new game instead of a further hand, so a change in
    // either counter counts as going on.
    EXPECT_TRUE(PlayUntil([&] { return s().Record().handNumber != hand || s().Record().gamesStarted != games; }))
        << "step kind " << kind;
  }
  // The streamed text is evaluated only when the check fails, and then the list has a first
  // element.
  EXPECT_TRUE(Asserts().empty()) << Asserts().front();
}

TEST_F(HeartsRoomTest, ADamagedSavedGameIsRefusedWithAMessageAndPlayGoesOn) {
  ASSERT_TRUE(PlayUntil([&] { return StepKind(s()) == 5; }));
  std::vector<uint8_t> bad = Saved();
  const std::vector<uint8_t> before = bad;
  bad[204 + 14] = 0x77; // seat 0's first card: rank 0x77
  EXPECT_FALSE(heartsRoom->CheckSaveData(bad.data())) << "the shell's check answers from the same check";
  // The same bytes without the changed one pass, so that single byte is what gets the blob
  // refused.
  EXPECT_TRUE(heartsRoom->CheckSaveData(before.data()));
  compat::ScriptMessageBoxAnswers({});
  heartsRoom->SetSaveData(bad.data());
  EXPECT_EQ(CountBoxes(GetProductShell()->GetString("3103013")), 1);
  EXPECT_FALSE(heartsRoom->LastRefusal().empty());
  EXPECT_EQ(Saved(), before) << "nothing changed";
  const int trick = s().GetTrickNumber();
  EXPECT_TRUE(PlayUntil([&] { return s().GetTrickNumber() > trick; })) << "play goes on";
}

TEST_F(HeartsRoomTest, OnlyTheRuleOptionsAskForARestartOnceAPersonHasPassed) {
  // In the first hand before the person's pass nothing asks for a restart.
  ASSERT_TRUE(RunUntil([&] { return s().GetNextPlayerToPass() == 0 && !heartsRoom->HasChildScript(); }));
  heartsRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program.RunFrames(2);
  ASSERT_NE(gSettingsDialog, nullptr);
  SettingsDialog &page = *gSettingsDialog;
  const int first = SettingsDialog::kFirstGameId;
  // Changes the page only. The question is put to the open dialog, which lets the test ask about a
  // choice without starting a game with it.
  page.SetRadioChoice(2, 2); // no passing
  EXPECT_FALSE(heartsRoom->SettingsNeedRestart(&page, first)) << "nothing played yet";
  page.SetRadioChoice(2, 0);
  heartsRoom->CloseSettingsDialog();
  ASSERT_TRUE(PlayUntil([&] { return StepKind(s()) == 5; }));
  struct Case {
    const char *what;
    std::function<void(SettingsDialog &)> change;
    bool restart;
  } const cases[] = {
      {"skill", [](SettingsDialog &d) { d.SetRadioChoice(3, 2); }, false},
      {"hand order", [](SettingsDialog &d) { d.SetRadioChoice(1, 0); }, false},
      {"claim offer", [](SettingsDialog &d) { Toggle(d, 11); }, false},
      {"pass mode", [](SettingsDialog &d) { d.SetRadioChoice(2, 1); }, true},
      {"first lead", [](SettingsDialog &d) { d.SetRadioChoice(4, 1); }, true},
      {"queen breaks hearts", [](SettingsDialog &d) { Toggle(d, 13); }, true},
      {"points on the first trick", [](SettingsDialog &d) { Toggle(d, 14); }, true},
  };
  // The dialog is opened afresh for each row, so that an answer reflects that row's change and not
  // a pile of earlier ones.
  for (const Case &c : cases) {
    heartsRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
    program.RunFrames(2);
    ASSERT_NE(gSettingsDialog, nullptr);
    c.change(*gSettingsDialog);
    EXPECT_EQ(heartsRoom->SettingsNeedRestart(gSettingsDialog, first), c.restart) << c.what;
    heartsRoom->CloseSettingsDialog();
  }
  program.SavePicture("hearts-after-settings");
}

TEST_F(HeartsRoomTest, AReplayOfAHandWithoutPassingStartsFromTheDealtHands) {
  // Written before NewGame, because the pass mode has to be in place when the hand is dealt.
  WriteOptionInt(program.shell()->GetMainPlayerGameSettings(HeartsRoom::kGameId), kPassModeAt, 2);
  heartsRoom->NewGame(true);
  // Trick 3 is one beyond the trick replayed from, and a kind of 0 or more means no animation
  // runs, so the live game can be saved here.
  ASSERT_TRUE(PlayUntil([&] { return s().GetTrickNumber() == 3 && StepKind(s()) >= 0; }));
  ASSERT_EQ(s().GetPassDirection(), 3);
  const std::vector<uint8_t> live = Saved();
  HeartsReviewTricksDialog &review = *heartsDisplay->Review();
  review.Open(false, false);
  review.ShowTrick(2);
  review.ButtonPressed(4);
  EXPECT_TRUE(heartsRoom->IsReplaying());
  // The replay begins at trick 2, so each seat has its 13 dealt cards less the one it played to
  // trick 1. Without a pass there are no exchanged cards to account for.
  for (int p = 0; p < 4; p++)
    EXPECT_EQ(CountPlainCards(s().GetHand(p), 13, ANY_SUIT), 12) << "seat " << p << " holds its cards but trick 1's";
  // Takes the replay beyond the point the live game had reached, so the return has to bring back
  // the live record and cannot pass by leaving the replayed one in place.
  ASSERT_TRUE(PlayUntil([&] { return s().GetTrickNumber() >= 4; }));
  heartsDisplay->ReturnFromReplay(false);
  EXPECT_EQ(Saved(), live);
  EXPECT_TRUE(Asserts().empty()) << Asserts().front();
}

// New, Leave and Restore ask while a game is in progress, in every pass mode: once the
// person has passed, and in a hand without passing once a card is on the table; before
// that they ask nothing. A No keeps the game as it was.
TEST_F(HeartsRoomTest, NewLeaveAndRestoreAskOnceAGameIsInProgressInEveryPassMode) {
  SetSpeed(2);
  Shell &shell = *GetProductShell();
  const std::string restartQuestion = shell.GetString("76"), restoreQuestion = shell.GetString("SID_SHELL_CONFIRMRESTORE");
  // The table is empty between tricks, so a look at the four played cards is not enough. A trick
  // number above 1 covers that gap.
  auto anyCardPlayed = [&] {
    for (int p = 0; p < 4; p++)
      if (s().GetPlayerCardPlayed(p) != EMPTY_CARD)
        return true;
    return s().GetTrickNumber() > 1;
  };
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE("pass mode " + std::to_string(mode));
    WriteOptionInt(program.shell()->GetMainPlayerGameSettings(HeartsRoom::kGameId), kPassModeAt, mode);
    heartsRoom->NewGame(true);
    // Before anything a person would lose: the person to pass, or no card played yet.
    ASSERT_TRUE(RunUntil([&] {
      // With mode 2 nobody passes, so the wait is for the exchange flag with the table still
      // empty. In the other modes it is for seat 0's turn to pass.
      return !heartsRoom->HasChildScript() && s().GetTrickNumber() == 1 &&
             (mode == 2 ? s().GetFlag(kPassExchangeStarted) && !anyCardPlayed() : s().GetNextPlayerToPass() == 0);
    }));
    ASSERT_EQ(s().GetPassDirection(), mode == 2 ? 3 : 0);
    // True here although a hand has been dealt: the room reports the game as over while a person
    // has nothing to lose, and the checks that follow expect no question in that state.
    EXPECT_TRUE(heartsRoom->IsGameOver());
    compat::ScriptMessageBoxAnswers({});
    uint32_t games = s().Record().gamesStarted;
    heartsRoom->HandleMenuCommand(samplermenu::kNew, samplermenu::kGameFileMenu);
    EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "nothing asked before the game is under way";
    EXPECT_EQ(s().Record().gamesStarted, games + 1);
    EXPECT_TRUE(heartsRoom->ConfirmLeave());

    // Under way: the person passed, or a card is on the table.
    ASSERT_TRUE(PlayUntil([&] { return StepKind(s()) == 5 && anyCardPlayed(); }));
    EXPECT_FALSE(heartsRoom->IsGameOver());
    // Makes a saved game for the restore further down, which needs a selected entry in its list
    // before OK can ask anything.
    heartsRoom->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    gSaveRestoreDialog->SetEditBoxText(0, ("mode " + std::to_string(mode)).c_str());
    program.RunFrames(2);
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program.RunFrames(2);
    ASSERT_EQ(gSaveRestoreDialog, nullptr);
    const std::vector<uint8_t> before = Saved();
    // Read again because the New above already raised the count; the last check of the round needs
    // the value from just before the Yes.
    games = s().Record().gamesStarted;

    // Each scripting call has to start a fresh list of shown boxes: the size checks expect exactly
    // 1 after every question, not a running total.
    compat::ScriptMessageBoxAnswers({IDNO});
    heartsRoom->HandleMenuCommand(samplermenu::kNew, samplermenu::kGameFileMenu);
    program.RunFrames(2);
    ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "New asks once";
    EXPECT_EQ(compat::ShownMessageBoxes()[0].text, restartQuestion);
    EXPECT_EQ(Saved(), before) << "No keeps the hand";

    compat::ScriptMessageBoxAnswers({IDNO});
    EXPECT_FALSE(heartsRoom->ConfirmLeave());
    EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u) << "leaving asks";

    compat::ScriptMessageBoxAnswers({IDNO});
    heartsRoom->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program.RunFrames(2);
    ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u) << "the restore asks";
    EXPECT_EQ(compat::ShownMessageBoxes()[0].text, restoreQuestion);
    EXPECT_EQ(Saved(), before) << "No keeps the hand";
    // After a No the dialog may still be open or already gone, and both are accepted. If open it
    // is cancelled, so that the next menu command does not meet it.
    if (gSaveRestoreDialog)
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kCancelButton);
    program.RunFrames(2);

    compat::ScriptMessageBoxAnswers({IDYES});
    heartsRoom->HandleMenuCommand(samplermenu::kNew, samplermenu::kGameFileMenu);
    program.RunFrames(2);
    EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(s().Record().gamesStarted, games + 1) << "Yes deals a new game";
  }
  EXPECT_TRUE(Asserts().empty()) << Asserts().front();
}
