// The parts of the Double Cross table in Gamehall headless with the data set: the comment
// lines' priorities, the digit counters, the turn clock, the word lines, reports played out
// (blasts, mystery faces, slides at both ends of the speed setting) and the comment engine.
#include "doublecross/DblCrossBombRack.h"
#include "doublecross/DblCrossBonusTile.h"
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossGameProps.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossMysteryTile.h"
#include "doublecross/DblCrossPlayer.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossScore.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/menukeys.h"
#include "tests/testshell/png.h"
#include "voklib/vokshell.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <string>
#include <vector>

namespace {
// One call to AddComment: the kind sets the text's priority, and -1 stands for a text outside the
// report's step kinds, such as a refused move, which also gets through when the panel is quiet.
struct Said {
  int kind;
  const char *text;
};
// The texts in said go to a fresh panel in order, and line0 and line1 are what the two lines hold
// after the last of them. An empty string means the line is still blank.
struct CommentCase {
  const char *name;
  bool verbose;
  std::vector<Said> said;
  std::string line0, line1;
};

TEST(DblCrossComments, LinesKeepTheirStepsPrioritiesAndABombPinsTheTopLine) {
  // Read together, the cases fix the order of the kinds: DCS_REMOVE above DCS_WORD, DCS_WORD above
  // DCS_MYSTERY, DCS_MYSTERY above DCS_PLACE. An equal priority counts as high enough to take the
  // line, so with w1 then w2 the newer text ends on top and w1 moves down. The quiet case drops
  // the word but keeps the mystery text, so step kinds too can pass the quiet setting.
  const CommentCase cases[] = {
      {"equal priorities push down", true, {{DCS_WORD, "w1"}, {DCS_WORD, "w2"}}, "w2", "w1"},
      {"a lower one goes under", true, {{DCS_WORD, "word"}, {DCS_PLACE, "placed"}}, "word", "placed"},
      {"lower than both is dropped", true, {{DCS_WORD, "a"}, {DCS_MYSTERY, "b"}, {DCS_PLACE, "c"}}, "a", "b"},
      {"higher than the top pushes it down", true, {{DCS_PLACE, "p"}, {DCS_REMOVE, "gone"}}, "gone", "p"},
      {"a bomb pins line 0", true, {{DCS_COLOR_BOMB, "boom"}, {DCS_REMOVE, "r1"}, {DCS_WORD, "w"}}, "boom", "r1"},
      {"pinned: an equal one replaces line 1", true, {{DCS_BOMB_PLAYED, "bang"}, {DCS_WORD, "w"}, {DCS_WORD, "v"}},
       "bang", "v"},
      {"quiet: only critical texts", false, {{DCS_WORD, "word"}, {DCS_MYSTERY, "mystery"}, {-1, "refused"}},
       "refused", "mystery"},
      {"empty texts are dropped", true, {{DCS_WORD, ""}, {DCS_WORD, "w"}}, "w", ""},
  };
  // Every case gets its own panel, because the lines and the pin left by one case would change
  // where the next one's texts land.
  for (const CommentCase &c : cases) {
    DblCrossComments comments;
    comments.SetVerbose(c.verbose);
    for (const Said &s : c.said)
      comments.AddComment(s.kind, s.text);
    EXPECT_EQ(comments.Line(0), c.line0) << c.name;
    EXPECT_EQ(comments.Line(1), c.line1) << c.name;
    comments.Clear();
    EXPECT_FALSE(comments.IsPinned()) << c.name;
    comments.AddComment(-1, "next");
    EXPECT_EQ(comments.Line(0), "next") << c.name << ": a cleared panel starts on line 0";
  }
}

// Glyphs turns a value into cel numbers, left to right: cel 10 is the plus sign, 11 the minus
// sign, and 0 to 9 are the digits themselves. So 95 gives 10, 9, 5 and -4 gives 11, 4. Zero is
// written with a plus sign and still gets its digit.
TEST(DblCrossBonusTile, AValueIsAPlusOrMinusSignAndItsDigits) {
  const struct {
    int value;
    std::vector<int> cels;
  } cases[] = {{5, {10, 5}}, {15, {10, 1, 5}}, {95, {10, 9, 5}}, {-4, {11, 4}}, {0, {10, 0}}};
  for (const auto &c : cases) {
    // Glyphs writes into the caller's array and returns how many entries it used. Four are enough
    // here, since the longest case is a sign and two digits.
    int cels[4];
    const int n = DblCrossBonusTile::Glyphs(c.value, cels);
    EXPECT_EQ(std::vector<int>(cels, cels + n), c.cels) << c.value;
  }
}

// Runs the whole program in a sandbox and reaches the table through the global gDblCrossRoom,
// which is usable once Open has entered the room. Most tests hand a report they built themselves
// straight to the display. The server's state takes no part in that, so when such a report ends
// the table must go back to the server's scores.
class DoubleCrossTable : public ::testing::Test {
protected:
  // Open reads and writes the main player's settings, so someone has to be signed in before a test
  // body runs.
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }
  // An empty clock function takes away the fixed time one of the tests installs, so that it can't
  // carry over into the tests that run after it.
  void TearDown() override { compat::SetCalendarClock({}); }
  // Seat 0 the person, the others computers; the first turn is the person's.
  void Open(int players, int seconds = 0, int speed = 0, bool waitForDeal = true) {
    Shell *shell = program_.shell();
    uint8_t *block = shell->GetMainPlayerGameSettings(DblCrossRoom::kGameId);
    ASSERT_NE(block, nullptr);
    // The block is read, changed in one field and written back, so settings a test stored before
    // calling Open, such as directionalBombs, are still there when the game starts.
    DblCrossSettings s;
    s.Read(block);
    s.timeLimit = uint16_t(seconds);
    s.Write(block);
    // Speech is off from the start, so that no opponent's line holds up the beats of a report.
    // Tests about speech switch it on after Open returns.
    shell->GetMainPlayer()->GetSettings()->speechOn = 0;
    shell->GetMainPlayer()->GetSettings()->speed = uint8_t(speed);
    shell->StartGame(DblCrossRoom::kGameId, -1);
    program_.RunFrames(10);
    ASSERT_NE(gDblCrossRoom, nullptr);
    ASSERT_NE(gDblCrossRoom->GetDisplay(), nullptr) << "entering the room deals the table";
    ASSERT_NE(gDblCrossRoom->RackTile(0, 0), nullptr);
    // With two players, seats 2 and 3 are emptied here. This comes before NewGame below, so that
    // the game the test plays is dealt to the remaining seats and not to those the room opened
    // with.
    for (int seat = players; seat < 4; ++seat)
      if (Player *p = shell->GetSeatPlayer(seat); p && !shell->IsPlayerEmpty(seat))
        p->DeleteCharacter(), p->Reset(seat, kEmptySeat);
    // Entering the room has already dealt a table for its first set of seats; this deals again for
    // the seats that are left. The tiles exist at once but stay hidden until Start is pressed.
    gDblCrossRoom->NewGame(true);
    ASSERT_NE(gDblCrossRoom->RackTile(0, 0), nullptr);
    EXPECT_TRUE(gDblCrossRoom->RackTile(0, 0)->IsHidden()) << "the racks wait for Start's deal";
    gDblCrossRoom->ButtonPressed(DblCrossRoom::kStartButton);
    program_.RunFrames(2);
    EXPECT_FALSE(gDblCrossRoom->AcceptsTileInput()) << "the racks are being dealt";
    if (!waitForDeal)
      return;
    // The deal runs on beats, so its length in frames isn't fixed. The loop stops as soon as tiles
    // are accepted, and the two assertions after it catch a deal that takes more than 600 frames.
    for (int i = 0; i < 600 && !gDblCrossRoom->AcceptsTileInput(); ++i)
      program_.RunFrames(1);
    ASSERT_EQ(gDblCrossRoom->CurrentSeat(), 0);
    ASSERT_TRUE(gDblCrossRoom->AcceptsTileInput());
  }
  // This and the two accessors below dereference what the room holds, so they may be called only
  // after Open has entered it, and not between NewRoom and the next Open.
  DblCrossDisplay &Display() { return *gDblCrossRoom->GetDisplay(); }
  DblCrossRoomScript &Script() { return *gDblCrossRoom->GetRoomScript(); }
  // A reference to the server's live state. Tests that want a letter on the table alone copy it
  // into a DblCrossState of their own and pass the copy to SyncTable; those that change the server
  // write through GetState.
  const DblCrossState &State() { return *gDblCrossRoom->GetServer()->GetState(); }
  // Fills one step of a report. What the two values mean depends on the kind: for DCS_PLACE
  // value16 names the rack tile, for DCS_MYSTERY it is an index from kLadder in the server's value
  // table, for DCS_REMOVE value8 is the space that comes back, and for DCS_BOMB_PLAYED value8 is
  // the direction. For DCS_WORD, x, y and x2, y2 are the two ends of the word.
  static DblCrossStep Step(int kind, int x, int y, int player, int value16 = 0, int value8 = 0, int x2 = 0, int y2 = 0,
                           const char *text = "") {
    DblCrossStep st;
    st.kind = kind;
    st.x = x, st.y = y, st.x2 = x2, st.y2 = y2;
    st.player = int16_t(player);
    // Both values are narrowed: value16 must fit in a signed 16-bit number and value8 in 0 to 255.
    st.value16 = int16_t(value16);
    st.value8 = uint8_t(value8);
    // The text goes into a fixed buffer inside the step; snprintf cuts a longer one and still ends
    // it with a zero.
    std::snprintf(st.text, sizeof st.text, "%s", text);
    return st;
  }
  // Encodes the steps as the byte stream the display plays back. The bytes are copied into the
  // report, because the stream they are built in is gone when this returns.
  static DblCrossPlayReport ReportOf(const std::vector<DblCrossStep> &steps, int crossLength = 0) {
    DblCrossReport stream;
    for (const DblCrossStep &st : steps)
      stream.AddStep(st);
    // The stream is closed before its length is read, so the length and the copied bytes describe
    // the finished stream.
    stream.End();
    DblCrossPlayReport r;
    r.length = uint16_t(stream.GetLength());
    r.crossLength = uint16_t(crossLength);
    r.steps.assign(stream.Bytes(), stream.Bytes() + stream.GetLength());
    return r;
  }
  // Steps the program until the report is over and returns the frames it took. A result below the
  // limit proves that the report ended by itself, which is why tests compare it with 60 * 60; a
  // result equal to the limit normally means it was still playing.
  int RunReport(int limit = 60 * 60) {
    int frames = 0;
    while (gDblCrossRoom->IsReportShowing() && frames < limit) {
      program_.RunFrames(1);
      ++frames;
    }
    return frames;
  }
  // Compares the scores shown on the panels with the server's, for the seats in the game only.
  // Called after a report, it tells whether points counted during the playback were replaced by
  // the server's figures.
  bool ScoresMatchTheServer() {
    for (int seat = 0; seat < State().numPlayers; ++seat)
      if (gDblCrossRoom->ShownScore(seat) != State().score[seat])
        return false;
    return true;
  }
  GamehallSandbox program_;
};

