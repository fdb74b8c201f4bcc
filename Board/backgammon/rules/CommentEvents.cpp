/*
 * Decides whether a computer seat comments on a numbered game event, and with which line names.
 * ChooseComment first looks the event up in one of two fixed tables, then picks the speaking seat
 * from who is human and whose turn it is, and that seat's role picks the row's mover or opponent
 * variant. Two events are then adjusted from the context after the row has been copied into the
 * result, so the shared tables stay constant. The names in the result point at string literals,
 * which live as long as the program, so a caller need not free or copy them.
 */
#include "backgammon/rules/CommentEvents.h"

#include "common/Random.h"

#include <iterator>

namespace backgammon {

namespace {

// Each row holds the event, the lines for a computer that is itself to move, the lines for a
// computer whose opponent is to move, then choice and importance. Names are written from the
// speaker's side, so row 100 swaps MY and YOUR between the two variants. Numbers 111 and 118 have
// no row, so looking them up gives null and ChooseComment stays silent.
const CommentEvent kEvents[] = {
    {100, {"GENERIC_MY_GOOD_ROLL", "GENERIC_YOUR_BAD_ROLL"}, {"GENERIC_YOUR_GOOD_ROLL", "GENERIC_MY_BAD_ROLL"}, 0.5, 1.0},
    {101, {"GENERIC_MY_DOUBLES_ROLL", "GENERIC_MY_GOOD_ROLL"}, {"GENERIC_YOUR_DOUBLES_ROLL", "GENERIC_YOUR_GOOD_ROLL"}, 0.7, 0.75},
    {102, {"GENERIC_MY_DOUBLES_ROLL_UNUSABLE", "GENERIC_MY_BAD_ROLL"},
     {"GENERIC_YOUR_DOUBLES_ROLL_UNUSABLE", "GENERIC_YOUR_BAD_ROLL"}, 0.7, 0.75},
    {103, {"BACKGAMMON_I_AM_STUCK_ON_BAR", "GENERIC_MY_BAD_ROLL"}, {"BACKGAMMON_YOU_ARE_STUCK_ON_BAR", "GENERIC_YOUR_BAD_ROLL"}, 0.25, 0.75},
    {104, {"GENERIC_I_MUST_PASS", nullptr}, {"GENERIC_YOU_MUST_PASS", nullptr}, 1.0, 0.75},
    {105, {"GENERIC_YOU_MUST_PASS", nullptr}, {"GENERIC_I_MUST_PASS", nullptr}, 1.0, 1.0},
    {106, {"GENERIC_I_CAPTURE_YOUR_PIECE", "GENERIC_GOOD_PLAY_BY_ME"},
     {"GENERIC_YOU_CAPTURE_MY_PIECE", "GENERIC_GOOD_PLAY_BY_OPPONENT_HUMAN"}, 0.4, 1.0},
    {107, {"GENERIC_YOU_MAKE_MULTI_PIECE_BLOCK", nullptr}, {"GENERIC_I_MAKE_MULTI_PIECE_BLOCK", nullptr}, 1.0, 1.0},
    {108, {"GENERIC_MY_GOOD_ROLL", nullptr}, {"GENERIC_YOUR_GOOD_ROLL", nullptr}, 0.8, 0.75},
    {109, {"BACKGAMMON_START_OF_RACE", nullptr}, {"BACKGAMMON_START_OF_RACE", nullptr}, 1.0, 0.75},
    {110, {"GENERIC_POSITIVE_HAPPY", nullptr}, {"GENERIC_NEGATIVE_SAD", nullptr}, 1.0, 0.75},
    {112, {"BACKGAMMON_ACCEPT_DOUBLE", nullptr}, {"BACKGAMMON_ACCEPT_DOUBLE", nullptr}, 1.0, 1.0},
    {113, {"BACKGAMMON_DECLINE_DOUBLE", nullptr}, {"BACKGAMMON_DECLINE_DOUBLE", nullptr}, 1.0, 1.0},
    {114, {"BACKGAMMON_OFFER_DOUBLE", nullptr}, {"BACKGAMMON_OFFER_DOUBLE", nullptr}, 1.0, 1.0},
    {115, {"BACKGAMMON_I_GAMMONED", nullptr}, {"BACKGAMMON_YOU_GAMMONED", nullptr}, 1.0, 1.0},
    {116, {"BACKGAMMON_I_BACKGAMMONED", nullptr}, {"BACKGAMMON_YOU_BACKGAMMONED", nullptr}, 1.0, 1.0},
    {117, {"GENERIC_I_AM_AHEAD", "GENERIC_YOU_ARE_BEHIND"}, {"GENERIC_YOU_ARE_AHEAD", "GENERIC_I_AM_BEHIND"}, 0.5, 0.75},
    {119, {"GENERIC_I_WON_GAME", "GENERIC_GOOD_RESULT_FOR_ME"}, {"GENERIC_YOU_WON_GAME", "GENERIC_GOOD_RESULT_FOR_OPPONENT_HUMAN"}, 0.5, 1.0},
};

// The sampler's situations for the same events, with the same choices and importances; a
// number stands for a situation of the sampler's own table.
const CommentEvent kSamplerEvents[] = {
    {100, {"GENERIC_MY_GOOD_ROLL", "GENERIC_YOUR_BAD_ROLL"}, {"GENERIC_YOUR_GOOD_ROLL", "GENERIC_MY_BAD_ROLL"}, 0.5, 1.0},
    {101, {"PACHGAMMON_MY_GOOD_DOUBLES", "GENERIC_MY_GOOD_ROLL"}, {"PACHGAMMON_YOUR_GOOD_DOUBLES", "GENERIC_YOUR_GOOD_ROLL"}, 0.7, 0.75},
    {102, {"PACHGAMMON_MY_BAD_DOUBLES", "GENERIC_MY_BAD_ROLL"}, {"PACHGAMMON_YOUR_BAD_DOUBLES", "GENERIC_YOUR_BAD_ROLL"}, 0.7, 0.75},
    {103, {"BACKGAMMON_I_AM_STUCK_ON_BAR", "GENERIC_MY_BAD_ROLL"}, {"BACKGAMMON_YOU_ARE_STUCK_ON_BAR", "GENERIC_YOUR_BAD_ROLL"}, 0.25, 0.75},
    {104, {"PACHGAMMON_I_MUST_PASS_NO_ROLL", nullptr}, {"PACHGAMMON_YOU_MUST_PASS_NO_ROLL", nullptr}, 1.0, 0.75},
    {105, {"PACHGAMMON_YOU_MUST_PASS_NO_ROLL", nullptr}, {"PACHGAMMON_I_MUST_PASS_NO_ROLL", nullptr}, 1.0, 1.0},
    {106, {"PACHGAMMON_I_CAPTURE", "GENERIC_MY_NICE_MOVE"}, {"PACHGAMMON_YOU_CAPTURE", "GENERIC_YOUR_NICE_MOVE"}, 0.4, 1.0},
    {107, {"PACHGAMMON_YOU_MAKE_BLOCK", nullptr}, {"PACHGAMMON_I_MAKE_BLOCK", nullptr}, 1.0, 1.0},
    {108, {"GENERIC_MY_GOOD_ROLL", nullptr}, {"GENERIC_YOUR_GOOD_ROLL", nullptr}, 0.8, 0.75},
    {109, {"BACKGAMMON_START_OF_RACE", nullptr}, {"BACKGAMMON_START_OF_RACE", nullptr}, 1.0, 0.75},
    {110, {"BACKGAMMON_I_BEAR_FIRST", nullptr}, {"BACKGAMMON_YOU_BEAR_FIRST", nullptr}, 1.0, 0.75},
    {112, {"BACKGAMMON_ACCEPT_DOUBLE", nullptr}, {"BACKGAMMON_ACCEPT_DOUBLE", nullptr}, 1.0, 1.0},
    {113, {"BACKGAMMON_DECLINE_DOUBLE", nullptr}, {"BACKGAMMON_DECLINE_DOUBLE", nullptr}, 1.0, 1.0},
    {114, {"BACKGAMMON_OFFER_DOUBLE", nullptr}, {"BACKGAMMON_OFFER_DOUBLE", nullptr}, 1.0, 1.0},
    {115, {"BACKGAMMON_I_GAMMONED", nullptr}, {"BACKGAMMON_YOU_GAMMONED", nullptr}, 1.0, 1.0},
    {116, {"BACKGAMMON_I_BACKGAMMONED", nullptr}, {"BACKGAMMON_YOU_BACKGAMMONED", nullptr}, 1.0, 1.0},
    {117, {"GENERIC_I_AM_AHEAD", "GENERIC_YOU_ARE_BEHIND"}, {"GENERIC_YOU_ARE_AHEAD", "GENERIC_I_AM_BEHIND"}, 0.5, 0.75},
    {119, {"1003", "GENERIC_GOOD_FOR_ME"}, {"1004", "GENERIC_GOOD_FOR_YOU"}, 0.5, 1.0},
};

// The array is taken by reference so that its length is deduced and rows can be added without a
// count to update. The first match wins, so a duplicate event number further down would never be
// reached. The pointer refers to a static row and stays valid.
template <std::size_t N> const CommentEvent *Find(const CommentEvent (&table)[N], int event) {
  for (const CommentEvent &e : table)
    if (e.event == event) return &e;
  return nullptr;
}

// These events may start while another character is still talking; any other event is dropped in
// that case, not queued.
bool TalksOver(int event) { return event == 114 || event == 115 || event == 116 || event == 119; }

} // namespace

const CommentEvent *FindCommentEvent(int event) { return Find(kEvents, event); }
const CommentEvent *FindSamplerCommentEvent(int event) { return Find(kSamplerEvents, event); }

std::optional<CommentChoice> ChooseComment(int event, const CommentContext &c, Random &random, bool sampler) {
  const CommentEvent *e = sampler ? FindSamplerCommentEvent(event) : FindCommentEvent(event);
  // An unknown event ends here, before any random number is drawn.
  if (!e) return std::nullopt;
  int seat = -1;
  bool moverSpeaks = false;
  // Before the opening roll is decided there is no mover, so moverSpeaks stays false and the
  // opponent variant is used. Seat 1 is tried first and seat 0 speaks only when seat 1 is human.
  if (c.notStarted) {
    seat = !c.human[1] ? 1 : !c.human[0] ? 0 : -1;
  } else if (c.seatToMove >= 0 && !c.human[c.seatToMove] && c.human[1 - c.seatToMove]) {
    // The test above has checked that seatToMove is not negative before using it as an index, and
    // 1 - seatToMove is the other seat. If both seats are human or both are computers, neither
    // branch applies and seat stays -1.
    seat = c.seatToMove;
    moverSpeaks = true;
  } else if (c.seatToMove >= 0 && c.human[c.seatToMove] && !c.human[1 - c.seatToMove]) {
    seat = 1 - c.seatToMove;
  }
  if (seat < 0 || (c.anyTalking && !TalksOver(event))) return std::nullopt;
  const CommentVariant &v = moverSpeaks ? e->mover : e->opponent;
  CommentChoice choice{seat, v.first, v.second, e->choice, e->importance};
  // Being stuck on the bar with an unplayed double (all four moves left) can be told as a wasted
  // double instead. The draw comes last in the condition, so random numbers are used up only when
  // the rest holds. A draw below 30 replaces the second line and raises choice from the row's 0.25
  // to 0.8.
  if (event == 103 && c.doubles && c.movesLeft == 4 && random.Next(100) < 30) {
    choice.second = sampler ? (moverSpeaks ? "PACHGAMMON_MY_BAD_DOUBLES" : "PACHGAMMON_YOUR_BAD_DOUBLES")
                            : (moverSpeaks ? "GENERIC_MY_DOUBLES_ROLL_UNUSABLE" : "GENERIC_YOUR_DOUBLES_ROLL_UNUSABLE");
    choice.choice = 0.8;
  }
  // Who leads does not depend on who moves, so both names from the row are replaced here. With
  // leader 1 and seat 1 speaking, the result is I_AM_AHEAD and YOU_ARE_BEHIND. Both tables use the
  // same names for this event, so sampler needs no separate case.
  if (event == 117) {
    const bool ahead = c.leader == (seat == 0 ? 0 : 1);
    choice.first = ahead ? "GENERIC_I_AM_AHEAD" : "GENERIC_YOU_ARE_AHEAD";
    choice.second = ahead ? "GENERIC_YOU_ARE_BEHIND" : "GENERIC_I_AM_BEHIND";
  }
  return choice;
}

} // namespace backgammon
