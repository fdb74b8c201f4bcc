/*
 * Runs a game as a small state machine. Commands such as EndTurn and ExchangeRack record what is
 * due in serverState, and each Doit call carries out one pending step: a deal, the next turn, a
 * computer turn, the end or a restart. Tiles and bombs go straight to the engine to be judged,
 * while NextTurn refills the racks from the bag and moves to the next seat. The room learns the
 * results from messages posted to the client. StartGame or RestoreGame must come first, since they
 * create the state, bag and engine the other methods share.
 */
#include "doublecross/rules/DblCrossServer.h"

#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossBytes.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossEngine.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossReport.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "common/SaturatingAdd.h"

#include <cctype>
#include <cstring>

namespace {

// Draws that look for a start word, a special's square or a mystery outcome before the
// first fitting one in order is taken.
const int kStartWordDraws = 200, kSquareDraws = 400, kOutcomeDraws = 200;
// The order runs round the board, so corners k and k + 2 are diagonal opposites; ColourCorners
// relies on this with two players.
const int kCorners[4][2] = {{0, 0}, {14, 0}, {14, 14}, {0, 14}};

bool IsColouredBombOutcome(int o) { return o >= 10 && o <= 13; }
bool IsDirectionalOutcome(int o) { return o >= 14 && o <= 16; }

} // namespace

// The ladder values come first and the outcome values after them. A shorter list would still
// compile and leave zeros at the end.
DblCrossValueTable::DblCrossValueTable() {
  const int16_t v[kLadder + kOutcomes] = {5,     10,    15,    25,    35,    50,    70,    95,    10,   15,
                                          25,    35,    0,     100,   -10,   -25,   200,   300,   30043, 30044,
                                          30045, 30046, 30048, 30047, 30049, 30050, 30050, 30050};
  std::memcpy(values, v, sizeof values);
}

DblCrossServer::DblCrossServer(DblCrossClient *c, DblCrossHost *h) : client(c), host(h) {}

DblCrossServer::~DblCrossServer() = default;

uint8_t *DblCrossServer::Settings() const { return host ? host->MainPlayerSettings() : nullptr; }

void DblCrossServer::Post(int32_t type, const void *payload) {
  if (client)
    client->PostMessage(type, payload);
}

void DblCrossServer::PostState(int32_t type) {
  uint8_t bytes[DBLCROSS_STATE_SIZE];
  state->Write(bytes);
  Post(type, bytes);
}

// DblCrossMessage casts the untyped pointer straight back to a DblCrossReport, so nothing else may
// be posted under this type.
void DblCrossServer::PostReport(DblCrossReport *report) { Post(DCM_PLAY_REPORT, report); }

// Prepares a new game but deals nothing: that waits for the next Doit. Without useBlock the
// players come from the startBlock kept from an earlier start or from RestartGame.
void DblCrossServer::StartGame(bool useBlock, const DblCrossPlayerBlock *block) {
  outOfTiles = -1;
  emptySlots = 0;
  placedThisTurn = 0;
  multiplier = 1;
  lastSpecial = -1;
  ClearUndo();
  // 0xFFFF marks a mystery slot whose outcome has not been drawn.
  for (uint16_t &o : mysteryOutcome)
    o = 0xFFFF;
  if (useBlock && block)
    startBlock = *block;
  // The engine loads the dictionary, which seeds the generator by the second: before the
  // bag is filled, so that the bag's seed governs the whole deal.
  if (!engine)
    engine = std::make_unique<DblCrossEngine>(this);
  if (!bag)
    bag = std::make_unique<DblCrossTileStore>();
  bag->DeleteAll();
  bag->Fill(host->Generator(), host->Seed());
  state = std::make_unique<DblCrossState>();
  DblCrossState &s = *state;
  std::memset(s.rack, '-', sizeof s.rack);
  std::memset(s.bombRack, '-', sizeof s.bombRack);
  s.bagCount = DBLCROSS_TILES;
  passes = 0;
  serverState = DSS_DEAL;
  engine->ResetTurn();
  bonusValue = valueTable.Bonus(0);
  bonusIndex = 0;
  DblCrossSettings settings;
  if (uint8_t *b = Settings())
    settings.Read(b);
  s.timeLimit = settings.timeLimit;
  s.minWordSize = static_cast<uint8_t>(settings.minWordSize);
  minWordSize = settings.minWordSize;
  const DblCrossPlayerBlock &pb = startBlock;
  s.numPlayers = pb.numPlayers >= 2 && pb.numPlayers <= 4 ? pb.numPlayers : 2;
  // Each colour sets its own bit in seen, so a repeat or a colour outside 1 to 4 clears distinct.
  // All seats then get their index plus one: colours 3 and 3 become 1 and 2.
  unsigned seen = 0;
  bool distinct = true;
  for (int p = 0; p < s.numPlayers; ++p) {
    int c = pb.colour[p];
    distinct = distinct && c >= 1 && c <= 4 && !(seen & (1u << c));
    seen |= c >= 1 && c <= 4 ? 1u << c : 0;
  }
  for (int p = 0; p < 4; ++p) {
    bool seated = p < s.numPlayers;
    s.playerKind[p] = seated ? (pb.playerKind[p] == 1 ? 1 : 0) : 0xFF;
    s.colour[p] = distinct && seated ? pb.colour[p] : p + 1;
    s.skill[p] = settings.skill;
  }
}

