// The opponents' comment events: the speaker, the variant and the situations it names.
#include "backgammon/rules/CommentEvents.h"
#include "common/Random.h"
#include "shell/situationtable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace backgammon {
namespace {

// Seat 0 is the person and seat 1 the computer, so seatToMove alone decides whether the computer
// comments on its own play or on the person's.
CommentContext PersonAgainstComputer(int seatToMove) {
  CommentContext c;
  c.seatToMove = seatToMove;
  c.human[0] = true;
  c.human[1] = false;
  return c;
}

// Makes a missing second name comparable; building a std::string from a null pointer is undefined.
std::string Text(const char *name) { return name ? name : "-"; }

TEST(BackgammonComments, SpeakerAndVariant) {
  // Each row gives the event and the seat to move, then the expected speaker, its two situation
  // names and the choice value. In every row the speaker is seat 1, the computer, whoever moves;
  // "-" stands for no second name, and those rows have a choice of 1.0.
  struct Case {
    int event, seatToMove;
    bool notStarted;
    int seat;
    const char *first, *second;
    double choice;
  } cases[] = {
      // The computer (seat 1) about its own hit, and about the person's.
      {106, 1, false, 1, "GENERIC_I_CAPTURE_YOUR_PIECE", "GENERIC_GOOD_PLAY_BY_ME", 0.4},
      {106, 0, false, 1, "GENERIC_YOU_CAPTURE_MY_PIECE", "GENERIC_GOOD_PLAY_BY_OPPONENT_HUMAN", 0.4},
      // Before the game the computer seat speaks the opponent's variant.
      {100, 1, true, 1, "GENERIC_YOUR_GOOD_ROLL", "GENERIC_MY_BAD_ROLL", 0.5},
      {105, 1, false, 1, "GENERIC_YOU_MUST_PASS", "-", 1.0},
      {107, 0, false, 1, "GENERIC_I_MAKE_MULTI_PIECE_BLOCK", "-", 1.0},
      {112, 0, false, 1, "BACKGAMMON_ACCEPT_DOUBLE", "-", 1.0},
      {114, 1, false, 1, "BACKGAMMON_OFFER_DOUBLE", "-", 1.0},
      {119, 1, false, 1, "GENERIC_I_WON_GAME", "GENERIC_GOOD_RESULT_FOR_ME", 0.5},
  };
  Random random(1);
  for (const Case &c : cases) {
    CommentContext context = PersonAgainstComputer(c.seatToMove);
    context.notStarted = c.notStarted;
    const auto choice = ChooseComment(c.event, context, random);
    // Has to stop the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(choice) << c.event;
    EXPECT_EQ(choice->seat, c.seat) << c.event;
    EXPECT_EQ(Text(choice->first), c.first) << c.event;
    EXPECT_EQ(Text(choice->second), c.second) << c.event;
    EXPECT_DOUBLE_EQ(choice->choice, c.choice) << c.event;
  }
}

TEST(BackgammonComments, NobodySpeaksBetweenLikeSeatsOrForUnknownEvents) {
  Random random(1);
  CommentContext people;
  people.seatToMove = 0;
  EXPECT_FALSE(ChooseComment(106, people, random));
  CommentContext computers = people;
  // With both seats alike, event 106 has no speaker, although the same event gives a comment in
  // the mixed game above.
  computers.human[0] = computers.human[1] = false;
  EXPECT_FALSE(ChooseComment(106, computers, random));
  // These two numbers lie within the range 100 to 119 and the seats differ, but they still yield
  // nothing.
  EXPECT_FALSE(ChooseComment(111, PersonAgainstComputer(1), random));
  EXPECT_FALSE(ChooseComment(118, PersonAgainstComputer(1), random));
}

TEST(BackgammonComments, WhileACharacterTalksOnlyTheDoubleAndTheEndGoOn) {
  Random random(1);
  CommentContext talking = PersonAgainstComputer(1);
  talking.anyTalking = true;
  for (int event = 100; event <= 119; ++event) {
    const bool goesOn = event == 114 || event == 115 || event == 116 || event == 119;
    // The comparison works both ways: the four listed events must still produce a comment while
    // someone talks, and the other sixteen must not.
    EXPECT_EQ(ChooseComment(event, talking, random).has_value(), goesOn) << event;
  }
}

TEST(BackgammonComments, StuckOnTheBarHasTwoForms) {
  CommentContext c = PersonAgainstComputer(1);
  c.doubles = true;
  // Together with doubles this means that none of the four moves of the roll has been played, the
  // case in which the second form may be chosen.
  c.movesLeft = 4;
  Random random(3);
  std::set<std::string> seconds;
  // The form is drawn at random, so many draws are needed to see both; the fixed seed makes the
  // outcome repeatable.
  for (int i = 0; i < 200; ++i) {
    const auto choice = ChooseComment(103, c, random);
    ASSERT_TRUE(choice);
    EXPECT_EQ(Text(choice->first), "BACKGAMMON_I_AM_STUCK_ON_BAR");
    // The choice value must fit the second name drawn with it: 0.8 for the unusable double, 0.25
    // for the plain bad roll.
    EXPECT_DOUBLE_EQ(choice->choice, Text(choice->second) == "GENERIC_MY_DOUBLES_ROLL_UNUSABLE" ? 0.8 : 0.25);
    seconds.insert(Text(choice->second));
  }
  // Fails if either form never came up or a third one did.
  EXPECT_EQ(seconds, (std::set<std::string>{"GENERIC_MY_BAD_ROLL", "GENERIC_MY_DOUBLES_ROLL_UNUSABLE"}));
  c.movesLeft = 3; // not the whole double left: always the first form
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Text(ChooseComment(103, c, random)->second), "GENERIC_MY_BAD_ROLL");
}

