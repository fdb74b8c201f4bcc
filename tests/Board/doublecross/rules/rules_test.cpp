// Hand-worked boards: partial words, words across and down, undo, bombs, cascades, specials.
#include "doublecross_fixture.h"

#include "doublecross/rules/DblCrossBytes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Expected {
  int kind, x, y;
  const char *text; // null: not compared
};

// The size check comes first and leaves this helper on a mismatch, so the loop cannot index past
// the shorter list. It does not end the calling test, which goes on to its own checks.
void ExpectSteps(const std::vector<DblCrossStep> &steps, const std::vector<Expected> &expected) {
  ASSERT_EQ(steps.size(), expected.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].kind, expected[i].kind) << "step " << i;
    EXPECT_EQ(steps[i].x, expected[i].x) << "step " << i;
    EXPECT_EQ(steps[i].y, expected[i].y) << "step " << i;
    if (expected[i].text) {
      EXPECT_STREQ(steps[i].text, expected[i].text) << "step " << i;
    }
  }
}

// The pointer belongs to a message in the vector, so the vector must outlive its use. It is null
// when no play report was posted, and callers here use it only after a play.
const DblCrossPlayReport *LastReport(const std::vector<std::unique_ptr<DblCrossMessage>> &messages) {
  const DblCrossPlayReport *r = nullptr;
  for (const auto &m : messages)
    if (m->GetType() == DCM_PLAY_REPORT)
      r = m->GetReport();
  return r;
}

// Seven empty rows, then the given ones from row 7.
std::vector<std::string> At7(std::vector<std::string> rows) {
  rows.insert(rows.begin(), 7, "");
  return rows;
}

} // namespace

// The T at (2, 7) closes CAT along row 7 and TEA down column 2. The steps come in a fixed order:
// the place, the word across, the tiles it stabilises, then the word down, which finds its tiles
// already stable and adds no second stabilise step.
TEST(DblCrossRules, ATileMakingWordsAcrossAndDownIsStableWithBothLengths) {
  Game g;
  g.SetBoard(At7({"CA", "..E", "..A"}));
  g.SetRack(0, "T");
  g.client.PlayTile('T', 2, 7, 0, 0);
  auto m = g.Drain();
  ExpectSteps(Game::Steps(m), {{DCS_PLACE, 2, 7, "CAT, TEA are legal partial words."},
                               {DCS_WORD, 0, 7, "Made Word: CAT."},
                               {DCS_STABILIZE, 2, 7, "Stabilizing: T."},
                               {DCS_WORD, 2, 7, "Made Word: TEA."}});
  // The shared tile counts both words, 3 for CAT and 3 for TEA.
  EXPECT_EQ(Game::Steps(m)[2].value8, 6);
  const DblCrossPlayReport *r = LastReport(m);
  EXPECT_EQ(r->stableX, 2);
  EXPECT_EQ(r->stableY, 7);
  EXPECT_EQ(r->crossLength, 2);
  EXPECT_EQ(r->canUndo, 0);
  // CAT 3, TEA 3 and the T's own 6; the other letters were drawn stable and earn nothing.
  EXPECT_EQ(g.S().score[0], 3 + 3 + 6);
  EXPECT_EQ(g.Srv().GetServerState(), DSS_NEXT_TURN) << "the rack is empty";
}

TEST(DblCrossRules, OneWordStabilizesItsTilesWithItsLengthOnly) {
  Game g;
  g.SetBoard(At7({"CA"}));
  g.SetRack(0, "TS");
  g.client.PlayTile('T', 2, 7, 0, 0);
  auto m = g.Drain();
  ExpectSteps(Game::Steps(m), {{DCS_PLACE, 2, 7, "CAT is a legal partial word."},
                               {DCS_WORD, 0, 7, "Made Word: CAT."},
                               {DCS_STABILIZE, 2, 7, nullptr}});
  EXPECT_EQ(Game::Steps(m)[2].value8, 3);
  // The stable square and the cross length are filled only when the tile makes words both ways, so
  // with CAT alone they keep -1 and 0.
  EXPECT_EQ(LastReport(m)->stableX, -1);
  EXPECT_EQ(LastReport(m)->crossLength, 0);
  // CAT 3 and the T 3, since just one word runs through it.
  EXPECT_EQ(g.S().score[0], 6);
  EXPECT_EQ(g.Srv().GetServerState(), DSS_IDLE) << "a letter is left";
}