// serverState is looked at once a call, so when a step sets a new state, as DSS_EXCHANGED does,
// the following call carries it out.
void DblCrossServer::Doit(int32_t ticks) {
  ticksLeft = ticks;
  if (!state)
    return;
  switch (serverState) {
  case DSS_DEAL:
  case DSS_DEAL_QUIETLY:
    Deal(serverState == DSS_DEAL);
    break;
  case DSS_NEXT_TURN:
    NextTurn();
    break;
  case DSS_COMPUTER:
    engine->DoComputerTurn();
    break;
  // Lets one call pass before the server goes idle.
  case DSS_WAIT:
    serverState = DSS_IDLE;
    break;
  case DSS_EXCHANGED: {
    uint8_t player[2];
    dblbytes::Put16(player, 0, static_cast<uint16_t>(state->curPlayer));
    Post(DCM_RACK_EXCHANGED, player);
    serverState = DSS_NEXT_TURN;
    break;
  }
  case DSS_END_GAME:
    FinishGame();
    break;
  case DSS_RESTART: {
    // The message goes out before Restart drops the bag and the state; the new deal follows on the
    // next call.
    uint8_t one[2] = {1, 0};
    Post(DCM_RESTARTING, one);
    Restart(true);
    break;
  }
  default:
    break;
  }
}

void DblCrossServer::Deal(bool announce) {
  DblCrossState &s = *state;
  bool full = true;
  for (int p = 0; p < s.numPlayers; ++p) {
    s.drawn[p] = 0;
    for (int slot = 5; slot >= 0; --slot) {
      DblCrossTile *t = bag->DrawTile();
      if (!t)
        break;
      ++s.drawn[p];
      s.rack[p][slot] = t->GetLetter();
      --s.bagCount;
      delete t;
    }
    // Only the last seat's result survives the loop. That is enough, because the seats draw in
    // order from one bag: a full last rack means the earlier ones were filled too.
    full = s.drawn[p] == 6;
  }
  if (full) {
    ChooseStartWord();
    PlaceSpecials();
  }
  s.curPlayer = 0;
  emptySlots = 0;
  if (announce)
    PostState(DCM_GAME_STARTED);
  serverState = DSS_IDLE;
}

// Runs after the racks are dealt, so the word is spelled with tiles still in the bag. If neither
// search finds one, the board simply starts without a word.
void DblCrossServer::ChooseStartWord() {
  DblCrossState &s = *state;
  WordDictionary *dict = host->Dictionary();
  char word[6] = {};
  bool found = false;
  for (int i = 0; i < kStartWordDraws && !found && dict; ++i) {
    const char *w = dict->GetRandomWord(5, 5, 8);
    if (!w || std::strlen(w) != 5)
      continue;
    for (int k = 0; k < 5; ++k)
      word[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[k])));
    found = bag->TakeLetters(word);
  }
  // The bounded draws found none: the first five-letter word in the list's order that the
  // bag holds.
  const int lengthIndex = 5 - WordDictionary::kMinLength;
  for (uint32_t node = 0; dict && !found && node < dict->GetNodeCount(5); ++node) {
    const uint8_t *p = dict->GetNode(static_cast<uint16_t>(node), lengthIndex);
    int count = p[0] | p[1] << 8;
    for (int i = 0; i < count && i < WordDictionary::kSlots && !found; ++i) {
      // A slot is nine bytes here: flags in byte 2 and the five letters from byte 3. The 0x08
      // tested is the same value GetRandomWord is given above.
      const uint8_t *slot = p + 2 + i * (5 + 4);
      if (!(slot[2] & 0x08) || (slot[2] & 0x40))
        continue;
      std::memcpy(word, slot + 3, 5);
      found = bag->TakeLetters(word);
    }
  }
  if (!found)
    return;
  // Accounts for the five letters TakeLetters removed from the bag.
  s.bagCount = static_cast<int16_t>(s.bagCount - 5);
  bool across = host->Generator().Next(2) == 1;
  for (int k = 0; k < 5; ++k) {
    // The word covers squares 5 to 9 of row 7 or column 7, so its third letter is on the centre
    // square.
    int x = across ? 5 + k : 7, y = across ? 7 : 5 + k;
    // A start letter keeps its character code with the top bit set, 'A' being 0xC1, while PlayTile
    // stores 1 to 26 with the player's colour bits.
    s.SetCell(x, y, static_cast<uint8_t>(word[k] | 0x80));
    s.SetStable(x, y, true);
  }
}

