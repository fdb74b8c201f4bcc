// The sampler's character lines: its 54-situation table and the records of characters 3,
// 4 and 9, the data set's spoken lines for every one of them, Backgammon's comments
// reported under the sampler's situations, and the line viewer listing them.
#include "sampler_sandbox.h"
#include "Demo/DemoRoom.h"
#include "Demo/SamplerBackgammonRoom.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/rules/CommentEvents.h"
#include "shell/Character.h"
#include "shell/CharacterLines.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SyncViewerRoom.h"
#include "shell/samplerlines.h"
#include "shell/situationtable.h"
#include "voklib/voklistbox.h"
#include "voklib/vokscript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
// Room numbers as the shell counts them. They go to RunUntilRoom and NewRoom, so they have to
// match the rooms the shell makes.
const int kMainScreen = 1000, kLineViewer = 1004;
const int kCharacters[] = {3, 4, 9};

// Tells whether a comment event's situation is known to the sampler. An event may leave a name
// out, so null counts as present; otherwise every event without an alternative would fail the test
// that uses this.
bool InSamplerTable(const char *name) {
  if (!name)
    return true;
  // A name that begins with a digit is taken as a situation id: "1020" becomes 1020 and is looked
  // up by number. Other names must match a table entry exactly, case included.
  if (name[0] >= '0' && name[0] <= '9')
    return samplerlines::FindSituation(std::atoi(name)) != nullptr;
  for (int i = 0; i < samplerlines::kSituationCount; ++i)
    if (std::strcmp(samplerlines::Situations()[i].name, name) == 0)
      return true;
  return false;
}
} // namespace

TEST(SamplerLineTable, FiftyFourSituationsWithARecordForEachCharacterAndNoSharedNumber) {
  std::set<std::string> names;
  for (int i = 0; i < samplerlines::kSituationCount; ++i) {
    const SamplerSituation &s = samplerlines::Situations()[i];
    // The id follows from the index, so entry 9 must be 1009 and the last of 54 entries 1053. An
    // entry put in the middle shifts every id after it and fails here.
    EXPECT_EQ(s.id, 1000 + i) << "ids 1000 to 1053 in order";
    EXPECT_TRUE(names.insert(s.name).second) << "a name twice: " << s.name;
    EXPECT_GT(s.lineCount, 0);
    EXPECT_LE(s.lineCount, samplerlines::kMaxLines);
  }
  EXPECT_EQ(samplerlines::FindSituation(1009)->name, std::string("GENERIC_MY_GOOD_ROLL"));
  EXPECT_EQ(samplerlines::FindSituation(1020)->name, std::string("BACKGAMMON_OFFER_DOUBLE"));
  // 999 and 1054 lie just outside the table on either side, which checks both bounds of the
  // lookup.
  EXPECT_EQ(samplerlines::FindSituation(999), nullptr);
  EXPECT_EQ(samplerlines::FindSituation(1054), nullptr);

  // Every line number belongs to one character's situation, above the collection's.
  std::set<int32_t> numbers;
  for (int c : kCharacters)
    for (int i = 0; i < samplerlines::kSituationCount; ++i) {
      const SamplerSituation &s = samplerlines::Situations()[i];
      const SamplerLineRecord *r = samplerlines::FindRecord(c, s.id);
      // Stops the test at once, because the record is read through this pointer in the lines
      // below.
      ASSERT_NE(r, nullptr) << c << " " << s.id;
      EXPECT_EQ(r->variant, -1);
      // A line number is the character times 1000000 plus a remainder, and the remainder must be
      // over 5011 * 100 + 99 = 501199. For character 4 the lowest first line allowed is therefore
      // 4501200.
      EXPECT_GT(r->firstLine % 1000000, 5011 * 100 + 99) << "past the collection's line numbers";
      EXPECT_EQ(r->firstLine / 1000000, c);
      // A record stores only its first line; the others follow it without gaps. With three lines,
      // firstLine, firstLine + 1 and firstLine + 2 are used up. The set is shared by all
      // characters and situations, so a record that runs into the next one is caught too.
      for (int line = 0; line < s.lineCount; ++line)
        EXPECT_TRUE(numbers.insert(r->firstLine + line).second) << "shared line number " << r->firstLine + line;
    }
  EXPECT_EQ(samplerlines::FindRecord(14, 1009), nullptr) << "only the sampler's three characters";
}