// In ".CATq" the stable block is CAT at 1 to 3 and the q beyond it is loose. A tile at 0 is judged
// by SCAT, not SCATQ, so a loose tail cannot make a good tile illegal.
TEST(DblCrossRules, OnlyTheStretchToTheFarEndOfTheStableBlockMustBeAPartialWord) {
  Game g;
  g.SetBoard(At7({".CATq"}));
  g.SetRack(0, "SZ");
  g.client.PlayTile('S', 0, 7, 0, 0);
  auto steps = Game::Steps(g.Drain());
  // What happens to the q afterwards is left open, so only the first two steps are compared.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_STREQ(steps[0].text, "SCAT is a legal partial word.");
  EXPECT_STREQ(steps[1].text, "Made Word: SCAT.");

  Game h;
  h.SetBoard(At7({".CATq"}));
  h.SetRack(0, "ZS");
  h.S().score[0] = 2;
  h.client.PlayTile('Z', 0, 7, 0, 0);
  ExpectSteps(Game::Steps(h.Drain()),
              {{DCS_PLACE, 0, 7, ""}, {DCS_REMOVE, 0, 7, "ZCAT is not a legal partial word."}});
  EXPECT_EQ(h.S().Cell(0, 7), 0);
  EXPECT_EQ(h.S().score[0], 0) << "the cost floors at 0";
  // The turn ends although the S is still in the rack: a refused tile costs the turn as well as
  // points.
  EXPECT_EQ(h.Srv().GetServerState(), DSS_NEXT_TURN);
}

TEST(DblCrossRules, APlainTileThatMadeNoWordCanBeTakenBackOnce) {
  Game g;
  g.SetBoard(At7({"CA", "", "", ".......$"}));
  g.SetRack(0, "TEA");
  // Column 5 is three empty squares away from CA, so the T touches nothing and makes no word,
  // which is what lets it be taken back.
  g.client.PlayTile('T', 5, 7, 0, 0);
  auto m = g.Drain();
  EXPECT_EQ(LastReport(m)->canUndo, 1);
  g.client.UndoTile();
  m = g.Drain();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0]->GetType(), DCM_TILE_TAKEN_BACK);
  EXPECT_EQ(dblbytes::I16(m[0]->GetPayload(), 0), 0);
  // The payload is packed: a 16-bit value at byte 0, then the column as a 32-bit value at byte 2.
  EXPECT_EQ(dblbytes::I32(m[0]->GetPayload(), 2), 5);
  EXPECT_EQ(g.S().rack[0][0], 'T');
  EXPECT_EQ(g.S().Cell(5, 7), 0);
  g.client.UndoTile(); // nothing left to take back
  EXPECT_EQ(g.Drain().size(), 0u);
  EXPECT_EQ(g.S().rack[0][0], 'T');

  // Slot 1 holds the E of "TEA". A special space has already paid out when the tile lands, so such
  // a tile cannot be taken back even though it made no word.
  g.client.PlayTile('E', 7, 10, 0, 1); // on a bonus space
  EXPECT_EQ(LastReport(g.Drain())->canUndo, 0);
  g.client.PlayTile('T', 5, 7, 0, 0);
  g.Drain();
  g.client.EndTurn();
  // EndTurn alone does not start the next turn; Doit carries the game on to it. The Drain after it
  // clears those messages, so the count below sees just what UndoTile posts.
  g.client.Doit(-1);
  g.Drain();
  g.client.UndoTile(); // a new turn: the last turn's tile stays
  EXPECT_EQ(g.Drain().size(), 0u);
  EXPECT_EQ(g.S().Letter(5, 7), 'T');
}