// Wants an empty square with no letter and no special of the same kind directly beside, above or
// below it. Diagonal neighbours and specials of another kind do not matter.
bool DblCrossServer::SpecialAllowed(char kind, int x, int y) const {
  const DblCrossState &s = *state;
  if (!DblCrossState::OnBoard(x, y) || s.Cell(x, y) != 0)
    return false;
  const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto &o : d) {
    int nx = x + o[0], ny = y + o[1];
    if (s.IsLetter(nx, ny))
      return false;
    int k = FindSpecial(s, nx, ny);
    if (k >= 0 && s.special[k].kind == kind)
      return false;
  }
  return true;
}

void DblCrossServer::PlaceSpecial(int k, char kind, uint8_t cell, int *lastX, int *lastY) {
  DblCrossState &s = *state;
  Random &random = host->Generator();
  // 4, 9, 13 and 21 are the first slots of their groups and may land anywhere; the others are
  // spaced from the special placed before them.
  bool first = k == 4 || k == 9 || k == 13 || k == 21 || *lastX < 0;
  int x = *lastX, y = *lastY;
  bool found = false;
  for (int i = 0; i < kSquareDraws && !found; ++i) {
    if (first) {
      x = static_cast<int>(random.Next(15));
      y = static_cast<int>(random.Next(15));
    } else {
      // Steps 3 to 7 squares on and wraps at the edge: from 12 with a draw of 4, 19 becomes 4. The
      // largest sum is 21, so one subtraction is enough.
      x = *lastX + 3 + static_cast<int>(random.Next(5));
      y = *lastY + 3 + static_cast<int>(random.Next(5));
      x = x > 14 ? x - 15 : x;
      y = y > 14 ? y - 15 : y;
    }
    found = SpecialAllowed(kind, x, y);
  }
  // Random draws may all miss on a crowded board; this scan, row by row, finds a fitting square if
  // there is one.
  for (int i = 0; i < DBLCROSS_CELLS && !found; ++i) {
    x = i % 15;
    y = i / 15;
    found = SpecialAllowed(kind, x, y);
  }
  // The slot stays unset, and lastX and lastY still name the previous special for the next one to
  // start from.
  if (!found)
    return;
  s.special[k] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), kind};
  s.SetCell(x, y, cell);
  *lastX = x;
  *lastY = y;
}

// Picks one of twenty outcomes for special k, which must be 21 to 26 and maps to mysteryOutcome 0
// to 5.
void DblCrossServer::DrawMysteryOutcome(int k) {
  DblCrossSettings settings;
  if (uint8_t *b = Settings())
    settings.Read(b);
  const DblCrossState &s = *state;
  Random &random = host->Generator();
  auto acceptable = [&](int o, bool draw) {
    if (IsColouredBombOutcome(o)) {
      if (!settings.colouredBombs)
        return false;
      // Lets a coloured bomb through on one value in three, so it comes up less often. The ordered
      // search passes false, so that it cannot fail by chance.
      if (draw && random.Next(3) != 1)
        return false;
      // Outcomes 10 to 13 belong to colours 1 to 4, hence o - 9. A colour nobody plays is refused;
      // with four players the test is not needed.
      if (s.numPlayers < 4 && s.PlayerOfColour(o - 9) < 0)
        return false;
    }
    return !(IsDirectionalOutcome(o) && !settings.directionalBombs);
  };
  int o = -1;
  for (int i = 0; i < kOutcomeDraws && o < 0; ++i) {
    int d = static_cast<int>(random.Next(20));
    if (acceptable(d, true))
      o = d;
  }
  for (int d = 0; d < 20 && o < 0; ++d)
    if (acceptable(d, false))
      o = d;
  mysteryOutcome[k - 21] = static_cast<uint16_t>(o);
}