TEST(SamplerLineTable, ExtraLinesAreLeftOutWhenTheAttitudeIsBelowTheDraw) {
  // The last two values are the number of lines and how many of them are extra. For "greedy" five
  // of six lines are extra, but a third of six is two, so a low attitude still leaves 6 - 2 = 4
  // lines.
  const SamplerSituation three{1, "A", 3, 1}, greedy{2, "B", 6, 5}, none{3, "C", 4, 0};
  const struct {
    // A reference, so the situations declared above have to live as long as this array.
    const SamplerSituation &situation;
    int attitude, draw, usable;
  } cases[] = {
      {three, 16, 15, 3}, // 16 always takes all
      {three, 5, 5, 3},   // not below the draw
      {three, 4, 5, 2},   // below: the extra line is left out
      {greedy, 0, 1, 4},  // extra lines capped at a third of the count
      {none, 0, 15, 4},
  };
  for (const auto &c : cases)
    EXPECT_EQ(samplerlines::UsableLines(c.situation, c.attitude, c.draw), c.usable)
        << c.situation.name << " attitude " << c.attitude << " draw " << c.draw;
}

TEST(SamplerLineTable, BackgammonsSamplerCommentsAreAllInTheTable) {
  // Numbers in this range that have no sampler event are skipped. For the others all four names
  // are checked: two for the side that moved and two for its opponent.
  for (int event = 100; event <= 119; ++event) {
    const backgammon::CommentEvent *e = backgammon::FindSamplerCommentEvent(event);
    if (!e)
      continue;
    for (const char *name : {e->mover.first, e->mover.second, e->opponent.first, e->opponent.second})
      EXPECT_TRUE(InSamplerTable(name)) << "event " << event << ": " << name;
  }
}

namespace {
class SamplerLinesProgram : public ::testing::Test {
protected:
  // Brings each test to the main screen with a signed-in person who has a player file. The file
  // name is set before Write, which needs to know where to store the player.
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ann");
    Player &me = *program_.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    ASSERT_TRUE(me.Write());
    program_.RunUntilRoom(kMainScreen);
  }
  // Each test runs on its own fixture object, so said lines and settings don't carry over to the
  // next test through it.
  SamplerSandbox program_;
};
} // namespace

TEST_F(SamplerLinesProgram, TheDataSetSpeaksEveryLineOfEachCharacter) {
  CharacterLines &lines = program_.shell()->GetCharacterLines();
  ASSERT_TRUE(lines.IsSamplerTable());
  EXPECT_EQ(lines.GetTableSize(), 1 + samplerlines::kSituationCount) << "no situation, then the 54";
  for (int c : kCharacters)
    for (int i = 0; i < samplerlines::kSituationCount; ++i) {
      const SamplerSituation &s = samplerlines::Situations()[i];
      // The count is settled before single lines are asked for, so the loop below uses only line
      // indexes that exist.
      ASSERT_EQ(lines.GetLineCount(c, s.id), static_cast<uint32_t>(s.lineCount)) << c << " " << s.name;
      for (int line = 0; line < s.lineCount; ++line)
        EXPECT_TRUE(lines.HasLipSyncData(lines.GetLineNumberOf(c, s.id, line))) << c << " " << s.name << " " << line;
    }
  EXPECT_EQ(lines.GetLineCount(3, 1103), 0u) << "the collection's situations are not the sampler's";
}

TEST_F(SamplerLinesProgram, PicksRunThroughEveryLineBeforeOneIsSaidAgain) {
  CharacterLines &lines = program_.shell()->GetCharacterLines();
  const SamplerLineRecord *record = samplerlines::FindRecord(4, 1020);
  ASSERT_NE(record, nullptr);
  std::set<int32_t> picked;
  // Attitude 16 keeps the extra line in every draw, so all three lines are open to be picked. They
  // may come in any order, and the set is compared for that reason; a repeated line would leave it
  // with fewer than three members.
  for (int i = 0; i < 3; ++i)
    picked.insert(lines.PickLine(4, 1020, 16));
  EXPECT_EQ(picked, (std::set<int32_t>{record->firstLine, record->firstLine + 1, record->firstLine + 2}));
  const int32_t again = lines.PickLine(4, 1020, 16);
  EXPECT_GE(again, record->firstLine);
  EXPECT_LT(again, record->firstLine + 3) << "all said: the marks are cleared and a line is picked again";
  // With no liking for chatter the extra (last) line is never picked.
  lines.ClearAllSaidLines();
  // Attitude -1 is below any draw from 0 up. Twenty picks go well past the two remaining lines, so
  // the rule is also tried after both have been said.
  for (int i = 0; i < 20; ++i)
    EXPECT_NE(lines.PickLine(4, 1020, -1), record->firstLine + 2);
}