// The corner at (0, 0) has seat 0's colour, so the turn first passes to seat 1, whose tile sets
// the bomb off. The squared distances of the three loose letters are 5 for (1, 2), 9 for (3, 0)
// and 200 for (10, 10). Reading the board row by row would put (3, 0) first.
TEST(DblCrossRules, AColouredBombDestroysItsColoursUnstableLettersNearestFirst) {
  Game g;
  g.SetBoard({"*..a", "", ".a.......Z", "", "", "", "", "", "", "", "..........a"});
  g.client.EndTurn();
  g.client.Doit(-1);
  g.Drain();
  g.SetOwner(9, 2, 0); // a stable letter of player 0 stays
  g.S().score[0] = 5;
  g.SetRack(1, "E");
  g.client.PlayTile('E', 0, 0, 1, 0);
  ExpectSteps(Game::Steps(g.Drain()), {{DCS_PLACE, 0, 0, nullptr},
                                       {DCS_COLOR_BOMB, 0, 0, "Bomb: Destroys unstable red tiles."},
                                       {DCS_REMOVE, 1, 2, ""},
                                       {DCS_REMOVE, 3, 0, ""},
                                       {DCS_REMOVE, 10, 10, ""}});
  EXPECT_EQ(g.S().score[1], 8);
  // Three tiles at 4 each would cost 12, but seat 0 has 5, so its score stops at 0.
  EXPECT_EQ(g.S().score[0], 0);
  EXPECT_EQ(g.S().Letter(9, 2), 'Z');
  EXPECT_EQ(g.S().Letter(0, 0), 'E');
}

// The blast stabilises TEA, whose top end (c) then goes: its column is no partial word. Its
// row's CAT is no word of the played tile and is not reported as made.
TEST(DblCrossRules, AColouredBombsCascadeLeavesThePlayedTilesWordsItsOwn) {
  Game g;
  g.SetBoard({"*", "", "", "....cAT", "....T", "....E", "....an"});
  g.client.EndTurn();
  g.client.Doit(-1);
  g.Drain();
  // SetBoard gives loose letters to seat 0, whose colour the bomb destroys. Handing the c and the
  // a to seat 1 leaves the n as the only letter the blast itself takes; the c goes later, by the
  // check of its column.
  g.SetOwner(4, 3, 1);
  g.SetOwner(4, 6, 1); // (5, 6) stays red
  g.SetRack(1, "E");
  g.client.PlayTile('E', 0, 0, 1, 0);
  ExpectSteps(Game::Steps(g.Drain()), {{DCS_PLACE, 0, 0, nullptr},
                                       {DCS_COLOR_BOMB, 0, 0, "Bomb: Destroys unstable red tiles."},
                                       {DCS_REMOVE, 5, 6, ""},
                                       {DCS_WORD, 4, 4, "Made Word: TEA."},
                                       {DCS_STABILIZE, 4, 6, "Stabilizing: A."},
                                       {DCS_REMOVE, 4, 3, "CTEA is not a legal partial word."}});
  EXPECT_EQ(g.S().Letter(4, 3), 0);
  EXPECT_EQ(g.host.asserts, "");
}

// The same corner as in the blast tests, but laid on by seat 0 itself: the bomb is defused, no
// letter is removed and the loose a at (3, 0) stays.
TEST(DblCrossRules, TheOwnerOfTheColourDefusesItsBomb) {
  Game g;
  g.SetBoard({"*..a"});
  g.SetRack(0, "E");
  g.client.PlayTile('E', 0, 0, 0, 0);
  ExpectSteps(Game::Steps(g.Drain()),
              {{DCS_PLACE, 0, 0, nullptr}, {DCS_COLOR_BOMB, 0, 0, "Red player defuses red bomb."}});
  EXPECT_EQ(g.S().score[0], 16);
  EXPECT_EQ(g.S().Letter(3, 0), 'A');
}