// Called at the deal and again when the players change, so it must cope with corners that have
// already been played on.
void DblCrossServer::ColourCorners() {
  DblCrossState &s = *state;
  for (int k = 0; k < 4; ++k) {
    // With two players seat 0 gets corners 0 and 2 and seat 1 gets corners 1 and 3, so each holds
    // a diagonal pair.
    int player = s.numPlayers == 2 ? k % 2 : k;
    // The fourth corner has no owner among three players. A bomb space left there by an earlier
    // count of players is cleared, but a letter played on it stays.
    if (s.numPlayers == 3 && k == 3) {
      if (s.special[3].x != 255 && s.Cell(0, 14) == DBL_BOMB_SPACE)
        s.SetCell(0, 14, 0);
      s.special[3] = DblCrossSpecial();
      continue;
    }
    if (s.Cell(kCorners[k][0], kCorners[k][1]) != 0 && s.Cell(kCorners[k][0], kCorners[k][1]) != DBL_BOMB_SPACE)
      continue;
    // Colours 1 to 4 give the kinds '+', ',', '-' and '.'.
    s.special[k] = {static_cast<uint8_t>(kCorners[k][0]), static_cast<uint8_t>(kCorners[k][1]),
                    static_cast<char>('*' + s.colour[player])};
    s.SetCell(kCorners[k][0], kCorners[k][1], DBL_BOMB_SPACE);
  }
}

// Each group has fixed slots: 0 to 3 corners, 4 to 8 directional bombs, 9 to 12 scattered blocks,
// 13 to 20 bonus spaces, 21 to 26 mystery spaces and 27 onwards the block grid. The grid and
// corners go first, so the random placements find those squares taken.
void DblCrossServer::PlaceSpecials() {
  DblCrossState &s = *state;
  DblCrossSettings settings;
  if (uint8_t *b = Settings())
    settings.Read(b);
  if (settings.blockSpaces && settings.gridMode) {
    // Fills slots 27 to 62 with 36 blocks. They lie on even rows and columns from 2 to 12, so they
    // never meet the start word on row or column 7, nor the corners.
    int k = 27;
    for (int y = 2; y <= 12; y += 2)
      for (int x = 2; x <= 12; x += 2) {
        s.special[k++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), '\''};
        s.SetCell(x, y, DBL_BLOCK_SPACE);
      }
  }
  host->Generator().Seed(host->Seed());
  if (settings.colouredBombs)
    ColourCorners();
  int lastX = -1, lastY = -1;
  for (int k = 4; k <= 26; ++k) {
    // Slots 4 and 5 get the kind '/', 6 and 7 get '0', and 8 gets '1'.
    if (k >= 4 && k <= 8 && settings.directionalBombs)
      PlaceSpecial(k, static_cast<char>('/' + (k - 4) / 2), DBL_BOMB_SPACE, &lastX, &lastY);
    else if (k >= 9 && k <= 12 && settings.blockSpaces && !settings.gridMode)
      PlaceSpecial(k, '\'', DBL_BLOCK_SPACE, &lastX, &lastY);
    else if (k >= 13 && k <= 20 && settings.bonusSpaces)
      PlaceSpecial(k, '$', DBL_BONUS_SPACE, &lastX, &lastY);
    else if (k >= 21 && settings.mysterySpaces) {
      DrawMysteryOutcome(k);
      PlaceSpecial(k, '&', DBL_MYSTERY_SPACE, &lastX, &lastY);
    }
  }
  if (settings.mysterySpaces) {
    Random &random = host->Generator();
    // Two different slots are overwritten with outcomes 8 and 9, so both occur among the six
    // whatever was drawn before. If a hundred draws all repeat a, the next slot serves, with 5
    // wrapping to 0.
    int a = static_cast<int>(random.Next(6)), b = a;
    for (int i = 0; i < 100 && b == a; ++i)
      b = static_cast<int>(random.Next(6));
    if (b == a)
      b = (a + 1) % 6;
    mysteryOutcome[a] = 8;
    mysteryOutcome[b] = 9;
  }
}

// Also tracks the end of the game. The first seat found with an empty rack and nothing to draw is
// kept in outOfTiles, and the game ends when the turn comes round to it: if seat 0 of two runs
// out, seat 1 still has a turn.
void DblCrossServer::RefillRack(int p) {
  DblCrossState &s = *state;
  if (p < 0 || p >= 4)
    return;
  // Must be read before FillRack, which changes the rack.
  bool hadLetters = s.RackCount(p) > 0;
  s.drawn[p] = FillRack(s.rack[p], bag->Letters());
  // FillRack only copied letters, so the same number of tiles is removed here. This needs Letters
  // to list the tiles in the order DrawTile gives them.
  for (int i = 0; i < s.drawn[p]; ++i)
    delete bag->DrawTile();
  if (outOfTiles < 0) {
    if (!hadLetters && s.drawn[p] == 0)
      outOfTiles = static_cast<int16_t>(p);
  } else if (outOfTiles == s.curPlayer) {
    serverState = DSS_END_GAME;
  }
}