// The digits are centred on x 63 and stand 15 apart, with index 0 for the units. One digit stands
// at 63, two at 70 and 55, three at 78, 63 and 48. The order of the values matters: 99 comes after
// 105, so the hundreds digit used before has to be hidden again.
TEST_F(DoubleCrossTable, DigitsSitWhereTheCounterPutsThemAndAShorterValueHidesTheRest) {
  Open(2);
  DblCrossScore score(int16_t(-1));
  score.SetOrigin(0, 0);
  const struct {
    int value;
    std::vector<int> x; // units first
  } cases[] = {{7, {63}}, {10, {70, 55}}, {123, {78, 63, 48}}, {105, {78, 63, 48}}, {99, {70, 55}}};
  for (const auto &c : cases) {
    score.SetValue(c.value);
    score.Show();
    // All four digit views are looked at, not just the ones in use. A view that was never made
    // counts as hidden, so both ways of not showing a digit pass.
    for (int i = 0; i < 4; ++i) {
      vokView *digit = score.Digit(i);
      const bool shown = i < int(c.x.size());
      ASSERT_EQ(digit && !digit->IsHidden(), shown) << c.value << " digit " << i;
      if (shown) {
        EXPECT_EQ(digit->GetX(), c.x[i]) << c.value << " digit " << i;
        EXPECT_EQ(digit->GetY(), 111);
      }
    }
  }
  // The server's end-of-game penalties can end below 0: a minus sign left of the digits.
  const struct {
    int value;
    int units, minus;
  } negative[] = {{-3, 70, 55}, {-12, 78, 48}};
  for (const auto &c : negative) {
    // SetRecordedValue takes the number as it is, below 0 too, while AddPoints stops at 0. The
    // minus sign takes the place of one more digit: -3 is laid out like a two-digit number, units
    // at 70 and sign at 55, and -12 like a three-digit one, units at 78 and sign at 48.
    score.SetRecordedValue(c.value);
    score.Show();
    ASSERT_NE(score.Digit(4), nullptr);
    EXPECT_FALSE(score.Digit(4)->IsHidden()) << c.value;
    EXPECT_EQ(score.Digit(4)->GetCel(), DblCrossScore::kMinusCel);
    EXPECT_EQ(score.Digit(4)->GetX(), c.minus) << c.value;
    EXPECT_EQ(score.Digit(0)->GetX(), c.units) << c.value;
  }
  // The same score object goes from -12 to 4, so the sign view that is already there must be
  // hidden again.
  score.SetValue(4);
  score.Show();
  EXPECT_TRUE(score.Digit(4)->IsHidden());
  // 4 less 10 would be -6; points added in play stop at 0.
  score.AddPoints(-10);
  EXPECT_EQ(score.GetValue(), 0) << "never below 0";
  // The flag chooses the pair, 1010 and 1011 when true, 1012 and 1013 when false. The sign of the
  // points chooses within it, a loss giving the higher number. Zero falls on the side of the
  // gains.
  EXPECT_EQ(DblCrossScore::SoundOf(-10, true), 1011);
  EXPECT_EQ(DblCrossScore::SoundOf(-10, false), 1013);
  EXPECT_EQ(DblCrossScore::SoundOf(0, true), 1010);
  EXPECT_EQ(DblCrossScore::SoundOf(3, false), 1012);
}

// A second is 60 ticks, so 30 seconds are 1800 ticks and the warning at 600 comes with 10 seconds
// left. The timer is driven by hand here; no frames are run after Open.
TEST_F(DoubleCrossTable, AThirtySecondClockWarnsAtSixHundredTicksShowingTen) {
  Open(2, 30);
  DblCrossTimer *timer = Display().Timer();
  ASSERT_NE(timer, nullptr);
  // Start fills the clock but leaves it standing. Run has to follow before Tick is expected to
  // count.
  timer->Start(0);
  EXPECT_EQ(timer->GetTicks(), 1800);
  EXPECT_FALSE(timer->IsActive()) << "stopped with time left until it runs";
  timer->Run();
  // Stops one tick short of the limit, so that the next single Tick is the one that must raise the
  // warning: none at 601, warned at 600.
  while (timer->GetTicks() > 601)
    timer->Tick();
  EXPECT_FALSE(timer->Warned());
  timer->Tick();
  EXPECT_TRUE(timer->Warned());
  EXPECT_EQ(timer->ShownSeconds(), 10);
  // Taking away more than is left ends at 0 and not below, and the clock stays active, so time
  // given back afterwards counts at once.
  timer->AdjustTicks(-5000);
  EXPECT_EQ(timer->GetTicks(), 0);
  EXPECT_TRUE(timer->IsActive());
  // Shown seconds are rounded up: 61 ticks show 2, while 600 ticks show exactly 10.
  timer->AdjustTicks(61);
  EXPECT_EQ(timer->ShownSeconds(), 2);
}

TEST_F(DoubleCrossTable, AHeldTileShowsTheWordItWouldJoin) {
  Open(2);
  const DblCrossState &s = State();
  // Looks for the first cell, row by row, where the rules accept a letter. The deal differs from
  // game to game, so no fixed cell would do.
  int cx = -1, cy = -1;
  for (int y = 0; y < 15 && cx < 0; ++y)
    for (int x = 0; x < 15 && cx < 0; ++x)
      if (DblCrossBoard::CanPlaceLetter(s, x, y))
        cx = x, cy = y;
  ASSERT_GE(cx, 0);
  // Counts the cells of the word across and of the word down separately. A run from 2 to 4 adds 3,
  // and when both directions have a word the cell under the tile is counted twice, as
  // WordLineCount counts it too.
  int expected = 0;
  for (int across = 0; across < 2; ++across) {
    int first, last;
    if (DblCrossBoard::WordLine(s, cx, cy, across == 1, &first, &last))
      expected += last - first + 1;
  }
  // The position is in screen pixels. Five pixels past the cell's corner lie well inside it, so
  // the point can't fall to a neighbour by rounding.
  Display().Board().ShowWordLines(s, DblCrossBoard::CellX(cx) + 5, DblCrossBoard::CellY(cy) + 5);
  // A letter must join something already on the board, so the shortest possible run is the held
  // cell and one neighbour. This keeps the comparison below from passing with 0 on both sides.
  EXPECT_GE(expected, 2);
  EXPECT_EQ(Display().Board().WordLineCount(), expected);
  // Asking again for a point off the board must also take away the markers the call before put
  // there.
  Display().Board().ShowWordLines(s, 5, 5);
  EXPECT_EQ(Display().Board().WordLineCount(), 0) << "off the board";
}

TEST_F(DoubleCrossTable, ABlastAndAMysteryArePlayedOutThenTheTableShowsTheServersScores) {
  Open(2);
  DblCrossServer *server = gDblCrossRoom->GetServer();
  // The mystery step below carries index 3, and the display looks up its outcome at that place of
  // the server's table. The entry has to be set before the report is handed over.
  server->valueTable.values[DblCrossValueTable::kLadder + 3] = 200; // the mystery is a doubler
  DblCrossState s = State();
  int mx = -1;
  // Any free cell of row 1 lies in the path of a blast that starts in the corner at 0, 0 and
  // sweeps the whole board.
  for (int x = 1; x < 15 && mx < 0; ++x)
    if (s.Cell(x, 1) == 0)
      mx = x;
  ASSERT_GE(mx, 0);
  // A cell's byte holds the seat from bit 5 up and the letter's number, with A as 1, in the low
  // bits: 0 << 5 | 7 is seat 0's G. Bit 0x80 marks stable letters and is left out here. The letter
  // is put into the copy only, so the server knows nothing of it.
  s.SetCell(mx, 1, uint8_t(0 << 5 | 7)); // seat 0's unstable letter in the blast's way
  Display().SyncTable(s);
  DblCrossTileDisp *victim = Display().Board().Tile(mx, 1);
  ASSERT_NE(victim, nullptr);
  bool marked = false;
  // Two steps in a row, so the test also covers the change from the blast to the mystery's face
  // within one report. The texts reach the comment panel as their steps are played.
  const DblCrossPlayReport report =
      ReportOf({Step(DCS_COLOR_BOMB, 0, 0, 0, 0, 1, 0, 0, "Colored bomb!"), Step(DCS_MYSTERY, 7, 3, 0, 3, 0, 0, 0, "Doubler")});
  Display().OnPlayReport(report);
  ASSERT_TRUE(gDblCrossRoom->IsReportShowing());
  EXPECT_FALSE(gDblCrossRoom->AcceptsTileInput()) << "the gate is closed while it plays";
  // lastAlpha starts at -1, which no face can have, so the first alpha seen counts as a step of
  // the fade too.
  int maxAlpha = -1, fadeSteps = 0, lastAlpha = -1;
  bool sawMystery = false, snapped = false, sawDoubler = false;
  for (int i = 0; i < 60 * 60 && gDblCrossRoom->IsReportShowing(); ++i) {
    program_.RunFrames(1);
    // The blast shows 2k + 1 views on beat k, so 17 are reached on the eighth beat, when the front
    // is about half way across. The picture is taken once, at that moment.
    if (Script().BlastViewCount() >= 17 && !snapped) {
      snapped = true;
      gApplication->GetWindow()->RedrawAll();
      SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("doublecross-blast"));
    }
    sawDoubler = sawDoubler || Display().DoublerShown();
    // The kept pointer is compared with the board before it is used, and only while the report
    // runs, because the table makes its tiles anew when the report ends.
    marked = marked || (gDblCrossRoom->IsReportShowing() && Display().Board().Tile(mx, 1) == victim && victim->HasBlastMark());
    if (DblCrossMysteryTile *m = Script().MysteryView()) {
      sawMystery = true;
      EXPECT_EQ(m->GetMysteryView(), DblCrossMysteryTile::kDoublerFace);
      if (m->GetMysteryAlpha() != lastAlpha)
        ++fadeSteps, lastAlpha = m->GetMysteryAlpha();
      maxAlpha = std::max(maxAlpha, int(m->GetMysteryAlpha()));
    }
  }
  EXPECT_FALSE(gDblCrossRoom->IsReportShowing());
  // 23 views mean that the front got at least eleven cells from the corner. The full sweep reaches
  // 29, so this bound leaves some room.
  EXPECT_GE(Script().MaxBlastViews(), 3 + 2 * 10) << "the blast spreads from the corner";
  EXPECT_EQ(Script().BlastViewCount(), 0) << "and is gone at the end";
  EXPECT_TRUE(sawMystery);
  EXPECT_EQ(maxAlpha, 255);
  EXPECT_GE(fadeSteps, 5) << "the face fades in";
  EXPECT_TRUE(sawDoubler) << "the doubler's marker";
  EXPECT_TRUE(marked) << "the sweep marks the bomb colour's unstable letters";
  EXPECT_EQ(Script().MysteryView(), nullptr);
  EXPECT_EQ(Display().CommentLine(0), "Colored bomb!") << "the bomb pins the top line";
  EXPECT_EQ(Display().CommentLine(1), "Doubler");
  EXPECT_TRUE(ScoresMatchTheServer());
  EXPECT_TRUE(gDblCrossRoom->AcceptsTileInput()) << "the person's turn goes on";
}