namespace {
// Kept outside any object because Record is a plain function. The list outlives a test, so it has
// to be cleared before the reports of interest are collected.
std::vector<SituationReport> gReports;
void Record(const SituationReport &report, vokScript *client) {
  gReports.push_back(report);
  if (client)
    client->SetTicks(0);
}
} // namespace

TEST_F(SamplerLinesProgram, BackgammonReportsTheSamplersSituationsAndTheCharacterAnswersFromTheTable) {
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program_.RunUntilRoom(DemoShell::kBackgammon, 60);
  // The cast gives null for any other room class, so this shows that the shell made the sampler's
  // own Backgammon room.
  ASSERT_NE(dynamic_cast<SamplerBackgammonRoom *>(gCurrentShellRoom), nullptr);
  EXPECT_NE(DemoRoom::GetTutorial(), nullptr) << "the sample rooms' tutor overlay is made";
  ASSERT_NE(roomBack, nullptr);
  BackgammonGame &game = *roomBack->theGame;
  // Rolls whenever the game and the room's script both allow it, until the person has to move. The
  // limit of 5000 frames ends a game that gets stuck, and the assertion after the loop then
  // reports it.
  for (int frame = 0; frame < 5000 && !game.AwaitingHumanMove(); ++frame) {
    if (game.CanRoll() && roomBack->GetScript()->GetState() == 3)
      roomBack->RequestRoll();
    program_.RunFrames(1);
  }
  ASSERT_TRUE(game.AwaitingHumanMove()) << "past the opening roll";
  // Reports made during the opening roll are dropped. No frame runs while the sink is set, so the
  // two direct calls are the only source of the two reports expected.
  gReports.clear();
  BackgammonGame::SetCommentSink(Record);
  // On the person's turn the computer speaks of the person's doings.
  game.ReportComment(114, nullptr); // a double offered
  game.ReportComment(119, nullptr); // the person takes the game
  // The sink is taken out before the first assertion, since a failed ASSERT leaves the test and
  // would keep Record installed for later tests.
  BackgammonGame::SetCommentSink(nullptr);
  ASSERT_EQ(gReports.size(), 2u);
  EXPECT_EQ(gReports[0].situation, 1020) << "BACKGAMMON_OFFER_DOUBLE";
  EXPECT_EQ(gReports[1].situation, 1004) << "the opponent takes the game";
  EXPECT_EQ(gReports[1].alternative, 1053) << "GENERIC_GOOD_FOR_YOU";
  EXPECT_EQ(gReports[1].seat, 1);

  Player *computer = program_.shell()->GetSeatPlayer(1);
  ASSERT_NE(computer, nullptr);
  const int c = computer->GetCharacterId();
  // The test doesn't choose the computer's character, but it must be one of the three that have
  // records.
  ASSERT_TRUE(c == 3 || c == 4 || c == 9) << c;
  for (const SituationReport &r : gReports) {
    const SamplerLineRecord *record = samplerlines::FindRecord(c, r.situation);
    ASSERT_NE(record, nullptr);
    // Any line of the situation will do. For 1020, with its three lines, that is firstLine up to
    // firstLine + 2.
    const int32_t line = program_.shell()->PickLine(c, r.situation, 0);
    EXPECT_GE(line, record->firstLine);
    EXPECT_LT(line, record->firstLine + samplerlines::FindSituation(r.situation)->lineCount);
  }
}

TEST_F(SamplerLinesProgram, TheLineViewerListsTheSamplersSituationsAndMissesNone) {
  program_.shell()->NewRoom(kLineViewer);
  program_.RunUntilRoom(kLineViewer, 60);
  auto *viewer = dynamic_cast<SyncViewerRoom *>(gCurrentShellRoom);
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->GetSituationList(), nullptr);
  EXPECT_EQ(viewer->GetSituationList()->GetItemCount(), samplerlines::kSituationCount);
  std::set<std::string> listed;
  // The names go into a set, so the checks below don't depend on the order of the list.
  for (int i = 0; i < viewer->GetSituationList()->GetItemCount(); ++i)
    listed.insert(viewer->GetSituationList()->GetItemTextAt(i));
  EXPECT_TRUE(listed.count("BACKGAMMON_OFFER_DOUBLE"));
  EXPECT_TRUE(listed.count("HEARTS_YOU_PLAY_QUEEN"));
  EXPECT_EQ(viewer->GetReportList()->GetItemCount(), 0) << "no situation without lines";
  viewer->GetSituationList()->SetSelection(0, true);
  EXPECT_GT(viewer->GetInstanceList()->GetItemCount(), 0);
  program_.SavePicture("sampler-line-viewer");
}