// Packs the kept letters to the right in their old order, then fills the gaps from right to left.
// "A-B--C" with the bag "XYZ" becomes "---ABC" and then "ZYXABC". An empty bag leaves the rack as
// it is, gaps included.
int DblCrossServer::FillRack(char rack[6], const std::string &bagLetters) {
  if (bagLetters.empty())
    return 0;
  char letters[6];
  int n = 0;
  for (int slot = 0; slot < 6; ++slot)
    if (rack[slot] != '-')
      letters[n++] = rack[slot];
  for (int slot = 0; slot < 6; ++slot)
    rack[slot] = slot < 6 - n ? '-' : letters[slot - (6 - n)];
  int drawn = 0;
  for (int slot = 5; slot >= 0 && drawn < static_cast<int>(bagLetters.size()); --slot)
    if (rack[slot] == '-')
      rack[slot] = bagLetters[static_cast<size_t>(drawn++)];
  return drawn;
}

void DblCrossServer::NextTurn() {
  DblCrossState &s = *state;
  canContinue = 1;
  emptySlots = 0;
  multiplier = 1;
  s.multiplier = 1;
  // The flag still describes the turn just ended, so it must be tested before it is cleared. Bombs
  // have already cleared passes in PlayBomb.
  if (placedThisTurn)
    passes = 0;
  placedThisTurn = 0;
  bombPlayedThisTurn = 0;
  lastSpecial = -1;
  ClearUndo();
  engine->ResetTurn();
  s.curPlayer = static_cast<int16_t>((s.curPlayer + 1) % s.numPlayers);
  // Set before the refills, because RefillRack may replace it with DSS_END_GAME, which the test at
  // the end looks for.
  serverState = DSS_IDLE;
  for (int p = 0; p < s.numPlayers; ++p)
    RefillRack(p);
  s.bagCount = static_cast<int16_t>(bag->Size());
  emptySlots = static_cast<uint16_t>(6 - s.RackCount(s.curPlayer));
  // Once there are as many passes in a row as seats, the record is marked as over, but serverState
  // stays idle; ClearPasses can withdraw the mark.
  s.gameOver = passes >= s.numPlayers ? 1 : 0;
  if (serverState != DSS_END_GAME)
    PostState(DCM_TURN_STARTED);
}

// Settles the scores, updates the statistics and announces the end. The scores must be final
// before the top is sought.
void DblCrossServer::FinishGame() {
  DblCrossState &s = *state;
  for (int p = 0; p < s.numPlayers; ++p) {
    // Each letter left on the rack costs 4 points, but not below zero: a score of 10 with three
    // letters gives -2 and becomes 0.
    const int32_t left = SaturatingAdd(s.score[p], -4 * s.RackCount(p));
    s.score[p] = left < 0 ? 0 : left;
  }
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      // Each tile that never became stable also counts 1 against its owner, after the rack letters
      // are settled.
      int owner = TileOwner(s, x, y);
      if (owner >= 0 && owner < s.numPlayers && s.IsUnstableLetter(x, y))
        CountUp(s.score[owner], -1);
    }
  int top = 0, atTop = 0;
  for (int p = 0; p < s.numPlayers; ++p)
    top = s.score[p] > top ? s.score[p] : top;
  // A top score of zero gives no winner. More than one seat at the top is counted as a tie, not a
  // win, in CountGame.
  for (int p = 0; p < s.numPlayers; ++p)
    atTop += top > 0 && s.score[p] == top;
  for (int p = 0; p < s.numPlayers; ++p) {
    uint8_t *block = s.playerKind[p] != 0 ? host->SeatSettings(p) : nullptr;
    if (!block)
      continue;
    DblCrossSettings st;
    st.Read(block);
    // Each number of players has its own high score: 2, 3 and 4 players use entries 0, 1 and 2.
    int32_t &high = st.highScore[s.numPlayers - 2];
    high = s.score[p] > high ? s.score[p] : high;
    bool best = top > 0 && s.score[p] == top;
    st.CountGame(best && atTop == 1, best && atTop > 1);
    // Only the statistics change: the options the block holds stay as they are.
    DblCrossSettings::WriteStatistics(st, block);
    host->WritePlayer(p);
  }
  Post(DCM_GAME_OVER, nullptr);
  serverState = DSS_IDLE;
}