TEST(BackgammonComments, TheLeadCommentFollowsTheLeader) {
  Random random(1);
  CommentContext c = PersonAgainstComputer(0);
  c.leader = 1; // the computer's colour
  auto ahead = ChooseComment(117, c, random);
  EXPECT_EQ(Text(ahead->first), "GENERIC_I_AM_AHEAD");
  EXPECT_EQ(Text(ahead->second), "GENERIC_YOU_ARE_BEHIND");
  // Only the leader changes between the two calls, so the swap from ahead to behind cannot come
  // from the seat to move. Both are worded from the computer's side.
  c.leader = 0;
  auto behind = ChooseComment(117, c, random);
  EXPECT_EQ(Text(behind->first), "GENERIC_YOU_ARE_AHEAD");
  EXPECT_EQ(Text(behind->second), "GENERIC_I_AM_BEHIND");
}

TEST(BackgammonComments, EverySituationNameIsInTheShellsTable) {
  // Compares the characters, not the pointers, as equal names in two tables need not share an
  // address.
  auto known = [](const char *name) {
    const SituationRecord *table = StoredSituations();
    for (int row = 0; row < CharacterLines::GetSituationCount(); ++row)
      if (std::strcmp(table[row].name, name) == 0) return true;
    return false;
  };
  // Numbers without an entry give a null pointer and are passed over, as are empty name slots in
  // an entry. Both the mover's and the opponent's pair are checked, so a misspelt name shows up
  // even if no other test draws it.
  for (int event = 100; event <= 119; ++event)
    if (const CommentEvent *e = FindCommentEvent(event))
      for (const char *name : {e->mover.first, e->mover.second, e->opponent.first, e->opponent.second})
        if (name) {
          EXPECT_TRUE(known(name)) << event << " " << name;
        }
  // The loop above sees only the names held in the event entries; these two are looked up on their
  // own.
  for (const char *name : {"GENERIC_MY_DOUBLES_ROLL_UNUSABLE", "GENERIC_YOUR_DOUBLES_ROLL_UNUSABLE"})
    EXPECT_TRUE(known(name)) << name;
}

} // namespace
} // namespace backgammon