// The bomb takes the e at (5, 6), the only link between the stable S and the rest. The a, t and o
// then fall one after another, each cut off by the loss of the one before. The S lies in the same
// column but is stable, so it stays.
TEST(DblCrossRules, RemovingOneTileCascadesThroughEveryCutOffLetter) {
  Game g;
  g.SetBoard({"", "", "", "", "", ".....S", ".....eat", ".......o"});
  for (auto [x, y] : {std::pair{5, 6}, {6, 6}, {7, 6}, {7, 7}})
    g.SetOwner(x, y, 1);
  g.S().score[1] = 20;
  g.S().bombRack[0][1] = 'N';
  g.client.PlayBomb(30047, 5, 6, 0, 1);
  ExpectSteps(Game::Steps(g.Drain()), {{DCS_PLACE, 5, 6, ""},
                                       {DCS_BOMB_PLAYED, 5, 6, "Vertical Bomb Played."},
                                       {DCS_REMOVE, 5, 6, ""},
                                       {DCS_REMOVE, 6, 6, "Removing orphaned tiles."},
                                       {DCS_REMOVE, 7, 6, "Removing orphaned tiles."},
                                       {DCS_REMOVE, 7, 7, "Removing orphaned tiles."}});
  // Four tiles at 4 each: 20 - 16 = 4. The cost falls on seat 1, who owns them, not on the seat
  // that played the bomb.
  EXPECT_EQ(g.S().score[1], 4);
  EXPECT_EQ(g.S().Letter(5, 5), 'S');
  EXPECT_EQ(g.S().bombRack[0][1], '-');
  EXPECT_EQ(g.Srv().GetServerState(), DSS_IDLE) << "a bomb does not end the turn";
}

// Row 0 holds no letters, so no remove step follows, and CAT in row 7 is out of the bomb's reach.
TEST(DblCrossRules, ABombOnAnEmptyRowStillReportsTwoSteps) {
  Game g;
  g.SetBoard(At7({"CAT"}));
  g.S().bombRack[0][0] = 'E';
  g.client.PlayBomb(30048, 4, 0, 0, 0);
  auto steps = Game::Steps(g.Drain());
  ExpectSteps(steps, {{DCS_PLACE, 4, 0, ""}, {DCS_BOMB_PLAYED, 4, 0, "Horizontal Bomb Played."}});
  EXPECT_EQ(steps[0].value8, 27);
  EXPECT_EQ(steps[1].value8, 1);
}

TEST(DblCrossRules, TheDoublerDoublesTheRestOfTheTurnOnly) {
  Game g;
  g.SetBoard(At7({"CA", "", "", "", "", "", "...?"}));
  // Fixes what the first '?' of the drawing gives, so the test does not depend on the generator.
  // Index 0 goes with the first mystery entry that SetBoard fills, index 1 with the second.
  g.Srv().mysteryOutcome[0] = 8;
  g.SetRack(0, "ET");
  g.client.PlayTile('E', 3, 13, 0, 0);
  ExpectSteps(Game::Steps(g.Drain()),
              {{DCS_PLACE, 3, 13, nullptr}, {DCS_MYSTERY, 3, 13, "All point values this turn are doubled!"}});
  g.client.PlayTile('T', 2, 7, 0, 1);
  g.Drain();
  // CAT 3 and its T 3, doubled to 12. The E laid before it made no word and adds nothing.
  EXPECT_EQ(g.S().score[0], 2 * (3 + 3));
  g.client.EndTurn();
  g.client.Doit(-1);
  EXPECT_EQ(g.S().multiplier, 1);
}