// Puts one rack letter on the board and has the engine judge it at once. A call that does not
// match the current player, rack and board is reported through Assert and changes nothing.
void DblCrossServer::PlayTile(char letter, int32_t x, int32_t y, int16_t player, int16_t slot) {
  if (!state || !engine)
    return;
  DblCrossState &s = *state;
  bool ok = player == s.curPlayer && slot >= 0 && slot < 6 && DblCrossState::OnBoard(x, y) &&
            letter >= 'A' && letter <= 'Z' && s.rack[player][slot] == letter && !s.IsLetter(x, y);
  if (!ok) {
    host->Assert("false", "dblsrv", __LINE__);
    return;
  }
  // Counts the letters to the left of the slot: for the rack "-AB-CD" and slot 4 it is 2.
  int occupiedBefore = 0;
  for (int i = 0; i < slot; ++i)
    occupiedBefore += s.rack[player][i] != '-';
  s.rack[player][slot] = '-';
  lastSpecial = static_cast<int16_t>(FindSpecial(s, x, y));
  // The letter is stored as 1 to 26 with the player's colour bits, so 'C' contributes 3.
  s.SetCell(x, y, static_cast<uint8_t>((letter - 'A' + 1) | colourBits[player]));
  ++emptySlots;
  placedThisTurn = 1;
  bool legal = engine->EvaluatePlacement(letter, x, y, slot, occupiedBefore);
  // A play that is not legal ends the turn; the next Doit then moves to the next seat.
  if (!legal) {
    canContinue = 0;
    s.turnEnd = 0;
    serverState = DSS_NEXT_TURN;
  }
  // With no letters left the turn ends even after a legal play, without waiting for EndTurn.
  if (s.RackCount(s.curPlayer) == 0) {
    s.turnEnd = 0;
    serverState = DSS_NEXT_TURN;
  }
}

void DblCrossServer::PlayBomb(int16_t code, int32_t x, int32_t y, int16_t player, int16_t slot) {
  if (!state || !engine)
    return;
  DblCrossState &s = *state;
  // Any other code gives 0, which makes the check below fail.
  const char letter = code == 30047 ? 'N' : code == 30048 ? 'E' : code == 30049 ? 'A' : 0;
  bool ok = letter && player == s.curPlayer && slot >= 0 && slot < 2 &&
            DblCrossState::OnBoard(x, y) && s.bombRack[player][slot] == letter;
  if (!ok) {
    host->Assert("false", "dblsrv", __LINE__);
    return;
  }
  // There are two bomb slots, so only a bomb in slot 0 can come before this one.
  int occupiedBefore = slot == 1 && s.bombRack[player][0] != '-' ? 1 : 0;
  s.bombRack[player][slot] = '-';
  // NextTurn clears the passes only for a placed tile, so a bomb has to do it here.
  passes = 0;
  bombPlayedThisTurn = 1;
  engine->PlayBomb(code, x, y, occupiedBefore);
}

void DblCrossServer::EndTurn() {
  if (!state)
    return;
  serverState = DSS_NEXT_TURN;
  // A turn with neither a tile nor a bomb counts as a pass. The flags stay set until NextTurn has
  // read them.
  if (!placedThisTurn && !bombPlayedThisTurn) {
    state->turnEnd = 1;
    ++passes;
  } else {
    state->turnEnd = 0;
  }
}

void DblCrossServer::ExchangeRack() {
  if (!state)
    return;
  DblCrossState &s = *state;
  s.turnEnd = 2;
  // An exchange counts as a pass. Were this flag still set, NextTurn would clear the passes again.
  placedThisTurn = 0;
  ++passes;
  if (bag->Size() == 0) {
    host->Assert("false", "dblsrv", __LINE__);
    return;
  }
  for (int slot = 5; slot >= 0; --slot) {
    char &c = s.rack[s.curPlayer][slot];
    // The bag takes over the new tiles. The rack stays empty until NextTurn refills it, after the
    // exchange has been announced.
    if (c >= 'A' && c <= 'Z')
      bag->AddToEnd(new DblCrossTile(c));
    c = '-';
  }
  serverState = DSS_EXCHANGED;
}