TEST_F(DoubleCrossTable, AComputersTileSlidesInFifteenStepsAtTheFastestAndThirtyFiveAtTheSlowest) {
  // One test covers both ends of the setting, so each pass has to leave the room at its end before
  // Open can start the game again.
  for (int speed : {0, 10}) {
    Open(2, 0, speed);
    const DblCrossState &s = State();
    int slot = 0;
    while (slot < 6 && !gDblCrossRoom->RackTile(1, slot))
      ++slot;
    ASSERT_LT(slot, 6);
    int cx = -1, cy = -1;
    for (int y = 0; y < 15 && cx < 0; ++y)
      for (int x = 0; x < 15 && cx < 0; ++x)
        if (DblCrossBoard::CanPlaceLetter(s, x, y))
          cx = x, cy = y;
    ASSERT_GE(cx, 0);
    // The tile is remembered by its address. It must be the same object that leaves the rack and
    // later stands on the board, so the loop below waits for this pointer and not just for some
    // tile on the cell.
    DblCrossTileDisp *tile = gDblCrossRoom->RackTile(1, slot);
    // The report is played as if the computer in seat 1 were to move, although the server still
    // has the person's turn open.
    Display().SetCurrentSeat(1);
    Display().OnPlayReport(ReportOf({Step(DCS_PLACE, cx, cy, 1, slot, 0, 0, 0, "placed")}));
    int frames = 0;
    while (frames < 600 && Display().Board().Tile(cx, cy) != tile) {
      program_.RunFrames(1);
      ++frames;
    }
    const int steps = speed == 0 ? 15 : 35;
    EXPECT_EQ(Script().LastSlideSteps(), steps) << "speed " << speed;
    // At two ticks a step, 15 steps need at least 30 frames and 35 steps at least 70. The count
    // also includes what happens before the slide starts, so it is a lower bound.
    EXPECT_GE(frames, 2 * steps) << "two ticks a step";
    EXPECT_EQ(tile->HomeX(), DblCrossBoard::CellX(cx));
    EXPECT_EQ(tile->HomeY(), DblCrossBoard::CellY(cy));
    RunReport();
    EXPECT_TRUE(ScoresMatchTheServer());
    // Leaves the room, and the frames after it let the change go through before the next Open.
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// ChooseReportSituation picks the remark for a report, and ChooseSituation the one for a general
// occasion. Both return a situation number, with -1 for silence, and store the seat that speaks in
// talker, with -1 when no seat is named. Both judge by the table as shown, so scores, tiles and
// the seat to move are set on the display first.
TEST_F(DoubleCrossTable, TheCommentEngineChoosesTheRemarkAndWhoMakesIt) {
  Open(3);
  DblCrossDisplay &d = Display();
  // -2 is no seat and not the "nobody" answer either, so a call that leaves talker untouched shows
  // up in the comparison.
  int16_t talker = -2;
  // Runs from x 3 to x 9 on row 7, which is seven letters.
  const DblCrossPlayReport word7 = ReportOf({Step(DCS_WORD, 3, 7, 1, 0, 0, 9, 7)});
  d.SetCurrentSeat(1);
  EXPECT_EQ(d.ChooseReportSituation(word7, &talker), -1) << "speech off: nothing is chosen";
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 1;
  // Seats 1 and 2 with letters to lose: two of seat 2's, one of seat 1's on row 13.
  DblCrossState s = State();
  int placed = 0;
  int cells[3][2];
  // The owner goes into the high bits of each cell: seat 2's E is 2 << 5 | 5, or 69, and seat 1's
  // is 37. Seat 2 gets two letters and seat 1 one, so that one of them clearly loses more.
  const int owners[3] = {2, 2, 1};
  for (int x = 0; x < 15 && placed < 3; ++x)
    if (s.Cell(x, 13) == 0) {
      s.SetCell(x, 13, uint8_t((owners[placed] << 5) | 5));
      cells[placed][0] = x, cells[placed][1] = 13;
      ++placed;
    }
  ASSERT_EQ(placed, 3);
  // The DCS_REMOVE steps below name the mover as their player, not the letter's owner. Whose tile
  // goes can therefore be told only from the tiles the table shows, which this puts in place.
  d.SyncTable(s);
  DblCrossServer *server = gDblCrossRoom->GetServer();
  server->valueTable.values[DblCrossValueTable::kLadder + 5] = 30044; // a coloured bomb's space
  // Each case is a mover, the report and the scores shown before it, with the situation and the
  // talker to expect. In the tail of a person's bomb two of seat 2's letters go and one of seat
  // 1's, so seat 2 answers, although seat 1 is the lower seat number.
  const struct {
    const char *name;
    int mover;
    std::vector<DblCrossStep> steps;
    // Scores by seat, before the points of the report. In the case about passing 100, seat 1 shows
    // 90 and the step brings 15, which makes 105, while seat 0 stands at 140.
    int scores[3];
    int situation, talker;
  } cases[] = {
      {"a computer's word of seven", 1, {Step(DCS_WORD, 3, 7, 1, 0, 0, 9, 7)}, {0, 0, 0}, 3060, 1},
      {"a person's play of 51 points", 0, {Step(DCS_STABILIZE, 3, 7, 0, 0, 51)}, {0, 0, 0}, 3069, -1},
      {"a computer past 100, nobody far ahead", 1, {Step(DCS_STABILIZE, 3, 7, 1, 0, 15)}, {140, 90, 0}, 1063, 1},
      {"a person's bomb: the seat that lost most answers", 0,
       {Step(DCS_BOMB_PLAYED, 5, 13, 0, 0, 1), Step(DCS_REMOVE, cells[0][0], 13, 0),
        Step(DCS_REMOVE, cells[1][0], 13, 0), Step(DCS_REMOVE, cells[2][0], 13, 0)},
       {0, 0, 0}, 3073, 2},
      {"a mystery coloured bomb is a coloured bomb", 1,
       {Step(DCS_MYSTERY, 0, 14, 1, 5, 1), Step(DCS_REMOVE, cells[0][0], 13, 1)}, {0, 0, 0}, 3061, 1},
      // The scan of a bomb's tail sets the talker (the computer whose tile went first), and it
      // stands when a long word in the tail is the remark.
      {"a person's bomb, then a long word: the first loser answers", 0,
       {Step(DCS_COLOR_BOMB, 0, 0, 1, 0, 1), Step(DCS_REMOVE, cells[2][0], 13, 0), Step(DCS_WORD, 3, 7, 0, 0, 0, 9, 7)},
       {0, 0, 0}, 3071, 1},
  };
  for (const auto &c : cases) {
    for (int seat = 0; seat < 3; ++seat)
      d.Player(seat).Score().SetValue(c.scores[seat]);
    d.SetCurrentSeat(c.mover);
    // Put back to the impossible value before each call, so the talker of the case before can't
    // pass for this one's.
    talker = -2;
    EXPECT_EQ(d.ChooseReportSituation(ReportOf(c.steps), &talker), c.situation) << c.name;
    EXPECT_EQ(talker, c.talker) << c.name;
  }
  // A word of six letters is never a long word.
  for (int i = 0; i < 20; ++i)
    EXPECT_NE(d.ChooseReportSituation(ReportOf({Step(DCS_WORD, 3, 7, 1, 0, 0, 8, 7)}), &talker), 3060);

  // Remarks that don't come from a report. With a result the talker depends on the scores and not
  // on who moved last: at 10, 30, 5 seat 1 leads alone and speaks, and at 30, 30, 5 it is still
  // seat 1, since seat 0 is the person.
  const struct {
    uint8_t kinds;
    int mover;
    int scores[3];
    int situation, talker, humanWinner;
  } general[] = {
      {DCT_GAME_RESULT, 0, {10, 30, 5}, 1091, 1, -1},  // a computer leads alone and says so
      {DCT_GAME_RESULT, 0, {30, 30, 5}, 1126, 1, -1},  // tied at the top: the tied computer
      {DCT_GAME_RESULT, 1, {40, 10, 10}, 1167, -1, 0}, // the person won
      {DCT_LUCK, 0, {0, 0, 0}, 1037, -1, -1},
      {DCT_LUCK, 2, {0, 0, 0}, 1012, 2, -1},
      {DCT_WAITING, 0, {0, 0, 0}, 1178, -1, -1},
      {DCT_SILENT, 1, {0, 0, 0}, -1, -1, -1},
  };
  for (const auto &g : general) {
    for (int seat = 0; seat < 3; ++seat)
      d.Player(seat).Score().SetValue(g.scores[seat]);
    d.SetCurrentSeat(g.mover);
    EXPECT_EQ(d.ChooseSituation(g.kinds, 0, &talker), g.situation) << int(g.kinds) << " " << g.mover;
    EXPECT_EQ(talker, g.talker) << int(g.kinds) << " " << g.mover;
    // The winner is looked at only after a result; the other rows carry -1 just to fill the field.
    if (g.kinds == DCT_GAME_RESULT) {
      EXPECT_EQ(d.HumanWinner(), g.humanWinner);
    }
  }
}

// The two parts of the penalty follow different rules. The rack's letters take a score down to 0
// at most, the letters on the board then cost a point each and may go below. Seat 1 goes from 2 to
// 0 and then by three letters to -3.
TEST_F(DoubleCrossTable, PenaltiesCountOffTheRackThenTheBoardLettersAsTheServerCountsThem) {
  Open(2);
  DblCrossServer *server = gDblCrossRoom->GetServer();
  // A reference without const: the scores and letters are changed in the server itself, because
  // the end of the game is counted from them.
  DblCrossState &s = *server->GetState();
  s.score[0] = 30;
  s.score[1] = 2;
  int placed = 0;
  // Cells with a special space are passed over as well as taken ones, so that just three plain
  // letters are added. 1 << 5 | 3 is seat 1's C, without the stable bit.
  for (int x = 0; x < 15 && placed < 3; ++x)
    if (s.Cell(x, 13) == 0 && FindSpecial(s, x, 13) < 0)
      s.SetCell(x, 13, uint8_t((1 << 5) | 3)), ++placed; // seat 1's unstable letters
  ASSERT_EQ(placed, 3);
  Display().SyncTable(s);
  const int rack1 = s.RackCount(1);
  // With an empty rack there would be nothing to take seat 1 from 2 to 0, and the check for a
  // shown zero would lose its ground.
  ASSERT_GT(rack1, 0);
  program_.shell()->GetMainPlayer()->GetSettings()->speed = 10; // beats of f x 4 = 20 ticks
  gDblCrossRoom->GetClient()->EndGame();
  bool sawZero = false;
  // Each seat's panel flashes while its penalties count (the display's current seat is it),
  // switching every 60 ticks.
  std::vector<int> flashing[2];
  for (int i = 0; i < 60 * 120 && !gDblCrossRoom->IsFinished(); ++i) {
    program_.RunFrames(1);
    // The zero is a passing value between the two parts of the count, so it has to be caught frame
    // by frame while the report still runs.
    sawZero = sawZero || (gDblCrossRoom->IsReportShowing() && gDblCrossRoom->ShownScore(1) == 0);
    const int seat = Display().CurrentSeat();
    if (gDblCrossRoom->IsReportShowing() && seat >= 0 && seat < 2) {
      // Only changes of the cel are stored, so a list of two or more entries means that the panel
      // switched faces at least once during that seat's count.
      const int cel = Display().Player(seat).Panel()->GetCel();
      if (flashing[seat].empty() || flashing[seat].back() != cel)
        flashing[seat].push_back(cel);
    }
  }
  ASSERT_TRUE(gDblCrossRoom->IsFinished());
  EXPECT_FALSE(program_.shell()->IsShellSoundPlaying(1022)) << "no sound of its own at the end";
  for (int seat = 0; seat < 2; ++seat)
    EXPECT_GE(flashing[seat].size(), 2u) << "seat " << seat << "'s panel flashes during its penalties";
  EXPECT_TRUE(sawZero) << "the rack took seat 1 to 0 first";
  EXPECT_EQ(State().score[1], -3) << "then a point for each letter on the board";
  EXPECT_TRUE(ScoresMatchTheServer());
  ASSERT_NE(Display().Player(1).Score().Digit(4), nullptr);
  EXPECT_FALSE(Display().Player(1).Score().Digit(4)->IsHidden()) << "shown with its minus sign";
  EXPECT_NE(gDblCrossRoom->GetFinalScores(), nullptr);
}

// Opens without waiting, since the deal itself is what is watched.
TEST_F(DoubleCrossTable, StartDealsTheRacksSeatAfterSeatThenOpensTheFirstTurn) {
  Open(3, 0, 0, false);
  // Slot 0 speaks for the whole rack of a seat. A missing tile counts as not shown, the same as a
  // hidden one.
  auto shown = [&](int seat) {
    DblCrossTileDisp *t = gDblCrossRoom->RackTile(seat, 0);
    return t && !t->IsHidden();
  };
  int firstShown[3] = {-1, -1, -1};
  // Each seat's first sight is noted before the frame is run, so the index is the number of frames
  // already passed. Later frames leave it alone, as the entry is then no longer -1.
  for (int i = 0; i < 600 && !gDblCrossRoom->AcceptsTileInput(); ++i) {
    for (int seat = 0; seat < 3; ++seat)
      if (shown(seat) && firstShown[seat] < 0)
        firstShown[seat] = i;
    program_.RunFrames(1);
  }
  EXPECT_GE(firstShown[0], 0);
  EXPECT_GT(firstShown[1], firstShown[0]) << "seat after seat";
  EXPECT_GT(firstShown[2], firstShown[1]);
  EXPECT_TRUE(gDblCrossRoom->AcceptsTileInput()) << "the person's turn opens after the deal";
  // The counter on the table goes down with the deal, and at the end it must agree with the number
  // of letters left in the server's bag.
  EXPECT_EQ(Display().GameProps()->GetTilesLeft(), State().bagCount);
}

TEST_F(DoubleCrossTable, APausedTableHoldsTheReportWhereItIsUntilResumed) {
  Open(2);
  Display().OnPlayReport(ReportOf({Step(DCS_COLOR_BOMB, 0, 0, 0, 0, 1, 0, 0, "Colored bomb!")}));
  // Waits until the blast is really under way: five views are its second beat, and many more would
  // follow. Pausing earlier could hide a report that simply hadn't begun to move.
  for (int i = 0; i < 600 && Script().BlastViewCount() < 5; ++i)
    program_.RunFrames(1);
  ASSERT_GE(Script().BlastViewCount(), 5);
  gDblCrossRoom->TogglePause();
  ASSERT_TRUE(gDblCrossRoom->IsPaused());
  const int views = Script().BlastViewCount();
  // 300 frames are several seconds, long enough for the blast to move on many times if its beats
  // still ran.
  program_.RunFrames(300);
  EXPECT_EQ(Script().BlastViewCount(), views) << "no beat while paused";
  EXPECT_TRUE(gDblCrossRoom->IsReportShowing());
  gDblCrossRoom->TogglePause();
  // The rest of the report must play to its end after the pause; a result at the limit would mean
  // that it stayed stuck.
  EXPECT_LT(RunReport(), 60 * 60);
  EXPECT_FALSE(gDblCrossRoom->IsReportShowing());
  EXPECT_TRUE(ScoresMatchTheServer());
}

TEST_F(DoubleCrossTable, ALetterDrawnAtTheTurnChangeComesOntoTheRackBeforeTheNextTurnOpens) {
  Open(2);
  int slot = 0;
  while (slot < 6 && !gDblCrossRoom->RackTile(0, slot))
    ++slot;
  int cx = -1, cy = -1;
  for (int y = 0; y < 15 && cx < 0; ++y)
    for (int x = 0; x < 15 && cx < 0; ++x)
      if (DblCrossBoard::CanPlaceLetter(State(), x, y))
        cx = x, cy = y;
  ASSERT_GE(cx, 0);
  // The tile goes through the same drop as a person's move, so the server takes the letter and the
  // slot is left empty on both sides.
  Display().DropTile(gDblCrossRoom->RackTile(0, slot), DblCrossBoard::CellX(cx) + 5, DblCrossBoard::CellY(cy) + 5);
  RunReport();
  // Some letters end the turn by themselves, depending on the deal. The slot would then be
  // refilled before the test could look at it, so such a game is left out and not counted as a
  // failure.
  if (!gDblCrossRoom->AcceptsTileInput())
    GTEST_SKIP() << "the letter ended the turn";
  ASSERT_EQ(gDblCrossRoom->RackTile(0, slot), nullptr) << "the slot is empty until the draw";
  gDblCrossRoom->ButtonPressed(DblCrossRoom::kPassButton);
  // The kept letters move right; the drawn one comes in at slot 0 on its own beat, and the
  // next turn opens after it.
  bool sawHidden = false, shownWhileDealing = false;
  // The loop must not stop on the first frame without a report, since the pass may need some
  // frames to start one. It ends when the hidden letter has been seen and the report is over.
  for (int i = 0; i < 600 && !(sawHidden && !gDblCrossRoom->IsReportShowing()); ++i) {
    program_.RunFrames(1);
    DblCrossTileDisp *drawn = gDblCrossRoom->RackTile(0, 0);
    sawHidden = sawHidden || (drawn && drawn->IsHidden());
    // Counts only if the letter was hidden before and the report is still running, which proves
    // the order: drawn, waiting, shown, and only then the next turn.
    shownWhileDealing = shownWhileDealing || (sawHidden && drawn && !drawn->IsHidden() && gDblCrossRoom->IsReportShowing());
  }
  EXPECT_TRUE(sawHidden) << "the drawn letter waits for its beat";
  EXPECT_TRUE(shownWhileDealing) << "and comes in before the turn opens";
  EXPECT_EQ(gDblCrossRoom->CurrentSeat(), 1);
  ASSERT_NE(gDblCrossRoom->RackTile(0, 0), nullptr);
  EXPECT_FALSE(gDblCrossRoom->RackTile(0, 0)->IsHidden());
}

// A report names the tile played by its place among the rack's tiles. With the computer's
// first slot emptied every tile it plays lies one slot further on than that place: each
// must leave the rack for its cell, so that every letter the table shows on the board is the
// server's letter there, and the word it makes is whole, with no report in the trace.
TEST_F(DoubleCrossTable, AComputersWordFromARackWithAGapIsLaidWholeAsItIsScored) {
  compat::SetCalendarClock([] { return int64_t{1767000012}; }); // the server's seed: one game every run
  Open(2);
  // The answers are queued before the game goes on, because a question during the loop below would
  // otherwise find nobody to answer it.
  compat::ScriptMessageBoxAnswers(std::vector<int>(50, IDNO)); // everyone passed: play on
  DblCrossServer *server = gDblCrossRoom->GetServer();
  int placed = 0;
  for (int turn = 0; turn < 20 && placed < 3 && !gDblCrossRoom->IsFinished(); ++turn) {
    ASSERT_TRUE(gDblCrossRoom->AcceptsTileInput()) << "turn " << turn;
    // The gap is made again each turn, as a refill closes it. '-' is an empty slot in the server's
    // record, and the sync after it gives the table the same gap.
    server->GetState()->rack[1][0] = '-';
    Display().SyncTable(State());
    gDblCrossRoom->ButtonPressed(DblCrossRoom::kPassButton);
    int lastKind = -1;
    for (int i = 0; i < 60 * 300 && !gDblCrossRoom->AcceptsTileInput() && !gDblCrossRoom->IsFinished(); ++i) {
      program_.RunFrames(1);
      const int kind = Script().StepKind();
      // A tile counts when the script leaves a placing step during seat 1's play, found by
      // comparing this frame's step kind with the last one. The comparison yields 0 or 1 and is
      // added directly.
      placed += lastKind == DCS_PLACE && kind != DCS_PLACE && Display().CurrentSeat() == 1;
      lastKind = kind;
      // The server may be a play ahead, or have blown a letter away: only the cells where
      // both show a letter are compared.
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
          const DblCrossTileDisp *t = Display().Board().Tile(x, y);
          // Kind 0 is a plain letter tile; spaces and bombs on the board have other kinds and no
          // letter to compare.
          if (t && t->GetKind() == 0 && State().IsLetter(x, y)) {
            ASSERT_EQ(t->GetLetter(), State().Letter(x, y)) << x << "," << y << " after placing " << placed;
          }
        }
    }
  }
  EXPECT_GE(placed, 3) << "the computer laid tiles from behind the gap";
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
}

// Directional bombs put a bomb rack beside every seat's letters, held or empty.
TEST_F(DoubleCrossTable, TheBombRacksBackgroundLiesUnderItsSlotsWhileDirectionalBombsAreInPlay) {
  // Runs once with the setting on and once off, since the background must also stay away when no
  // bombs can be held. The setting is written before Open, which keeps it and starts the game with
  // it.
  for (bool bombs : {true, false}) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(DblCrossRoom::kGameId);
    DblCrossSettings settings;
    settings.Read(block);
    settings.directionalBombs = bombs ? 1 : 0;
    settings.Write(block);
    Open(2);
    const int n = State().numPlayers;
    for (int seat = 0; seat < n; ++seat) {
      DblCrossPlayer &player = Display().Player(seat);
      ASSERT_EQ(player.BombRack().Count(), 0);
      const vokView *back = player.BombRackBack();
      // A background that was never made and one that is hidden both count as not shown.
      EXPECT_EQ(back && !back->IsHidden(), bombs) << seat;
      if (!bombs || !back)
        continue;
      EXPECT_EQ(back->GetView(), DblCrossPlayer::kBombRackBackView);
      // Colours count from 1 and cels from 0.
      EXPECT_EQ(back->GetCel(), player.GetColour() - 1) << seat;
      // Both backgrounds stand at their rack's place, its first slot.
      EXPECT_EQ(back->GetLeft(), DblCrossBombRack::SlotX(seat, n)) << seat;
      EXPECT_EQ(back->GetTop(), DblCrossBombRack::SlotY(seat, n, 0)) << seat;
      ASSERT_NE(player.RackBack(), nullptr);
      EXPECT_EQ(player.RackBack()->GetLeft(), DblCrossRack::SlotX(seat, n, 0, true)) << seat;
      EXPECT_EQ(player.RackBack()->GetTop(), DblCrossRack::SlotY(seat, n, 0)) << seat;
      // The background has to reach down to the end of the second slot, whose tile is 24 pixels
      // high.
      EXPECT_GE(back->GetTop() + back->GetHeight(), DblCrossBombRack::SlotY(seat, n, 1) + 24) << "both slots";
    }
    if (bombs) {
      gApplication->GetWindow()->RedrawAll();
      SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("doublecross-bomb-racks"));
    }
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// Both passes play the same step; only the bombs already held differ. With an empty rack the bomb
// comes to rest in slot 0, with two bombs there is no slot left, and the points are counted either
// way.
TEST_F(DoubleCrossTable, AWonBombSlidesToAFreeBombSlotAndVanishesWhenBothAreTaken) {
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(DblCrossRoom::kGameId);
  DblCrossSettings settings;
  settings.Read(block);
  settings.directionalBombs = 1;
  settings.Write(block);
  Open(2);
  DblCrossBombRack &bombs = Display().Player(0).BombRack();
  ASSERT_EQ(bombs.Count(), 0);
  const int n = State().numPlayers;
  for (int held : {0, 2}) {
    // The held bombs are put into a copy and shown on the table; the server's own rack stays
    // empty.
    DblCrossState s = State();
    s.bombRack[0][0] = held ? 'N' : '-';
    s.bombRack[0][1] = held ? 'E' : '-';
    Display().SyncTable(s);
    ASSERT_EQ(bombs.Count(), held);
    DblCrossTileDisp *first = bombs.Tile(0);
    const int before = gDblCrossRoom->ShownScore(0);
    Display().OnPlayReport(ReportOf({Step(DCS_BOMB_GAINED, 7, 2, 0, 2)}));
    bool arrived = false;
    // The highest score seen is kept, because the four points exist only in this report: when it
    // ends, the panel returns to the server's score.
    int best = before;
    for (int i = 0; i < 600 && gDblCrossRoom->IsReportShowing(); ++i) {
      program_.RunFrames(1);
      best = std::max(best, gDblCrossRoom->ShownScore(0));
      // The tile's home and not just its presence is compared, since the rack may hold it while it
      // is still on its way.
      if (DblCrossTileDisp *t = bombs.Tile(0); held == 0 && t)
        arrived = arrived || (t->HomeX() == DblCrossBombRack::SlotX(0, n) && t->HomeY() == DblCrossBombRack::SlotY(0, n, 0));
      if (held && gDblCrossRoom->IsReportShowing()) {
        EXPECT_EQ(bombs.Tile(0), first) << "a full rack keeps its bombs";
      }
    }
    EXPECT_EQ(best, before + 4) << held << ": an any-way bomb scores 4 either way";
    EXPECT_EQ(arrived, held == 0) << held;
  }
}

TEST_F(DoubleCrossTable, ARackFillersLettersAreDealtOneByOneWithinTheReport) {
  Open(2);
  // 300 is the outcome that refills the rack. It is stored at index 4, which the step below names
  // in its value16.
  gDblCrossRoom->GetServer()->valueTable.values[DblCrossValueTable::kLadder + 4] = 300;
  DblCrossStep filler = Step(DCS_MYSTERY, 7, 2, 0, 4, 2, 0, 0, "Rack Filler: Refill your rack!");
  // The rack as it stands after the refill, slot by slot. value8 says that two letters were drawn,
  // and they lie at its front: Q in slot 0 and Z in slot 1.
  std::snprintf(filler.rack, sizeof filler.rack, "QZABCD");
  const int tilesLeft = Display().GameProps()->GetTilesLeft();
  Display().OnPlayReport(ReportOf({filler}));
  // Frames for which each of the two drawn letters stays hidden. Z comes in before Q, so slot 1
  // must have the smaller count, though not 0.
  int hiddenFrames[2] = {}, frames = 0;
  std::string dealt;
  for (; frames < 60 * 60 && gDblCrossRoom->IsReportShowing(); ++frames) {
    program_.RunFrames(1);
    for (int slot = 0; slot < 2; ++slot)
      if (DblCrossTileDisp *t = gDblCrossRoom->RackTile(0, slot); t && t->IsHidden() && gDblCrossRoom->IsReportShowing())
        ++hiddenFrames[slot];
    // True once, on the first frame that shows Z after it was hidden. At that moment one letter
    // has been dealt, so the counter of tiles left must be down by one and not yet by two.
    if (gDblCrossRoom->IsReportShowing() && dealt.empty() && hiddenFrames[1] > 0 && gDblCrossRoom->RackTile(0, 1) &&
        !gDblCrossRoom->RackTile(0, 1)->IsHidden() && gDblCrossRoom->RackTile(0, 1)->GetLetter() == 'Z') {
      dealt = "Z";
      EXPECT_EQ(Display().GameProps()->GetTilesLeft(), tilesLeft - 1) << "the counter follows the deal";
    }
  }
  EXPECT_FALSE(gDblCrossRoom->IsReportShowing());
  EXPECT_GT(hiddenFrames[0], hiddenFrames[1]) << "the last slot drawn comes in first, slot 0 after it";
  EXPECT_GT(hiddenFrames[1], 0);
  EXPECT_EQ(dealt, "Z");
  EXPECT_TRUE(ScoresMatchTheServer());
}

// A rack filler gives the turn its whole time again, with letters to deal or none, and the
// clock runs on after the report.
TEST_F(DoubleCrossTable, ARackFillerStartsTheTurnClockAgain) {
  for (int drawn : {2, 0}) {
    Open(2, 30);
    // Lets the clock lose time first; without that a full clock after the report would prove
    // nothing. 100 frames take at least 100 of the 1800 ticks, so less than 1750 are left.
    program_.RunFrames(100);
    ASSERT_NE(Display().Timer(), nullptr);
    ASSERT_LT(Display().TicksLeft(), 30 * 60 - 50);
    gDblCrossRoom->GetServer()->valueTable.values[DblCrossValueTable::kLadder + 4] = 300;
    DblCrossStep filler = Step(DCS_MYSTERY, 7, 2, 0, 4, drawn, 0, 0,
                               drawn ? "Rack Filler: Refill your rack!" : "Rack Filler: No more tiles to get...");
    std::snprintf(filler.rack, sizeof filler.rack, "QZABCD");
    Display().OnPlayReport(ReportOf({filler}));
    RunReport();
    // One tick of slack, because the clock may already have run on in the frame that ended the
    // report.
    EXPECT_GE(Display().TicksLeft(), 30 * 60 - 1) << drawn;
    // After another 60 frames more than 50 ticks must be gone, which tells a running clock from
    // one that was filled and left standing.
    program_.RunFrames(60);
    EXPECT_LT(Display().TicksLeft(), 30 * 60 - 50) << drawn << ": the clock runs on";
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// A beat waits while an opponent talks, but a line whose end is never cued holds the table
// for twenty seconds at most.
TEST_F(DoubleCrossTable, ALineThatNeverEndsIsLetGoAfterTwentySeconds) {
  Open(2);
  // Sets the flag without starting a line, so nothing that speaks exists to clear it. Just the
  // time limit can let the table go on.
  Display().SetTalking(true); // no character will cue its end
  Display().OnPlayReport(ReportOf({Step(DCS_MYSTERY, 7, 2, 0, 4, 0, 0, 0, "Get 0 points!!!! Way to Go!")}));
  // 1170 frames, half a second short of twenty seconds. The wait must still hold here, and the run
  // below must then end it.
  program_.RunFrames(20 * 60 - 30);
  EXPECT_TRUE(gDblCrossRoom->IsReportShowing()) << "the report waits for the line";
  EXPECT_LT(RunReport(), 60 * 60);
  EXPECT_FALSE(gDblCrossRoom->IsReportShowing());
  EXPECT_FALSE(Display().IsTalking());
}

// Pausing stops a line in progress and cues the display's lines script.
TEST_F(DoubleCrossTable, PauseCutsALineShort) {
  Open(2);
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 1;
  Character *talker = program_.shell()->GetCharacter(1);
  ASSERT_NE(talker, nullptr);
  // The waiting line, until the character has one of its own to speak.
  for (int i = 0; i < 50 && !talker->IsTalking(); ++i) {
    Display().SayLine(1178, 1);
    program_.RunFrames(2);
  }
  ASSERT_TRUE(talker->IsTalking());
  ASSERT_TRUE(Display().IsTalking());
  // The display's own pause is used here, not the room's. The two frames after it give the end of
  // the line time to reach the script that waits for it.
  Display().TogglePause();
  program_.RunFrames(2);
  EXPECT_FALSE(talker->IsTalking());
  EXPECT_FALSE(Display().IsTalking()) << "the lines script heard the line end";
  // Pausing is a toggle, so the second call lets the table run again before the test ends.
  Display().TogglePause();
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
}

TEST_F(DoubleCrossTable, TheOpponentsAnswerAPassAndNudgeAPersonWhoWaitsInTheFirstTurn) {
  // Two games, one where the person passes and one where the person does nothing. Speech is
  // switched on after Open, because Open switches it off.
  for (bool pass : {true, false}) {
    Open(2);
    program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 1;
    if (pass) {
      gDblCrossRoom->ButtonPressed(DblCrossRoom::kPassButton);
      for (int i = 0; i < 600 && gDblCrossRoom->CurrentSeat() == 0; ++i)
        program_.RunFrames(1);
      EXPECT_EQ(Display().LastSaid(), 1160) << "GENERIC_YOU_MUST_PASS";
      // The computer's play waits for the line to end, then the turn comes back.
      for (int i = 0; i < 60 * 120 && !gDblCrossRoom->AcceptsTileInput(); ++i)
        program_.RunFrames(1);
      EXPECT_TRUE(gDblCrossRoom->AcceptsTileInput());
    } else {
      // Fifteen seconds are 900 ticks. 800 frames stay below that, and with the 200 after them the
      // total is past it, so the nudge has to fall between the two checks.
      program_.RunFrames(800);
      EXPECT_EQ(Display().LastSaid(), -1) << "not before fifteen seconds";
      program_.RunFrames(200);
      EXPECT_EQ(Display().LastSaid(), 1178) << "GENERIC_YOUR_TURN_I_AM_WAITING";
    }
    program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// The end of the game has two stages when speech is on: IsFinished comes first, then the winner's
// line is spoken, and the final scores appear after it. The menu items follow the second stage.
TEST_F(DoubleCrossTable, WithSpeechOnTheFinalScoresFollowTheResultLine) {
  Open(2);
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 1;
  // Written into the live state, so that both the server's count at the end and the choice of the
  // line see seat 1 ahead.
  DblCrossState &s = *gDblCrossRoom->GetServer()->GetState();
  s.score[1] = 50; // the computer wins and says so
  Display().SyncTable(s);
  gDblCrossRoom->GetClient()->EndGame();
  for (int i = 0; i < 60 * 120 && !gDblCrossRoom->IsFinished(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(gDblCrossRoom->IsFinished());
  // Save and Restore come back only once the final scores show.
  int waited = 0;
  // Both items are checked on every frame of the wait, so that a short moment in which they were
  // enabled would be noticed.
  for (; waited < 60 * 120 && !gDblCrossRoom->GetFinalScores(); ++waited) {
    EXPECT_FALSE(gDblCrossRoom->IsMenuItemEnabled(100006)) << waited;
    EXPECT_FALSE(gDblCrossRoom->IsMenuItemEnabled(100007)) << waited;
    program_.RunFrames(1);
  }
  EXPECT_GT(waited, 0) << "the line came first";
  EXPECT_NE(gDblCrossRoom->GetFinalScores(), nullptr);
  EXPECT_TRUE(gDblCrossRoom->IsMenuItemEnabled(100006));
  EXPECT_TRUE(gDblCrossRoom->IsMenuItemEnabled(100007));
  EXPECT_EQ(Display().LastSaid(), 1091) << "the winner's line";
  program_.shell()->GetMainPlayer()->GetSettings()->speechOn = 0;
}
} // namespace

namespace {
// The cells under a list of effect views, in list order.
std::vector<std::pair<int, int>> CellsOf(const std::vector<vokView *> &views) {
  std::vector<std::pair<int, int>> cells;
  for (vokView *v : views) {
    int x = -1, y = -1;
    DblCrossBoard::ScreenToCell(v->GetX() + 12, v->GetY() + 12, &x, &y);
    cells.emplace_back(x, y);
  }
  return cells;
}
} // namespace

TEST_F(DoubleCrossTable, TheSeatsFrameLiesJustOverItsCharacterAndFlashesWithThePanelEveryTwoSeconds) {
  Open(2);
  DblCrossPlayer &seat = Display().Player(0);
  vokView *panel = seat.Panel(), *frame = seat.Frame();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(frame, nullptr) << "the frame is made with the panel";
  EXPECT_EQ(frame->GetView(), DblCrossPlayer::kFrameView);
  EXPECT_EQ(frame->GetX(), panel->GetX());
  EXPECT_EQ(frame->GetY(), panel->GetY());
  EXPECT_FALSE(frame->IsHidden());
  Character *character = program_.shell()->GetCharacter(0);
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(frame->GetPriority(), character->GetPriority() + 1) << "just above the character";
  // Each colour has two cels in a row, the plain one at colour * 2 - 2 and the lit one at colour *
  // 2 - 1. For colour 1 these are 0 and 1, so a lit face has an odd number and a plain one an even
  // number.
  const int colour = seat.GetColour();
  EXPECT_EQ(panel->GetCel(), colour * 2 - 1) << "the person's turn: lit";
  EXPECT_EQ(frame->GetCel(), panel->GetCel());
  // Each face holds for 60 ticks.
  seat.SetLit(true);
  for (int tick = 1; tick <= 180; ++tick) {
    seat.Blink();
    // Ticks 1 to 59 are lit, 60 to 119 plain, 120 to 179 lit, and 180 plain again. The frame has
    // to switch on the same tick as the panel.
    const bool lit = (tick / 60) % 2 == 0;
    ASSERT_EQ(panel->GetCel(), colour * 2 - (lit ? 1 : 2)) << "tick " << tick;
    ASSERT_EQ(frame->GetCel(), panel->GetCel()) << "tick " << tick;
  }
  // In play (the fake clock gives a frame one tick, now and then two).
  seat.SetLit(true);
  std::vector<int> changes;
  int cel = panel->GetCel();
  for (int i = 0; i < 300; ++i) {
    program_.RunFrames(1);
    if (panel->GetCel() != cel) {
      cel = panel->GetCel();
      // The time is taken from the clock and not from the frame number, since a frame may run two
      // ticks. That is also the reason for the difference of one allowed below.
      changes.push_back(int(ShellTicks()));
    }
  }
  ASSERT_GE(changes.size(), 3u);
  for (size_t i = 1; i < changes.size(); ++i)
    EXPECT_NEAR(changes[i] - changes[i - 1], 60, 1) << "a face a second, a period of two";
  EXPECT_EQ(frame->GetCel(), panel->GetCel());
  // An even cel is the plain face, so the remainder must be 0.
  EXPECT_LT(Display().Player(1).Panel()->GetCel() % 2, 1) << "the other seat stays plain";
}

TEST_F(DoubleCrossTable, AHiddenSeatTakesItsCharacterWithIt) {
  Open(2);
  Character *character = program_.shell()->GetCharacter(1);
  ASSERT_NE(character, nullptr);
  // Makes sure that there is something to hide, or the check after Hide would pass without it.
  ASSERT_TRUE(character->IsShown());
  Display().Player(1).Hide();
  EXPECT_FALSE(character->IsShown());
  EXPECT_TRUE(Display().Player(1).Frame()->IsHidden());
  EXPECT_TRUE(Display().Player(1).Panel()->IsHidden());
}

// A refill is fed in at slot 0: each beat the rack moves one slot to the right and a drawn
// letter comes in; with the bag run short the drawn letters go on until they meet the kept ones.
TEST_F(DoubleCrossTable, ARefillFeedsTheDrawnLettersInAtTheFirstSlotMovingTheRackOnEachBeat) {
  Open(2);
  // In the case with a short bag A and B move from 0 and 2 and X enters at 0; four beats pass
  // before X, A and B stand in 3, 4 and 5. In the first case D already lies at the end and doesn't
  // move, and B and C stop once they are packed against it, while the letters behind them close
  // the last gap.
  const struct {
    const char *name, *before, *after;
    int drawn;
    // A record slot is where the letter ends up in the server's rack, while the number is the slot
    // at which it is drawn on that beat. -1 means that it is still hidden.
    std::vector<std::vector<int>> beats; // per beat: where the tile of each record slot is shown
  } cases[] = {
      {"two drawn", "A-BC-D", "XYABCD", 2, {{-1, 0, 1, 3, 4, 5}, {0, 1, 2, 3, 4, 5}}},
      {"one drawn, the bag ran out", "A-B---", "---XAB", 1,
       {{-1, -1, -1, 0, 1, 3}, {-1, -1, -1, 1, 2, 4}, {-1, -1, -1, 2, 3, 5}, {-1, -1, -1, 3, 4, 5}}},
      {"a new rack", "------", "QRSTUV", 6,
       {{-1, -1, -1, -1, -1, 0}, {-1, -1, -1, -1, 0, 1}, {-1, -1, -1, 0, 1, 2}, {-1, -1, 0, 1, 2, 3},
        {-1, 0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}}},
  };
  // The place of a rack slot on the screen depends on whether bomb racks are in play, so the same
  // setting is used for the expected positions.
  const bool bombs = DblCrossDisplay::MainSettings().directionalBombs != 0;
  const int seated = State().numPlayers;
  DblCrossRack &rack = Display().Player(0).Rack();
  for (const auto &c : cases) {
    DblCrossState s = State();
    // A rack is six characters without an ending zero, so exactly six are copied.
    std::memcpy(s.rack[0], c.before, 6);
    Display().SyncTable(s);
    char after[6];
    std::memcpy(after, c.after, 6);
    const int tilesLeft = Display().GameProps()->GetTilesLeft();
    ASSERT_TRUE(Display().QueueDrawnLetters(0, after, c.drawn)) << c.name;
    // Before the first beat the kept letters still lie where they were, the drawn ones wait.
    std::vector<int> keptWas;
    for (int slot = 0; slot < 6; ++slot)
      if (c.before[slot] != '-')
        keptWas.push_back(slot);
    // Counts the tiles from the left: the first c.drawn of them are new, the rest are the kept
    // ones in their old order. In the first case A is the third tile, so letter is 3 after the
    // increment, and 3 - 1 - 2 = 0 picks the slot where A lay before.
    for (int slot = 0, letter = 0; slot < 6; ++slot) {
      DblCrossTileDisp *t = rack.Tile(slot);
      if (!t)
        continue;
      const bool drawn = letter++ < c.drawn;
      EXPECT_EQ(t->IsHidden(), drawn) << c.name << " slot " << slot;
      if (!drawn) {
        EXPECT_EQ(t->HomeX(), DblCrossRack::SlotX(0, seated, keptWas[size_t(letter - 1 - c.drawn)], bombs)) << c.name;
      }
    }
    for (size_t beat = 0; beat < c.beats.size(); ++beat) {
      ASSERT_TRUE(Display().DealNext()) << c.name << " beat " << beat;
      for (int slot = 0; slot < 6; ++slot) {
        DblCrossTileDisp *t = rack.Tile(slot);
        const int shown = c.beats[beat][slot];
        // A tile must exist for each letter of the new rack from the start, hidden or not, and
        // none for an empty slot.
        ASSERT_EQ(t != nullptr, c.after[slot] != '-') << c.name;
        if (!t)
          continue;
        EXPECT_EQ(t->IsHidden(), shown < 0) << c.name << " beat " << beat << " slot " << slot;
        if (shown >= 0) {
          EXPECT_EQ(t->HomeX(), DblCrossRack::SlotX(0, seated, shown, bombs)) << c.name << " beat " << beat << " slot " << slot;
          EXPECT_EQ(t->HomeY(), DblCrossRack::SlotY(0, seated, shown)) << c.name << " beat " << beat << " slot " << slot;
        }
      }
    }
    // The answer false tells the caller that the deal is over. The short bag takes four beats for
    // a single letter, since the later ones only move the tiles.
    EXPECT_FALSE(Display().DealNext()) << c.name << ": one beat a letter, more only when the bag ran out";
    EXPECT_EQ(Display().GameProps()->GetTilesLeft(), tilesLeft - c.drawn) << c.name << ": only letters drawn count";
  }
}

TEST_F(DoubleCrossTable, AColouredBombsBlastRunsInTrailsFromItsCorner) {
  Open(2);
  // Two opposite corners: 0 is the top left, with the front moving right and down, and 2 the cell
  // at 14, 14, with the front moving left and up. dir turns the same expected shape round.
  for (int corner : {0, 2}) {
    const int bx = corner == 0 ? 0 : 14, by = bx, dir = corner == 0 ? 1 : -1;
    Display().OnPlayReport(ReportOf({Step(DCS_COLOR_BOMB, bx, by, 0, 0, 1, 0, 0, "Colored bomb!")}));
    std::vector<vokView *> last;
    int beats = 0;
    for (int i = 0; i < 60 * 60 && gDblCrossRoom->IsReportShowing(); ++i) {
      program_.RunFrames(1);
      const std::vector<vokView *> &views = Script().BlastViews();
      // A beat is recognised by a new number of views; the frames between two beats change nothing
      // and are skipped. An empty list after that means that the blast is over.
      if (views.size() == last.size())
        continue;
      if (views.empty())
        break;
      ++beats;
      // Beat k: the front k cells from the corner, a row running from the corner's column and a
      // column from its row; the views already out are the same ones moved on.
      const int k = beats;
      // The front on beat k has k + 1 cells in its row and k more in its column, as the corner
      // they share is counted once. On beat 1 these are 0, 1 and 1, 1 and 1, 0.
      ASSERT_EQ(int(views.size()), 2 * k + 1) << "corner " << corner << " beat " << k;
      std::vector<std::pair<int, int>> want, got = CellsOf(views);
      for (int i2 = 0; i2 <= k; ++i2)
        want.emplace_back(bx + dir * i2, by + dir * k);
      for (int j = 0; j < k; ++j)
        want.emplace_back(bx + dir * k, by + dir * j);
      // Only the set of cells matters here, so both lists are sorted. The order of the views is
      // checked separately below.
      std::sort(want.begin(), want.end());
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, want) << "corner " << corner << " beat " << k;
      // The views of the beat before must still be at the front of the list, as the same objects;
      // the two new ones come after them.
      for (size_t v = 0; v < last.size(); ++v)
        EXPECT_EQ(views[v], last[v]) << "corner " << corner << " beat " << k << ": a trail keeps its view";
      for (vokView *v : views)
        EXPECT_FALSE(v->IsHidden());
      last = views;
    }
    EXPECT_EQ(beats, 14) << "corner " << corner << ": the front reaches the far edges";
    EXPECT_EQ(Script().MaxBlastViews(), 29);
    RunReport();
    EXPECT_EQ(Script().BlastViewCount(), 0);
    EXPECT_TRUE(ScoresMatchTheServer());
  }
}

TEST_F(DoubleCrossTable, ADirectionalBombsArmsTrailFiveViewsEachAndTheBlastEndsAtTheEdges) {
  Open(2);
  // arms is the number of directions in which the board goes on from the cell. Direction 2 blows
  // all four ways: the middle has 4 arms, the corner at 0, 0 has 2, and 13, 14 has 3, as nothing
  // lies below it.
  const struct {
    int x, y, direction, arms;
  } cases[] = {{7, 7, 0, 2}, {7, 7, 1, 2}, {7, 7, 2, 4}, {2, 9, 1, 2}, {0, 0, 2, 2}, {13, 14, 2, 3}};
  for (const auto &c : cases) {
    Display().OnPlayReport(ReportOf({Step(DCS_BOMB_PLAYED, c.x, c.y, 0, 0, c.direction, 0, 0, "Bomb!")}));
    int most = 0, frames = 0;
    for (; frames < 60 * 60 && gDblCrossRoom->IsReportShowing(); ++frames) {
      program_.RunFrames(1);
      most = std::max(most, Script().BlastViewCount());
      // A view off both the bomb's row and its column would mean that an arm has turned or run on
      // past the edge.
      for (const auto &[x, y] : CellsOf(Script().BlastViews()))
        ASSERT_TRUE(x == c.x || y == c.y) << c.x << "," << c.y << ": on the bomb's lines";
    }
    EXPECT_LT(frames, 60 * 60) << c.x << "," << c.y << " " << c.direction << ": the blast ends";
    EXPECT_EQ(Script().BlastViewCount(), 0);
    EXPECT_LE(most, 5 * c.arms) << c.x << "," << c.y << " " << c.direction;
    // From the middle each arm has seven cells to run, so all of them show five views at the same
    // time. Near an edge a short arm may be finished before the others are full, and just the
    // upper bound holds.
    if (c.x == 7 && c.y == 7) {
      EXPECT_EQ(most, 5 * c.arms) << c.direction << ": each arm trails five views";
    }
  }
}

// P and G as the person presses them: nothing while the game is paused; once it runs again
// P passes the turn as the Pass button does.
TEST_F(DoubleCrossTable, PAndGWaitWhilePausedThenPPasses) {
  Open(2);
  ASSERT_EQ(gDblCrossRoom->CurrentSeat(), 0);
  // A text is put on the panel first, so that anything the pause wrote there would be seen to
  // replace or move it.
  Display().Comments()->AddComment(-1, "Tile must connect to stable tile");
  gDblCrossRoom->TogglePause();
  EXPECT_EQ(Display().CommentLine(0), "Tile must connect to stable tile") << "pausing writes no text of its own";
  for (const char *key : {"P", "G"}) {
    // Two seconds are run after each key, so a press that was merely held back and acted on a
    // little later would also show.
    menukeys::Press(key);
    program_.RunFrames(120);
    EXPECT_EQ(gDblCrossRoom->CurrentSeat(), 0) << key << " while paused";
    EXPECT_TRUE(gDblCrossRoom->IsPaused());
  }
  gDblCrossRoom->TogglePause();
  menukeys::Press("P");
  for (int i = 0; i < 600 && gDblCrossRoom->CurrentSeat() == 0; ++i)
    program_.RunFrames(1);
  EXPECT_NE(gDblCrossRoom->CurrentSeat(), 0) << "P passed the turn";
}

namespace {

// The table's tiles: a bomb's symbol stands 1 right and 2 up of its home, every other face on
// it; the blast mark lies just over its tile.
TEST_F(DoubleCrossTable, ABombsSymbolStandsOneRightAndTwoUpOfItsHome) {
  Open(2);
  // The kind and how far its symbol stands from the tile's home. Kinds 30043 and 30046 to 30049
  // are the shifted ones.
  const struct {
    int kind, dx, dy;
  } cases[] = {{0, 0, 0},      {30036, 0, 0},  {30038, 0, 0},  {30039, 0, 0},  {30043, 1, -2},
               {30046, 1, -2}, {30047, 1, -2}, {30048, 1, -2}, {30049, 1, -2}};
  for (const auto &c : cases) {
    // The tile is made on its own, without a place on the board or in a rack, so the test has to
    // delete it at the end. Kind and home are set before Refresh, which brings the views into line
    // with them.
    DblCrossTileDisp *t = DblCrossDisplay::NewTile('A', DblCrossTileDisp::kUnstableBody);
    t->SetKind(c.kind);
    t->SetHome(200, 100);
    t->Refresh();
    EXPECT_EQ(t->SymbolX(), 200 + c.dx) << c.kind;
    EXPECT_EQ(t->SymbolY(), 100 + c.dy) << c.kind;
    ASSERT_NE(t->FaceView(), nullptr);
    EXPECT_EQ(t->FaceView()->GetX(), 200 + c.dx) << c.kind;
    t->ShowBlast();
    ASSERT_NE(t->BlastMark(), nullptr);
    EXPECT_EQ(t->BlastMark()->GetPriority(), t->GetPriority() + 1) << c.kind;
    DblCrossDisplay::DeleteTile(t);
  }
}

// Part of the mystery outcomes' sounds: below 0 1016, 0 1015, points up to 100 1014, the
// doubler 1017, the rack filler 1022, the black hole 1018, a bomb 1019; heard as the face comes.
TEST_F(DoubleCrossTable, EachMysteryOutcomePlaysItsOwnSound) {
  Open(2);
  Shell *shell = program_.shell();
  // With the sounds switched off nothing would play, and each check below would fail for a reason
  // that has nothing to do with the outcome.
  ASSERT_TRUE(shell->AreSoundEffectsOn());
  DblCrossServer *server = gDblCrossRoom->GetServer();
  const struct {
    int outcome, sound;
  } cases[] = {{-10, 1016}, {-25, 1016}, {0, 1015},     {10, 1014},    {35, 1014},    {100, 1014},  {200, 1017},
               {300, 1022}, {30050, 1018}, {30044, 1019}, {30047, 1019}, {30049, 1019}};
  for (const auto &c : cases) {
    // Each outcome is written to the same ladder entry, index 2, which the step names. The largest
    // code, 30050, still fits in 16 signed bits.
    server->valueTable.values[DblCrossValueTable::kLadder + 2] = int16_t(c.outcome);
    Display().SetCurrentSeat(0);
    Display().OnPlayReport(ReportOf({Step(DCS_MYSTERY, 7, 3, 0, 2, 0, 0, 0, "mystery")}));
    for (int i = 0; i < 10 && !Script().MysteryView(); ++i)
      program_.RunFrames(1);
    ASSERT_NE(Script().MysteryView(), nullptr) << c.outcome;
    // All the sounds of the group are asked for, so the right one must be playing and the others
    // must be silent.
    for (int other : {1014, 1015, 1016, 1017, 1018, 1019, 1020, 1022})
      EXPECT_EQ(shell->IsShellSoundPlaying(other), other == c.sound) << c.outcome << " " << other;
    RunReport();
    // A sound may last longer than its report. It is stopped so that the next case doesn't hear
    // it.
    shell->StopAllShellSounds(false);
  }
}

// The black hole grows over its tile: placed 4 left and 12 up of the cell, cels 1 to 5 a beat
// f x 7 apart, the tile half seen under it until cel 5 hides it; then the tile is gone and its
// seat loses 4.
TEST_F(DoubleCrossTable, TheBlackHoleGrowsOverItsTileAndSwallowsIt) {
  Open(2);
  DblCrossServer *server = gDblCrossRoom->GetServer();
  // Index 17 on the ladder, matching the value16 of the step below.
  server->valueTable.values[DblCrossValueTable::kLadder + 17] = 30050;
  int cx = -1;
  for (int x = 1; x < 14 && cx < 0; ++x)
    if (State().Cell(x, 3) == 0 && FindSpecial(State(), x, 3) < 0)
      cx = x;
  ASSERT_GE(cx, 0);
  DblCrossState shown = State();
  shown.SetCell(cx, 3, uint8_t(0 << 5 | 5)); // seat 0's E, only on the table
  Display().SyncTable(shown);
  DblCrossTileDisp *victim = Display().Board().Tile(cx, 3);
  ASSERT_NE(victim, nullptr);
  Display().SetCurrentSeat(0);
  Display().OnPlayReport(ReportOf({Step(DCS_MYSTERY, cx, 3, 0, 17, 0, 0, 0, "Black Hole")}));
  std::vector<int> cels, changedAt;
  bool placed = true, halfSeen = true, hiddenAtFive = false;
  for (int frame = 0; frame < 60 * 20 && gDblCrossRoom->IsReportShowing(); ++frame) {
    program_.RunFrames(1);
    DblCrossMysteryTile *hole = Script().MysteryView();
    if (!hole)
      continue;
    // Each of these flags is kept by an "and" over the frames, so one frame with the hole in the
    // wrong place is enough to fail the test.
    placed = placed && hole->HomeX() == DblCrossBoard::CellX(cx) - 4 && hole->HomeY() == DblCrossBoard::CellY(3) - 12;
    if (cels.empty() || hole->FaceCel() != cels.back()) {
      cels.push_back(hole->FaceCel());
      changedAt.push_back(frame);
    }
    // The address is compared first, because after the hole has closed the cell no longer holds
    // this tile and the pointer must not be followed.
    if (Display().Board().Tile(cx, 3) == victim) {
      // Both the tile's body and its face view must be at 128, half of the full 255; otherwise the
      // letter would stand out from its faded tile.
      if (hole->FaceCel() >= 1 && hole->FaceCel() <= 4)
        halfSeen = halfSeen && victim->GetAlpha() == 128 && victim->FaceView()->GetAlpha() == 128 &&
                   !victim->IsHidden();
      if (hole->FaceCel() == 5)
        hiddenAtFive = victim->IsHidden();
    }
  }
  EXPECT_TRUE(placed);
  EXPECT_EQ(cels, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Starts at the second pair, so the time from cel 0 to cel 1 isn't measured. Frames are counted,
  // and one that runs two ticks makes a beat of seven ticks last six frames.
  for (size_t i = 2; i < changedAt.size(); ++i)
    EXPECT_GE(changedAt[i] - changedAt[i - 1], 6) << "a beat of f x 7 ticks (a frame may run two)";
  EXPECT_TRUE(halfSeen);
  EXPECT_TRUE(hiddenAtFive);
  EXPECT_EQ(Display().Board().Tile(cx, 3), nullptr) << "the tile went with the hole";
  EXPECT_TRUE(ScoresMatchTheServer());
}

// A coloured bomb from a mystery space goes off over the space: the explosion 12 left and 19 up
// of the bomb at priority 6 under it (7), then at alpha 128 with sound 1020, and the colour's
// unstable letters are marked. The mover's own colour defuses it: no explosion.
TEST_F(DoubleCrossTable, AColouredBombFromAMysteryGoesOffOverItsSpace) {
  Open(2);
  DblCrossServer *server = gDblCrossRoom->GetServer();
  Shell *shell = program_.shell();
  const int other = Display().ColourOfSeat(1), own = Display().ColourOfSeat(0);
  int vx = -1;
  for (int x = 1; x < 14 && vx < 0; ++x)
    if (State().Cell(x, 12) == 0 && FindSpecial(State(), x, 12) < 0)
      vx = x;
  ASSERT_GE(vx, 0);
  // First a bomb in the opponent's colour, which explodes, then one in the colour of seat 0, which
  // is to move. The same letter of seat 1 lies on the board both times.
  for (int colour : {other, own}) {
    DblCrossState shown = State();
    shown.SetCell(vx, 12, uint8_t(1 << 5 | 4)); // seat 1's D
    Display().SyncTable(shown);
    ASSERT_NE(Display().Board().Tile(vx, 12), nullptr);
    // The outcome for a coloured bomb is 30042 plus the colour, which counts from 1, so colour 1
    // gives 30043.
    server->valueTable.values[DblCrossValueTable::kLadder + 10] = int16_t(30042 + colour);
    // The seat to move is 0 although the step names player 1; the bomb counts as the mover's own
    // by the display's current seat.
    Display().SetCurrentSeat(0);
    Display().OnPlayReport(ReportOf({Step(DCS_MYSTERY, 7, 3, 1, 10, 0, 0, 0, "Bomb")}));
    bool explosionPlaced = false, underTheBomb = false, faded = false, heard = false, marked = false, exploded = false;
    for (int frame = 0; frame < 60 * 20 && gDblCrossRoom->IsReportShowing(); ++frame) {
      program_.RunFrames(1);
      DblCrossMysteryTile *bomb = Script().MysteryView();
      if (vokView *e = Script().ExplosionView(); e && bomb) {
        exploded = true;
        // Taken anew on every frame that shows both views, so the value left at the end is that of
        // the last such frame. The sound is gathered with "or" instead, as it may be over before
        // the explosion is.
        explosionPlaced = e->GetX() == bomb->HomeX() - 12 && e->GetY() == bomb->HomeY() - 19 && e->GetPriority() == 6;
        underTheBomb = bomb->GetPriority() == 7;
        if (e->GetCel() == 1) {
          faded = bomb->GetMysteryAlpha() == 128;
          heard = heard || shell->IsShellSoundPlaying(1020);
        }
      }
      // Looked up each frame: the report's end syncs the table, which makes the tiles anew.
      if (DblCrossTileDisp *victim = Display().Board().Tile(vx, 12))
        marked = marked || victim->HasBlastMark();
    }
    if (colour == other) {
      EXPECT_TRUE(exploded);
      EXPECT_TRUE(explosionPlaced);
      EXPECT_TRUE(underTheBomb);
      EXPECT_TRUE(faded);
      EXPECT_TRUE(heard);
      EXPECT_TRUE(marked) << "the bomb's colour is marked";
    } else {
      EXPECT_FALSE(exploded) << "defused";
      EXPECT_FALSE(marked);
    }
    EXPECT_TRUE(ScoresMatchTheServer());
  }
}

// A played bomb's explosion stands 12 left and 19 up of its cell at priority 6.
TEST_F(DoubleCrossTable, APlayedBombsExplosionStandsOverItsCell) {
  Open(2);
  Display().SetCurrentSeat(0);
  Display().OnPlayReport(ReportOf({Step(DCS_BOMB_PLAYED, 7, 7, 0, 0, 1, 0, 0, "Horizontal Bomb Played.")}));
  bool seen = false;
  for (int frame = 0; frame < 600 && gDblCrossRoom->IsReportShowing() && !seen; ++frame) {
    program_.RunFrames(1);
    if (vokView *e = Script().ExplosionView()) {
      seen = true;
      EXPECT_EQ(e->GetX(), DblCrossBoard::CellX(7) - 12);
      EXPECT_EQ(e->GetY(), DblCrossBoard::CellY(7) - 19);
      EXPECT_EQ(e->GetPriority(), 6);
    }
  }
  EXPECT_TRUE(seen);
  RunReport();
}

// A removed tile's cell shows its space again as the step ends, before the report does: a
// mystery space on the tile's own view, a bonus space as a new bonus view.
TEST_F(DoubleCrossTable, ARemovedTilesSpaceComesBackAsItsStepEnds) {
  Open(2);
  int cx = -1;
  for (int x = 1; x < 14 && cx < 0; ++x)
    if (State().Cell(x, 13) == 0 && FindSpecial(State(), x, 13) < 0)
      cx = x;
  ASSERT_GE(cx, 0);
  for (int restored : {int(DBL_MYSTERY_SPACE), int(DBL_BONUS_SPACE)}) {
    DblCrossState shown = State();
    shown.SetCell(cx, 13, uint8_t(0 << 5 | 1));
    Display().SyncTable(shown);
    Display().SetCurrentSeat(0);
    // The word step after the removal keeps the report running. That gives the test time to look
    // at the cell after the first step has ended and before the final sync redraws the table.
    Display().OnPlayReport(ReportOf({Step(DCS_REMOVE, cx, 13, 0, 0, restored, 0, 0, "gone"),
                                     Step(DCS_WORD, 7, 0, 0, 0, 0, 7, 0, "word")}));
    bool shownInTheWordStep = false;
    for (int frame = 0; frame < 60 * 20 && gDblCrossRoom->IsReportShowing(); ++frame) {
      program_.RunFrames(1);
      if (Script().StepKind() == DCS_WORD) {
        DblCrossTileDisp *t = Display().Board().Tile(cx, 13);
        // The two spaces are told apart in different ways: a mystery space by its kind, 30038, and
        // a bonus space by its class, since it carries glyphs for its value.
        shownInTheWordStep = t && !t->IsHidden() &&
                             (restored == DBL_MYSTERY_SPACE ? t->GetKind() == 30038
                                                            : dynamic_cast<DblCrossBonusTile *>(t) != nullptr);
      }
    }
    EXPECT_TRUE(shownInTheWordStep) << restored;
  }
}

// The clock runs through a report's placing steps and stops for the rest.
TEST_F(DoubleCrossTable, TheClockRunsThroughThePlacingSteps) {
  Open(2, 60);
  ASSERT_NE(Display().Timer(), nullptr);
  int cx = -1, cy = -1;
  for (int y = 0; y < 15 && cx < 0; ++y)
    for (int x = 0; x < 15 && cx < 0; ++x)
      if (DblCrossBoard::CanPlaceLetter(State(), x, y))
        cx = x, cy = y;
  ASSERT_GE(cx, 0);
  Display().SetCurrentSeat(0);
  Display().OnPlayReport(
      ReportOf({Step(DCS_PLACE, cx, cy, 0, 0, 0, 0, 0, "placed"), Step(DCS_WORD, 7, 0, 0, 0, 0, 7, 0, "word")}));
  int placing = 0, other = 0, ranInPlace = 0, ranOtherwise = 0;
  for (int frame = 0; frame < 60 * 20 && gDblCrossRoom->IsReportShowing(); ++frame) {
    const int before = Display().TicksLeft();
    program_.RunFrames(1); // the script's beat, then the clock
    // Placing is asked first, so frames that belong to laying a tile count as such whatever step
    // kind the script reports.
    const int kind = Script().Placing() ? DCS_PLACE : Script().StepKind();
    const bool ran = Display().TicksLeft() < before;
    // ran adds 0 or 1, so ranInPlace can equal placing only if the clock moved in every one of
    // those frames. Frames with another kind of step are left out of both counts.
    if (kind == DCS_PLACE)
      ++placing, ranInPlace += ran;
    else if (kind == DCS_WORD)
      ++other, ranOtherwise += ran;
  }
  EXPECT_GT(placing, 0);
  // A word step that lasted hardly any frames would make the zero below worthless.
  EXPECT_GT(other, 20);
  EXPECT_EQ(ranInPlace, placing);
  EXPECT_EQ(ranOtherwise, 0);
}

// The word lines run over letters up to an unstable one beyond the stable letters passed, and
// stop at a special space; their markers lie at priority 8.
TEST_F(DoubleCrossTable, TheWordLinesStopAtAnUnstableLetterPastTheStableOnes) {
  Open(2);
  // In "..xaSTb" the unstable a comes before any stable letter and is passed, then S and T, and b
  // ends the run, which gives 2 to 5. In "..xSTaT" the a comes after stable ones and ends it at 4,
  // although a stable T follows. "aSbx" is the same rule going left.
  struct Case {
    const char *row; // row 5 from x 0; 'x' the cell held, capitals stable, '$' a bonus space
    int first, last; // the run the lines mark, -1 for none
  } cases[] = {
      {"..xST", 2, 4},   {"..xSTab", 2, 4}, {"..xSTaT", 2, 4}, {"..xaSTb", 2, 5},
      {"bAx..", 1, 2},   {"aSbx", 1, 3},    {"..x$ST", -1, -1}, {"..xS$T", 2, 3},
  };
  for (const Case &c : cases) {
    DblCrossState s = State();
    // The dealt board may have letters or special spaces in this row, and both the cell and its
    // stable flag have to go before the case is laid out.
    for (int x = 0; x < 15; ++x)
      s.SetCell(x, 5, 0), s.SetStable(x, 5, false);
    int hx = -1;
    for (int x = 0; c.row[x]; ++x) {
      const char ch = c.row[x];
      // A stable letter needs two marks, the 0x80 bit in its cell and the flag set through
      // SetStable. The held cell stays empty; only its x is kept.
      if (ch == 'x')
        hx = x;
      else if (ch >= 'A' && ch <= 'Z')
        s.SetCell(x, 5, uint8_t(0x80 | (ch - 'A' + 1))), s.SetStable(x, 5, true);
      else if (ch >= 'a' && ch <= 'z')
        s.SetCell(x, 5, uint8_t(ch - 'a' + 1));
      else if (ch == '$')
        s.SetCell(x, 5, DBL_BONUS_SPACE);
    }
    int first = -1, last = -1;
    // WordLine answers false when there is no run, and the ends are then set to -1 to match the
    // table. A special space right beside the held cell has this effect, as in "..x$ST".
    if (!DblCrossBoard::WordLine(s, hx, 5, true, &first, &last))
      first = last = -1;
    EXPECT_EQ(first, c.first) << c.row;
    EXPECT_EQ(last, c.last) << c.row;
  }
  DblCrossState s = State();
  for (int x = 0; x < 15; ++x)
    s.SetCell(x, 5, 0);
  s.SetCell(3, 5, uint8_t(0x80 | 1)), s.SetStable(3, 5, true);
  s.SetCell(4, 5, uint8_t(0x80 | 2)), s.SetStable(4, 5, true);
  Display().Board().ShowWordLines(s, DblCrossBoard::CellX(2) + 5, DblCrossBoard::CellY(5) + 5);
  ASSERT_GT(Display().Board().WordLineCount(), 0);
  EXPECT_EQ(Display().Board().WordLineMarker(0)->GetPriority(), 8);
  Display().Board().HideWordLines();
}

} // namespace

namespace {

// A free cell of a row: no letter and no special space.
int FreeCellOf(const DblCrossState &s, int y) {
  for (int x = 1; x < 14; ++x)
    if (s.Cell(x, y) == 0 && FindSpecial(s, x, y) < 0)
      return x;
  return -1;
}

// A mystery's face comes over the tile laid on its space: the points' bonus body at 0 under the
// tile with its value at 12 over it; every other face, the black hole among them, at 12 with its
// symbol just over it.
TEST_F(DoubleCrossTable, AMysteryFaceStandsOverTheTileLaidOnItsSpace) {
  Open(2);
  DblCrossServer *server = gDblCrossRoom->GetServer();
  const int cx = FreeCellOf(State(), 3);
  ASSERT_GE(cx, 0);
  // points marks the outcomes drawn as a number. Their body must lie below the tile, which is at
  // 5, so that the letter stays visible, with the number above it; the other faces cover the tile.
  const struct {
    int outcome, priority;
    bool points;
  } cases[] = {{10, 0, true},      {100, 0, true},     {200, 12, false},  {300, 12, false},
               {30044, 12, false}, {30047, 12, false}, {30050, 12, false}};
  for (const auto &c : cases) {
    DblCrossState shown = State();
    shown.SetCell(cx, 3, uint8_t(0 << 5 | 5)); // seat 0's E, only on the table
    Display().SyncTable(shown);
    DblCrossTileDisp *tile = Display().Board().Tile(cx, 3);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->GetPriority(), 5);
    server->valueTable.values[DblCrossValueTable::kLadder + 2] = int16_t(c.outcome);
    Display().SetCurrentSeat(0);
    Display().OnPlayReport(ReportOf({Step(DCS_MYSTERY, cx, 3, 0, 2, 0, 0, 0, "mystery")}));
    for (int i = 0; i < 10 && !Script().MysteryView(); ++i)
      program_.RunFrames(1);
    DblCrossMysteryTile *face = Script().MysteryView();
    ASSERT_NE(face, nullptr) << c.outcome;
    EXPECT_EQ(face->GetPriority(), c.priority) << c.outcome;
    if (c.points) {
      // Glyph 0 is the sign and glyph 1 the first digit, which exist for any value, so two can be
      // checked for both 10 and 100.
      for (int i = 0; i < 2; ++i) {
        ASSERT_NE(face->Glyph(i), nullptr) << c.outcome << " glyph " << i;
        EXPECT_EQ(face->Glyph(i)->GetPriority(), 12) << c.outcome << " glyph " << i;
      }
    } else {
      ASSERT_NE(face->FaceView(), nullptr) << c.outcome;
      EXPECT_EQ(face->FaceView()->GetPriority(), 13) << c.outcome;
    }
    RunReport();
  }
}

// A collected bonus: its view lies at 0 under the tile laid on the space, the value's sign and
// digits at 12 over the tile while they fade in.
TEST_F(DoubleCrossTable, ACollectedBonusShowsItsValueOverTheTileLaidOnIt) {
  Open(2);
  const int cx = FreeCellOf(State(), 3);
  ASSERT_GE(cx, 0);
  DblCrossState shown = State();
  shown.SetCell(cx, 3, uint8_t(0 << 5 | 5));
  Display().SyncTable(shown);
  ASSERT_NE(Display().Board().Tile(cx, 3), nullptr);
  Display().SetCurrentSeat(0);
  Display().OnPlayReport(ReportOf({Step(DCS_BONUS, cx, 3, 0, 0, 0, 0, 0, "Bonus")}));
  // The view appears on one of the first beats of the step, so a few frames are allowed for it and
  // the assertion follows.
  for (int i = 0; i < 10 && !Script().BonusView(); ++i)
    program_.RunFrames(1);
  DblCrossBonusTile *bonus = Script().BonusView();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->GetPriority(), 0);
  EXPECT_EQ(bonus->GetValue(), 5) << "the ladder's first value: a sign and one digit";
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(bonus->Glyph(i), nullptr) << i;
    EXPECT_EQ(bonus->Glyph(i)->GetPriority(), 12) << i;
    EXPECT_FALSE(bonus->Glyph(i)->IsHidden()) << i;
  }
  RunReport();
}

// A bonus space on the board lies on the board's layer 5 with its value just over it (6); one
// that comes back under a removed tile is placed on the same layer, its value at 12.
TEST_F(DoubleCrossTable, ABonusSpacesValueStandsOverItsSpace) {
  Open(2);
  DblCrossBonusTile *synced = nullptr;
  // Where the bonus spaces lie changes with the deal, so the board is searched for the first tile
  // of that class.
  for (int y = 0; y < DBLCROSS_SIZE && !synced; ++y)
    for (int x = 0; x < DBLCROSS_SIZE && !synced; ++x)
      synced = dynamic_cast<DblCrossBonusTile *>(Display().Board().Tile(x, y));
  ASSERT_NE(synced, nullptr) << "the deal places bonus spaces";
  EXPECT_EQ(synced->GetPriority(), 5);
  ASSERT_NE(synced->Glyph(0), nullptr);
  EXPECT_EQ(synced->Glyph(0)->GetPriority(), 6);

  const int cx = FreeCellOf(State(), 13);
  ASSERT_GE(cx, 0);
  DblCrossState shown = State();
  shown.SetCell(cx, 13, uint8_t(0 << 5 | 1));
  Display().SyncTable(shown);
  Display().SetCurrentSeat(0);
  Display().OnPlayReport(ReportOf({Step(DCS_REMOVE, cx, 13, 0, 0, DBL_BONUS_SPACE, 0, 0, "gone"),
                                   Step(DCS_WORD, 7, 0, 0, 0, 0, 7, 0, "word")}));
  bool seen = false;
  // Stops on the first frame of the word step. The removal is over by then, but the report isn't,
  // so the view found is the one put back by the step and not one made by the final sync.
  for (int frame = 0; frame < 60 * 20 && gDblCrossRoom->IsReportShowing() && !seen; ++frame) {
    program_.RunFrames(1);
    if (Script().StepKind() != DCS_WORD)
      continue;
    auto *restored = dynamic_cast<DblCrossBonusTile *>(Display().Board().Tile(cx, 13));
    ASSERT_NE(restored, nullptr);
    seen = true;
    EXPECT_EQ(restored->GetPriority(), 5);
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(restored->Glyph(i), nullptr) << i;
      EXPECT_EQ(restored->Glyph(i)->GetPriority(), 12) << i;
    }
  }
  EXPECT_TRUE(seen);
  RunReport();
}

// A won bomb is taken by the bomb rack at once, so it rests in its slot on the rack's layer.
TEST_F(DoubleCrossTable, AWonBombRestsInItsSlotOnTheRacksLayer) {
  uint8_t *block = program_.shell()->GetMainPlayerGameSettings(DblCrossRoom::kGameId);
  DblCrossSettings settings;
  settings.Read(block);
  settings.directionalBombs = 1;
  settings.Write(block);
  Open(2);
  DblCrossBombRack &bombs = Display().Player(0).BombRack();
  ASSERT_EQ(bombs.Count(), 0);
  const int n = State().numPlayers;
  Display().SetCurrentSeat(0);
  Display().OnPlayReport(ReportOf({Step(DCS_BOMB_GAINED, 7, 2, 0, 0)}));
  // Stays at -1 until the bomb's home is its slot, then takes the priority at that moment, while
  // the report is still running.
  int layer = -1;
  for (int i = 0; i < 600 && gDblCrossRoom->IsReportShowing() && layer < 0; ++i) {
    program_.RunFrames(1);
    if (DblCrossTileDisp *t = bombs.Tile(0);
        t && t->HomeX() == DblCrossBombRack::SlotX(0, n) && t->HomeY() == DblCrossBombRack::SlotY(0, n, 0))
      layer = t->GetPriority();
  }
  EXPECT_EQ(layer, 600);
  RunReport();
}

// The comments that say an excluded partial word by its direction stand whole on their line
// beside four-letter words.
TEST_F(DoubleCrossTable, ACommentWithoutItsExcludedWordFitsItsLine) {
  Open(2);
  DblCrossComments *comments = Display().Comments();
  ASSERT_NE(comments, nullptr);
  for (const char *text :
       {"The word across is not a legal partial word.", "The word down is not a legal partial word.",
        "Across and HISS are not legal partial words.", "HISS and down are not legal partial words.",
        "Neither word is a legal partial word.", "Both words are legal partial words."}) {
    comments->Clear();
    comments->AddComment(DCS_PLACE, text);
    // ShownLine is compared with the whole sentence, so a text that was cut to fit its line would
    // fail here.
    EXPECT_EQ(comments->ShownLine(0), text);
  }
}

} // namespace