TEST(DblCrossRules, ABlackHoleTakesTheTileTheSpaceAndTheTurn) {
  Game g;
  g.SetBoard(At7({"CA", "...?"}));
  g.Srv().mysteryOutcome[0] = 18;
  g.S().score[0] = 3;
  g.SetRack(0, "ET");
  g.client.PlayTile('E', 3, 8, 0, 0);
  ExpectSteps(Game::Steps(g.Drain()),
              {{DCS_PLACE, 3, 8, nullptr}, {DCS_MYSTERY, 3, 8, "Black Hole: Lose your tile and your turn!"}});
  EXPECT_EQ(g.S().Cell(3, 8), 0);
  EXPECT_EQ(g.S().score[0], 0);
  // The T is still in the rack, so it is the black hole and not an empty rack that ends the turn.
  EXPECT_EQ(g.Srv().GetServerState(), DSS_NEXT_TURN);
}

// Starts one rung below the top: 70 is paid and the ladder moves to index 7 and 95, then stays
// there, so the totals run 70, 165, 260. The empty squares between the bonus spaces keep the three
// E's from forming a line that would be judged as a word.
TEST(DblCrossRules, TheBonusLadderStopsAtItsLastValue) {
  Game g;
  g.SetBoard({"$.$.$"});
  g.Srv().bonusIndex = 6;
  g.Srv().bonusValue = 70;
  g.SetRack(0, "EEE");
  const int expected[] = {70, 95, 95};
  int total = 0;
  for (int i = 0; i < 3; ++i) {
    g.client.PlayTile('E', 2 * i, 0, 0, static_cast<int16_t>(i));
    auto steps = Game::Steps(g.Drain());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].kind, DCS_BONUS);
    EXPECT_EQ(std::string(steps[1].text), "Get " + std::to_string(expected[i]) + " points.");
    total += expected[i];
    EXPECT_EQ(g.S().score[0], total);
  }
  EXPECT_EQ(g.Srv().bonusIndex, 7);
}

TEST(DblCrossRules, ABombFromAMysterySpaceOnlyScoresWhenBothSlotsAreFull) {
  Game g;
  g.SetBoard({"?.?"});
  g.Srv().mysteryOutcome[0] = 16;
  g.Srv().mysteryOutcome[1] = 15;
  g.SetRack(0, "EE");
  // Slot 1 is taken beforehand, so the first bomb won must go into slot 0 and the second finds
  // both full.
  g.S().bombRack[0][1] = 'E';
  g.client.PlayTile('E', 0, 0, 0, 0);
  EXPECT_STREQ(Game::Steps(g.Drain())[1].text, "Any Direction Bomb:  Play at any time!");
  EXPECT_EQ(g.S().bombRack[0][0], 'A');
  EXPECT_EQ(g.S().score[0], 4);
  g.client.PlayTile('E', 2, 0, 0, 1);
  EXPECT_STREQ(Game::Steps(g.Drain())[1].text, "Directional Bomb: two bomb limit!");
  // The second space adds 2 to the 4 already scored, and its bomb is not kept.
  EXPECT_EQ(g.S().score[0], 6);
}