// Moves the remembered tile from the board back to the slot it came from. It can be done once for
// a tile, since the memory is cleared afterwards.
void DblCrossServer::UndoTile() {
  if (!state || undoTile.x < 0 || undoTile.y < 0 || undoSlot < 0 || undoSlot > 5)
    return; // nothing to take back
  DblCrossState &s = *state;
  int x = undoTile.x, y = undoTile.y;
  char letter = s.Letter(x, y);
  char &slot = s.rack[s.curPlayer][undoSlot];
  // If the square no longer holds a letter or the slot has been filled, the memory is out of date
  // and is dropped without a message.
  if (!letter || slot != '-') {
    ClearUndo();
    return;
  }
  slot = letter;
  s.SetCell(x, y, 0);
  if (emptySlots > 0)
    --emptySlots;
  // Filled before ClearUndo forgets the slot, in the packed layout of DCM_TILE_TAKEN_BACK.
  uint8_t back[10];
  dblbytes::Put16(back, 0, static_cast<uint16_t>(undoSlot));
  dblbytes::Put32(back, 2, x);
  dblbytes::Put32(back, 6, y);
  ClearUndo();
  Post(DCM_TILE_TAKEN_BACK, back);
}

// Only stopping the timer has an effect: it ends the turn without counting a pass, even if nothing
// was played.
void DblCrossServer::SetTurnTimerRunning(bool running) {
  if (running || !state)
    return;
  serverState = DSS_NEXT_TURN;
  state->turnEnd = 0;
}

void DblCrossServer::SetComputerTurn(bool isComputer) { serverState = isComputer ? DSS_COMPUTER : DSS_IDLE; }

void DblCrossServer::ClearPasses() {
  passes = 0;
  if (state)
    state->gameOver = 0;
}

// Only asks for the restart; the present game stays in place until the next Doit.
void DblCrossServer::RestartGame(const DblCrossPlayerBlock *block) {
  if (block)
    startBlock = *block;
  serverState = DSS_RESTART;
}

void DblCrossServer::Restart(bool announce) {
  bag.reset();
  state.reset();
  StartGame(false, nullptr);
  // StartGame has just set DSS_DEAL, so the quiet deal must be chosen after it.
  if (!announce)
    serverState = DSS_DEAL_QUIETLY;
}

// Fits a running game to a new set of players. With playersChanged false only the kinds and skills
// are updated; the seats, colours and racks stay.
void DblCrossServer::UpdatePlayers(const DblCrossPlayerBlock *block, bool playersChanged) {
  if (!state || !block || block->numPlayers < 2 || block->numPlayers > 4)
    return;
  DblCrossState &s = *state;
  const int cur = s.curPlayer;
  // Compares with the old kind, so it must come before the loop that overwrites it. When the
  // current seat stops being kind 1, the engine's work on the turn is dropped.
  if (engine && !playersChanged && s.playerKind[cur] == 1 && block->playerKind[cur] != 1)
    engine->ResetTurn();
  DblCrossSettings settings;
  if (uint8_t *b = Settings())
    settings.Read(b);
  for (int p = 0; p < 4; ++p) {
    bool seated = p < block->numPlayers;
    s.playerKind[p] = seated ? (block->playerKind[p] == 1 ? 1 : 0) : 0xFF;
    s.skill[p] = seated ? settings.skill : 0xFF;
  }
  bool changed = false;
  if (playersChanged) {
    // Seats that leave return their letters to the bag before the new count is set, so the tiles
    // stay in the game; their bombs are discarded.
    if (block->numPlayers < s.numPlayers) {
      for (int p = block->numPlayers; p < s.numPlayers; ++p)
        for (int slot = 0; slot < 6; ++slot) {
          char &c = s.rack[p][slot];
          if (c >= 'A' && c <= 'Z')
            bag->AddToFront(new DblCrossTile(c));
          c = '-';
        }
      for (int p = block->numPlayers; p < s.numPlayers; ++p)
        s.bombRack[p][0] = s.bombRack[p][1] = '-';
    }
    int before = s.numPlayers;
    changed = block->numPlayers != before;
    s.numPlayers = block->numPlayers;
    // Runs only when seats were added: going from 2 to 4 deals to seats 2 and 3.
    for (int p = before; p < s.numPlayers; ++p)
      RefillRack(p);
    // The seat whose turn it was may have left; the turn then goes to seat 0.
    if (s.curPlayer >= s.numPlayers)
      s.curPlayer = 0;
    unsigned seen = 0;
    bool distinct = true;
    for (int p = 0; p < s.numPlayers; ++p) {
      int c = block->colour[p];
      distinct = distinct && c >= 1 && c <= 4 && !(seen & (1u << c));
      seen |= c >= 1 && c <= 4 ? 1u << c : 0;
    }
    // Colours are taken over only if all seated ones are distinct and in range; otherwise the old
    // ones stay.
    for (int p = 0; p < 4 && distinct; ++p) {
      int c = p < s.numPlayers ? block->colour[p] : s.colour[p];
      changed = changed || c != s.colour[p];
      s.colour[p] = c;
    }
    s.bagCount = static_cast<int16_t>(bag->Size());
  }
  if (changed) {
    if (settings.colouredBombs)
      ColourCorners();
    // An outcome for a colour nobody plays now is moved to a seated player's colour, chosen at
    // random: colour 3 gives outcome 12.
    if (settings.colouredBombs && settings.mysterySpaces)
      for (uint16_t &o : mysteryOutcome)
        if (o >= 10 && o <= 13 && s.PlayerOfColour(o - 9) < 0)
          o = static_cast<uint16_t>(9 + s.colour[host->Generator().Next(static_cast<uint32_t>(s.numPlayers))]);
  }
  PostState(DCM_PLAYERS_CHANGED);
}

