// Zadi Vuvez's table pieces without a room: the roll judged for comments, the computer's
// typing pace, the final titles, the clock's cels, the word count and the rows' pictures.
#include "tests/Board/words/zadiroom/zadiroom_fixture.h"

namespace zadiroom {
// The three rolls hold five, four and three vowels among ten letters. The middle one gets -1 for
// person and computer alike; the others get a different number for each.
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

// A higher pace number means slower typing: pace 3 waits 22 between letters where pace 1 waits 8.
// Card 3 shortens the 22 to 10, while halving the ticks leaves it unchanged.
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
  // Pace keeps its answer within 1 to 5 for these inputs, even for 0 and 11.
  EXPECT_EQ(WYachtRoomScript::Pace(0), 1);
  EXPECT_EQ(WYachtRoomScript::Pace(4), 3);
  EXPECT_EQ(WYachtRoomScript::Pace(11), 5);
  // Each word ends with a #, the last one too, so the marks give the count. A null list counts as
  // 0.
  EXPECT_EQ(WYachtRoomScript::CountWords("CAT#DOG#"), 2);
  EXPECT_EQ(WYachtRoomScript::CountWords(nullptr), 0);
}

// The scores passed for a title are already in falling order. Tied names are read from the last to
// the first, hence Cy before Bob before Ann. A tie of all the players names nobody.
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
  // Rank sorts both arrays together, so a seat stays beside its score. Seats 1 and 3 both have 90
  // and keep that order, as do 0 and 2 with 50.
  WYachtFinalScoresDlg::Rank(scores, seats, 4);
  EXPECT_EQ(std::vector<int>(seats, seats + 4), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(std::vector<int>(scores, scores + 4), (std::vector<int>{90, 90, 50, 50}));
}

// A second is 60 ticks, and a resting digit shows cel 3 times its value: 7199 is 1:59, so 3, 15
// and 27. With 2 ticks left over the units add 1, with 1 tick they add 2: 662 is 11 * 60 + 2 and
// gives 4, 61 gives 5.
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

// Set before the first Show only keeps the number, and Text is null until then. Hide keeps the
// text object, so it can still be asked afterwards.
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

// A score of -1 marks an open row, whose picture follows tier; an entered row goes by its score
// and scoreTier. So row 1 gives 7 + 2 = 9 while open at tier 2.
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
    // View 0 means there is no picture, so the cel has no meaning and is not compared.
    if (view) {
      EXPECT_EQ(cel, c.cel) << "type " << c.type << " row " << c.row << " card " << c.card;
    }
  }
}
} // namespace zadiroom