// Both words are read before the first stabilises: GIT's trim takes the l after T off, the
// check of the words beside it makes UNTO, and UNTO's trim takes the l of GLIA off (LUNTO is no
// partial word). GLIA is no longer on the board, so it is neither reported nor scored: a
// person who laid the l under the stable G and then lays the I meets it.
TEST(DblCrossRules, ADownWordWhoseLetterTheAcrossWordTookOffIsNotMade) {
  // The dictionary holds just these three words, so GITLA, NL and LUNTO lie inside none of them
  // and are refused. With a larger list one of them could become legal and the chain would stop
  // early.
  Game g(2, {{"GIT", 0}, {"GLIA", 0}, {"UNTO", 0}});
  g.SetBoard({".......G", ".......lUntO", "......g.Tla", ".......A"});
  g.SetRack(0, "I");
  g.client.PlayTile('I', 7, 2, 0, 0);
  ExpectSteps(Game::Steps(g.Drain()), {{DCS_PLACE, 7, 2, "GIT, GLIA are legal partial words."},
                                       {DCS_WORD, 6, 2, "Made Word: GIT."},
                                       {DCS_STABILIZE, 6, 2, "Stabilizing: G."},
                                       {DCS_STABILIZE, 7, 2, "Stabilizing: I."},
                                       {DCS_REMOVE, 9, 2, "GITLA, NL are not legal partial words."},
                                       {DCS_REMOVE, 10, 2, "Removing orphaned tiles."},
                                       {DCS_WORD, 8, 1, "Made Word: UNTO."},
                                       {DCS_STABILIZE, 9, 1, "Stabilizing: N."},
                                       {DCS_STABILIZE, 10, 1, "Stabilizing: T."},
                                       {DCS_REMOVE, 7, 1, "LUNTO is not a legal partial word."}});
  EXPECT_EQ(g.S().Cell(7, 1), 0);
  // GIT 3, G 3, I 3 + 4, two tiles off -8, UNTO 4, N 4, T 4, the l off -4: every tile is seat 0's.
  EXPECT_EQ(g.S().score[0], 13);
}

// A partial word that is an excluded word (CAT left inside SCAT, TEA inside STEAK, ZCAT in no
// word) is said by its direction: no text of the play names an excluded word, and the board
// keeps the letters.
TEST(DblCrossRules, TheCommentNamesNoExcludedPartialWord) {
  // CAT is left out as a word and is known only as a run inside SCAT. Were it a word, laying the T
  // would make it, and the step announcing that would be a different case from a partial word.
  const std::map<std::string, int> words = {{"SCAT", 0}, {"TEA", 0}}, noTea = {{"SCAT", 0}, {"STEAK", 0}};
  struct Case {
    std::set<std::string> excluded;
    // A reference, so the maps above must outlive the cases.
    const std::map<std::string, int> &words;
    std::vector<std::string> rows; // from row 5
    char letter;
    int x;
    const char *text;
  } cases[] = {
      {{"CAT"}, words, {"", "", "CA"}, 'T', 2, "The word across is a legal partial word."},
      {{"CAT"}, words, {"", "", "CA", "..E", "..A"}, 'T', 2, "Across and TEA are legal partial words."},
      {{"CAT"}, words, {"..C", "..A", "...EA"}, 'T', 2, "TEA and down are legal partial words."},
      {{"CAT", "TEA"}, noTea, {"", "", "CA", "..E", "..A"}, 'T', 2, "Both words are legal partial words."},
      {{"ZCAT"}, words, {"", "", ".CAT", "C", "A", "T"}, 'Z', 0, "Neither word is a legal partial word."},
      {{"ZCAT"}, words, {"", "", ".CAT"}, 'Z', 0, "The word across is not a legal partial word."},
  };
  for (const Case &c : cases) {
    Game g(2, c.words);
    g.host.excluded = c.excluded;
    std::vector<std::string> rows(5, "");
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    g.SetBoard(rows);
    g.SetRack(0, std::string(1, c.letter));
    g.client.PlayTile(c.letter, c.x, 7, 0, 0);
    // The sentence may sit in different steps: a legal tile has it on the place step, a refused Z
    // on the remove step. The search therefore goes through them all.
    bool said = false;
    for (const DblCrossStep &step : Game::Steps(g.Drain())) {
      said = said || std::string(step.text) == c.text;
      for (const std::string &word : c.excluded)
        EXPECT_EQ(std::string(step.text).find(word), std::string::npos) << step.text;
    }
    EXPECT_TRUE(said) << c.text;
    // Z is the only letter here that is refused, so its square must be empty again while the T's
    // keep theirs.
    EXPECT_EQ(g.S().Letter(c.x, 7) != 0, c.letter != 'Z') << "a legal tile stays on the board";
  }
}