// The word size is held both here and in the state, so both must change together.
void DblCrossServer::UpdateSettings() {
  if (!state)
    return;
  DblCrossSettings settings;
  if (uint8_t *b = Settings())
    settings.Read(b);
  state->timeLimit = settings.timeLimit;
  state->minWordSize = static_cast<uint8_t>(settings.minWordSize);
  minWordSize = settings.minWordSize;
}

// The buffer is input as well as output: it must already hold the game phase at byte 22 and have
// room for DBLCROSS_SAVED_SIZE bytes.
void DblCrossServer::SaveGame(uint8_t *buffer, uint16_t timeLeft) {
  if (!state || !buffer)
    return;
  DblCrossSavedState saved;
  saved.bonusValue = static_cast<uint16_t>(valueTable.Bonus(bonusIndex));
  saved.bonusIndex = bonusIndex;
  saved.canContinue = canContinue;
  saved.placedThisTurn = placedThisTurn;
  saved.outOfTiles = outOfTiles;
  saved.emptySlots = emptySlots;
  saved.state = *state;
  saved.state.multiplier = static_cast<uint8_t>(multiplier);
  // Read from the caller's buffer before the copy at the end overwrites it.
  saved.state.gamePhase = dblbytes::U16(buffer, 22);
  saved.timeLeft = timeLeft;
  std::memcpy(saved.mysteryOutcome, mysteryOutcome, sizeof mysteryOutcome);
  std::string letters = bag->Letters();
  // At most 116 letters are copied, in bag order, so that a restored game draws the same tiles.
  std::memcpy(saved.bag, letters.data(), letters.size() < 116 ? letters.size() : 116);
  uint8_t bytes[DBLCROSS_SAVED_SIZE];
  saved.Write(bytes);
  std::memcpy(buffer, bytes, sizeof bytes);
}

// Nothing is changed unless the blob passes the check, so after a false return the running game
// goes on.
bool DblCrossServer::RestoreGame(const uint8_t *blob, int size) {
  if (!DblCrossSavedState::Check(blob, size))
    return false;
  DblCrossSavedState saved;
  saved.Read(blob);
  if (!engine)
    engine = std::make_unique<DblCrossEngine>(this);
  if (!bag)
    bag = std::make_unique<DblCrossTileStore>();
  state = std::make_unique<DblCrossState>(saved.state);
  DblCrossSettings settings;
  if (uint8_t *b = Settings())
    settings.Read(b);
  // The player's present word size setting replaces the saved one, while the time limit stays as
  // saved.
  minWordSize = settings.minWordSize;
  state->minWordSize = static_cast<uint8_t>(minWordSize);
  bonusIndex = saved.bonusIndex;
  // Worked out again from the index; the saved bonus value itself is not used.
  bonusValue = static_cast<uint16_t>(valueTable.Bonus(bonusIndex));
  canContinue = saved.canContinue;
  outOfTiles = saved.outOfTiles;
  multiplier = saved.state.multiplier;
  emptySlots = saved.emptySlots;
  placedThisTurn = saved.placedThisTurn;
  passes = 0;
  state->gameOver = 0;
  bombPlayedThisTurn = 0;
  lastSpecial = -1;
  ClearUndo();
  std::memcpy(mysteryOutcome, saved.mysteryOutcome, sizeof mysteryOutcome);
  bag->DeleteAll();
  // The saved letters end at the first zero and go in one behind the other, which keeps their
  // drawing order.
  for (const char *c = saved.bag; *c; ++c)
    bag->AddToEnd(new DblCrossTile(*c));
  engine->ResetTurn();
  serverState = DSS_IDLE;
  Post(DCM_RESTORED, blob);
  return true;
}
