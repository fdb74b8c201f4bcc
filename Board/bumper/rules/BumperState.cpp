/*
 * Keeps a game's position in live and answers questions about it: stepping between spaces, finding
 * and moving pieces, dealing cards and tallying turbo and slick events. Distances and other walks
 * are built on GetNextSpace and GetPreviousSpace, so the board's shape lives in those two. Player
 * count, colours and pieces per player are not part of the position; they are fetched through the
 * host, so a change there alters the answers at once. NewGame or SetFromRecord has to fill live
 * before the piece and deck queries mean anything.
 */
#include "bumper/rules/BumperState.h"
#include "bumper/rules/BumperHost.h"
#include "common/SaturatingAdd.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace bumper;

namespace {
BumperHost &Host() { return BumperHost::Get(); }
void Report(const char *expression, int line) { Host().Assert(expression, line); }
} // namespace

// Each caller goes on to return a fallback value after this report.
void BumperState::Fail(int line) const { Report("false", line); }

// --- Set-up --------------------------------------------------------------------------

void BumperState::Init() {
  live.gamesStarted = 0;
  NewGame();
}

void BumperState::NewGame() {
  BumperHost &host = Host();
  const int n = GetNumPlayers(), pieces = GetPiecesPerPlayer();
  CountUp(live.gamesStarted);
  live.newGameMark = 1;
  const int starter = host.IniInt("BumperStartingPlayer", 0);
  live.currentPlayer = starter >= 0 && starter < n ? starter : 0;
  live.turnPlayer = -1;
  live.selectedPiece = -1;
  BuildDeck();
  for (BumperPlayerRecord &player : live.players)
    player.turboCount = player.slickCount = 0;
  live.winShown = live.statsRecorded = live.swapIsGood = false;
  char key[64];
  // Every seat and piece is placed, even those not in play, so no entry keeps a space from an
  // earlier game.
  for (int p = 0; p < kMaxPlayers; ++p)
    for (int k = 0; k < kMaxPieces; ++k) {
      std::snprintf(key, sizeof key, "BumperPlayerPieceSpace_%d_%d", p + 1, k + 1);
      const int space = host.IniInt(key, -1);
      const int colour = GetPlayerColor(p);
      // A configured start counts only on the track or among the player's own colour's spaces; the
      // default of -1 is neither, so the piece goes to its pit.
      const bool own = space >= GetColorSpace(colour, kPit) && space <= GetColorSpace(colour, kFinish);
      live.players[p].pieceSpace[k] = IsTrack(space) || own ? space : GetColorSpace(colour, kPit);
    }
  (void)pieces;
  live.freshGame = true;
  live.currentCard = 0;
  live.splitRemainder = 0;
  live.eventKind = kNewGameEvent;
  live.eventPlayer = -1;
  live.splitPieceSpace = live.selectedSpace = live.pendingSwapFrom = live.pendingSwapTo = -1;
  live.swapQuestionPending = live.swapQuestionShown = live.swapChosen = false;
  // BumperCard1 replaces the top card, index 53 of the full deck, and BumperCard20 the one at 34,
  // so they are drawn in key order. This has to follow BuildDeck, whose shuffle would scatter
  // them.
  for (int n2 = 1; n2 <= 20; ++n2) {
    std::snprintf(key, sizeof key, "BumperCard%d", n2);
    const int value = host.IniInt(key, 0);
    const int at = live.deckTop - (n2 - 1);
    if (value >= 1 && value <= 13 && at >= 0)
      live.deck[at] = value;
  }
}

// --- Options ---------------------------------------------------------------------------

BumperSettings BumperState::GetSettings() const { return ReadBumperSettings(Host().Settings()); }

int BumperState::GetPlayerColor(int player) const { return GetSettings().pieceColor[CheckPlayer(player)]; }

namespace {
// With no settings block the change is dropped, and GetSettings goes on giving the defaults.
void Store(const BumperSettings &s) {
  if (uint8_t *block = Host().Settings())
    WriteBumperSettings(s, block);
}
} // namespace

void BumperState::SetPiecesPerPlayer(int pieces) {
  BumperSettings s = GetSettings();
  s.piecesPerPlayer = pieces >= 2 && pieces <= 4 ? pieces : 4;
  Store(s);
}

void BumperState::SetSkillLevel(int skill) {
  BumperSettings s = GetSettings();
  s.skillLevel = skill >= 1 && skill <= 3 ? skill : 2;
  Store(s);
}

void BumperState::SetTurboSpaces(bool on) {
  BumperSettings s = GetSettings();
  s.turboSpaces = on;
  Store(s);
}

// --- Players ---------------------------------------------------------------------------

int BumperState::GetNumPlayers() const {
  // Loops treat players as 0 to n - 1, so the taken seats must come first: with only seats 0 and 2
  // taken, n is 2 and seat 2 is missed.
  int n = 0;
  for (int seat = 0; seat < kMaxPlayers; ++seat)
    n += Host().SeatKind(seat) != kEmptySeat;
  return n;
}

int BumperState::GetPlayerOfColor(int colour) const {
  const int n = GetNumPlayers();
  for (int p = 0; p < n; ++p)
    if (GetPlayerColor(p) == colour)
      return p;
  return -1;
}

// Turns an out-of-range player into 0 after reporting it, so the result can index the player
// arrays. It doesn't check that the seat is taken.
int BumperState::CheckPlayer(int player) const {
  if (player >= 0 && player < kMaxPlayers)
    return player;
  Fail(__LINE__);
  return 0;
}

// Turns pass by colour, not by seat: adding 3 modulo 4 steps the colour down by one. With the
// default colours and two players, player 0 (colour 0) tries 3, finds nobody, then 2, which is
// player 1. A lone player is reported and returned.
int BumperState::GetNextPlayer(int player) const {
  const int own = GetPlayerColor(player);
  for (int c = (own + 3) % 4; c != own; c = (c + 3) % 4) {
    const int next = GetPlayerOfColor(c);
    if (next != -1 && Host().SeatKind(next) != kEmptySeat)
      return next;
  }
  Fail(__LINE__);
  return player;
}

bool BumperState::IsCurrentPlayerHuman() const {
  return live.currentPlayer >= 0 && IsPlayerHuman(live.currentPlayer);
}
bool BumperState::IsPlayerHuman(int seat) const { return Host().SeatKind(seat) == kPersonSeat; }
bool BumperState::IsPlayerComputer(int seat) const { return Host().SeatKind(seat) == kComputerSeat; }

// --- Spaces ----------------------------------------------------------------------------

int BumperState::GetSpaceKind(int space) { return space < 100 ? kTrack : space % 100; }
// For a track space this is its side, which is also the colour that turns off there: 47 gives 3,
// and 203 gives 1. A missing space, -1, gives 0, so rule it out first.
int BumperState::GetSpaceColor(int space) { return space < 100 ? space / 15 : space / 100 - 1; }

int BumperState::GetTrackPosition(int space) const {
  if (IsTrack(space))
    return space % 15;
  Fail(__LINE__);
  return 0;
}

bool BumperState::IsOpponentSlickStart(int player, int space) const {
  return IsSlickStart(space) && GetSpaceColor(space) != GetPlayerColor(player);
}

bool BumperState::IsNextSpaceTurbo(int space) const { return IsTurboSpace(GetNextSpace(space, -1)); }
bool BumperState::IsPreviousSpaceTurbo(int space) const { return IsTurboSpace(GetPreviousSpace(space)); }

int BumperState::GetColorOrder(int colour) {
  static const int kOrder[4] = {0, 3, 2, 1};
  if (colour >= 0 && colour < 4)
    return kOrder[colour];
  BumperHost::Get().Assert("false", __LINE__);
  return 0;
}

// Track spaces keep their number; the home stretches and finishes follow in blocks of five by
// colour order. Colour 3 has order 1, so its first home space is 60 + 5 = 65. Pits have no index
// and are reported.
int BumperState::GetDisplayIndex(int space) const {
  if (IsTrack(space))
    return space;
  const int kind = GetSpaceKind(space), colour = GetSpaceColor(space);
  if (kind >= kHome1 && kind <= kFinish && colour >= 0 && colour < 4)
    return 60 + 5 * GetColorOrder(colour) + kind - kHome1;
  Fail(__LINE__);
  return 0;
}

// Undoes GetDisplayIndex: 67 is the third space of block 1, so colour 3's. A colour nobody plays
// gives -1.
int BumperState::GetSpaceFromDisplayIndex(int index) const {
  if (index < 60)
    return index;
  if (index >= kDisplaySpaces)
    return -1;
  const int order = (index - 60) / 5, kind = (index - 60) % 5 + kHome1;
  for (int colour = 0; colour < 4; ++colour)
    if (GetColorOrder(colour) == order)
      return GetPlayerOfColor(colour) == -1 ? -1 : GetColorSpace(colour, kind);
  return -1;
}

// --- Geometry --------------------------------------------------------------------------

int BumperState::GetNextSpace(int space, int player) const {
  if (space < 0) {
    Fail(__LINE__);
    return -1;
  }
  const int kind = GetSpaceKind(space);
  if (kind == kTrack && space < kTrackSpaces) {
    const int side = space / 15;
    // Only the player whose colour matches the side turns off here; with player -1 a walk stays on
    // the loop, wrapping from 59 to 0.
    if (space % 15 == kTurnOffPosition && player >= 0 && player < GetNumPlayers() && GetPlayerColor(player) == side)
      return GetColorSpace(side, kHome1);
    return (space + 1) % kTrackSpaces;
  }
  const int colour = GetSpaceColor(space);
  if (colour < 0 || colour > 3 || kind > kFinish || kind == kTrack) {
    Fail(__LINE__);
    return 0;
  }
  if (kind == kPit)
    return GetTrackSpace(colour, kPitExitPosition);
  if (kind < kFinish)
    return space + 1;
  return -1;
}

int BumperState::GetPreviousSpace(int space) const {
  if (space < 0) {
    Fail(__LINE__);
    return -1;
  }
  const int kind = GetSpaceKind(space);
  if (kind == kTrack && space < kTrackSpaces)
    return space == 0 ? kTrackSpaces - 1 : space - 1;
  const int colour = GetSpaceColor(space);
  if (colour < 0 || colour > 3 || kind > kFinish || kind == kTrack) {
    Fail(__LINE__);
    return 0;
  }
  if (kind == kPit)
    return -1;
  if (kind == kHome1)
    return GetTrackSpace(colour, kTurnOffPosition);
  return space - 1;
}

// Looks forward first, then back, up to 30 steps each, so for player -1 the opposite side of the
// loop is 30 and not -30; from 5 to 3 is -2. The forward walk takes the player's own turn-off, so
// track beyond it can't be reached that way.
int BumperState::GetDistance(int from, int to, int player) const {
  if (from == to)
    return 0;
  if (from < 0)
    return kFarAway;
  int s = from;
  for (int k = 1; k <= 30; ++k) {
    s = GetNextSpace(s, player);
    if (s == -1)
      break;
    if (s == to)
      return k;
  }
  s = from;
  for (int k = 1; k <= 30; ++k) {
    s = GetPreviousSpace(s);
    if (s == -1)
      break;
    if (s == to)
      return -k;
  }
  return kFarAway;
}

// Counts from the space before the player's pit exit, so the exit is 1 and the space three further
// on is 4. Adding 60 keeps the count rising where track numbers wrap to 0.
int BumperState::GetTrackProgress(int player, int space) const {
  const int e = GetTrackSpace(GetPlayerColor(player), kPitExitPosition) - 1;
  return space < e ? 60 - e + space : space - e;
}

// True when the walk starts on or crosses the player's turn-off before reaching the target.
// Landing exactly on it is false, since the piece can still turn in from there. Stepping with
// player -1 keeps the walk on the loop.
bool BumperState::PassesOwnTurnOff(int player, int from, int to) const {
  if (!IsTrack(from) || !IsTrack(to))
    return false;
  const int turnOff = GetTrackSpace(GetPlayerColor(player), kTurnOffPosition);
  int s = from;
  for (int step = 0; step < 30; ++step) {
    if (s == turnOff)
      return true;
    s = GetNextSpace(s, -1);
    if (s == to)
      return false;
  }
  return false;
}

bool BumperState::IsInHomeZone(int player, int space) const {
  return IsTrack(space) && space / 15 == GetPlayerColor(player) && space % 15 >= 1 && space % 15 <= 10;
}

bool BumperState::IsNearOwnExit(int player, int space, int skill, int count) const {
  // Skill 3 stretches the reach for long backward counts: -9 gives 7 and -6 gives 4.
  int reach = skill == 2 ? 2 : 4;
  if (skill == 3 && count < -5)
    reach = std::abs(count) - 2;
  int s = GetPlayerSpace(player, kPit);
  s = GetNextSpace(s, player); // the pit exit
  if (s == space)
    return true;
  for (int i = 0; i < reach; ++i) {
    s = GetNextSpace(s, player);
    if (s == -1)
      return false;
    if (s == space)
      return count != -1;
  }
  return GetPreviousSpace(s) == space;
}

bool BumperState::IsThreatenedBySlick(int player, int space) const {
  if (!IsSlickStart(space) && !IsOnSlick(space))
    return false;
  int start = -1, b = space;
  while (IsSlickStart(b) || IsOnSlick(b)) {
    if (IsSlickStart(b))
      start = b;
    b = GetPreviousSpace(b);
  }
  // Looks at the seven spaces behind the slick for a piece whose colour isn't the slick's. One of
  // the player's own pieces is skipped, but a second one there can count as a threat.
  for (int i = 0; i < 7; ++i, b = GetPreviousSpace(b)) {
    const int owner = GetOwnerOfPieceOnSpace(b, player);
    if (owner != -1 && IsOpponentSlickStart(owner, start))
      return true;
  }
  return false;
}

bool BumperState::CountOnSlick(int player, int space, int *count, int whose) const {
  if (!count) {
    Report("numPlayers", __LINE__);
    return false;
  }
  *count = 0;
  if (!IsSlickStart(space) || GetSpaceColor(space) == GetPlayerColor(player))
    return false;
  if (whose == -1)
    whose = player;
  const int n = GetNumPlayers(), pieces = GetPiecesPerPlayer();
  bool theirs = false;
  // Position 14 is off the slick, so the loop ends within the side. The start space itself isn't
  // counted.
  for (int s = space + 1; IsOnSlick(s); ++s)
    for (int p = 0; p < n; ++p)
      for (int k = 0; k < pieces; ++k)
        if (live.players[p].pieceSpace[k] == s) {
          ++*count;
          theirs = theirs || p == whose;
        }
  return theirs;
}

// --- Pieces ----------------------------------------------------------------------------

int BumperState::GetOwnerOfPieceOnSpace(int space, int skipPlayer) const {
  const int n = GetNumPlayers(), pieces = GetPiecesPerPlayer();
  // Only the first piece of skipPlayer is passed over, so a second one on the space is still
  // found. GetPieceOnSpace scans in the same order, so equal arguments give the owner and index of
  // the same piece.
  bool skipped = false;
  for (int p = 0; p < n; ++p)
    for (int k = 0; k < pieces; ++k)
      if (live.players[p].pieceSpace[k] == space) {
        if (p == skipPlayer && !skipped) {
          skipped = true;
          continue;
        }
        return p;
      }
  return -1;
}

int BumperState::GetPieceOnSpace(int space, int skipPlayer) const {
  const int n = GetNumPlayers(), pieces = GetPiecesPerPlayer();
  bool skipped = false;
  for (int p = 0; p < n; ++p)
    for (int k = 0; k < pieces; ++k)
      if (live.players[p].pieceSpace[k] == space) {
        if (p == skipPlayer && !skipped) {
          skipped = true;
          continue;
        }
        return k;
      }
  return -1;
}

// Only writes the new space; legality and pieces already on the target are the caller's concern.
// The search starts at the selected piece, which settles who moves when several share a space:
// with 2 selected of 4 it tries 2, 3, 0, 1.
int BumperState::MovePiece(int player, int from, int to, int skipPiece) {
  player = CheckPlayer(player);
  const int kind = GetSpaceKind(to);
  if (!IsTrack(to) && (kind < kPit || kind > kFinish || GetSpaceColor(to) != GetPlayerColor(player))) {
    Fail(__LINE__);
    return -1;
  }
  const int pieces = GetPiecesPerPlayer();
  const int first = live.selectedPiece >= 0 && live.selectedPiece < pieces ? live.selectedPiece : 0;
  for (int i = 0; i < pieces; ++i) {
    const int k = (first + i) % pieces;
    if (k != skipPiece && live.players[player].pieceSpace[k] == from) {
      live.players[player].pieceSpace[k] = to;
      return k;
    }
  }
  Fail(__LINE__);
  return -1;
}

int BumperState::CountPiecesInPlay(int player, bool countHomeStretch) const {
  int count = 0;
  for (int k = 0; k < GetPiecesPerPlayer(); ++k) {
    const int kind = GetSpaceKind(live.players[CheckPlayer(player)].pieceSpace[k]);
    count += kind == kTrack || (countHomeStretch && kind >= kHome1 && kind <= kHome4);
  }
  return count;
}

int BumperState::CountPiecesInPit(int player) const {
  int count = 0;
  for (int k = 0; k < GetPiecesPerPlayer(); ++k)
    count += GetSpaceKind(live.players[CheckPlayer(player)].pieceSpace[k]) == kPit;
  return count;
}

int BumperState::CountPiecesFinished(int player) const {
  if (player < 0 || player >= GetNumPlayers()) {
    Report("p >= 0 && p < GetNumPlayers()", __LINE__);
    return 0;
  }
  int count = 0;
  for (int k = 0; k < GetPiecesPerPlayer(); ++k)
    count += GetSpaceKind(live.players[player].pieceSpace[k]) == kFinish;
  return count;
}

int BumperState::CountPiecesOutside(int player) const {
  if (player < 0 || player >= GetNumPlayers()) {
    Report("p >= 0 && p < GetNumPlayers()", __LINE__);
    return 0;
  }
  int count = GetPiecesPerPlayer();
  for (int k = 0; k < GetPiecesPerPlayer(); ++k)
    count -= GetSpaceKind(live.players[player].pieceSpace[k]) >= kHome1;
  return count;
}

bool BumperState::AreAllPiecesInPit(int player) const { return CountPiecesInPit(player) == GetPiecesPerPlayer(); }

// First place gets its lead over second, last place its shortfall as a negative number, and those
// between get 0. With 1, 3, 0 and 2 finished the order is players 2, 0, 3, 1, so player 1 gets 1
// and player 2 gets -1.
int BumperState::GetLeadMargin(int player) const {
  const int n = GetNumPlayers();
  if (n < 2 || player < 0 || player >= n)
    return 0;
  int order[kMaxPlayers], finished[kMaxPlayers];
  for (int p = 0; p < n; ++p)
    order[p] = p, finished[p] = CountPiecesFinished(p);
  for (int i = 1; i < n; ++i) // stable insertion sort, fewest first
    for (int j = i; j > 0 && finished[order[j - 1]] > finished[order[j]]; --j)
      std::swap(order[j - 1], order[j]);
  if (order[n - 1] == player)
    return finished[player] - finished[order[n - 2]];
  if (order[0] == player)
    return finished[player] - finished[order[1]];
  return 0;
}

// Compares with the pieces option as it is now, so lowering it during a game can produce a winner.
int BumperState::GetWinner() const {
  const int n = GetNumPlayers();
  for (int p = 0; p < n; ++p)
    if (CountPiecesFinished(p) == GetPiecesPerPlayer())
      return p;
  return -1;
}

// --- Deck ------------------------------------------------------------------------------

void BumperState::BuildDeck() {
  live.deckTop = -1;
  // Five each of 1 and 12 and four of the other eleven values make 10 + 44 = 54 cards. The shuffle
  // swaps over all kDeckSize places, so the deck must be full by then.
  for (int value = 1; value <= 13; ++value)
    for (int i = 0, copies = value == 1 || value == 12 ? 5 : 4; i < copies; ++i)
      PushCard(value);
  for (int round = 0; round < 5; ++round)
    for (int i = kDeckSize - 1; i >= 1; --i)
      std::swap(live.deck[i], live.deck[Host().Random(i + 1)]);
}

void BumperState::PushCard(int value) {
  if (live.deckTop >= kDeckSize - 1) {
    Fail(__LINE__);
    return;
  }
  live.deck[++live.deckTop] = value;
}

int BumperState::PopCard() {
  if (live.deckTop < 0) {
    Fail(__LINE__);
    return 0;
  }
  return live.deck[live.deckTop--];
}

// A forced card still uses up the top card. On an empty deck PopCard reports, and the current card
// becomes 0 unless one is forced; the deck isn't rebuilt here.
void BumperState::DrawCard(int forced) {
  const int card = PopCard();
  live.currentCard = forced != -1 ? forced : card;
  live.splitRemainder = 0;
}

// --- Events ----------------------------------------------------------------------------

void BumperState::ClearTurboInfo() {
  for (BumperPlayerRecord &p : live.players)
    p.turboCount = 0;
}

void BumperState::ClearSlickInfo() {
  for (BumperPlayerRecord &p : live.players)
    p.slickCount = 0;
}

// A tie goes to the later player if the best so far is a person or the later one is on turn. With
// 2 turbos each, a person at 0 gives way to a computer at 1.
int BumperState::GetMostTurboedPlayer() const {
  int best = -1;
  for (int p = 0; p < GetNumPlayers(); ++p) {
    const int count = live.players[p].turboCount;
    if (count == 0)
      continue;
    if (best == -1 || count > live.players[best].turboCount ||
        (count == live.players[best].turboCount && (IsPlayerHuman(best) || p == live.turnPlayer)))
      best = p;
  }
  return best;
}

// Ties stay with the lowest player number, and -1 means nobody was swept back.
int BumperState::GetMostSlickedPlayer() const {
  int best = -1;
  for (int p = 0; p < GetNumPlayers(); ++p)
    if (live.players[p].slickCount > 0 && (best == -1 || live.players[p].slickCount > live.players[best].slickCount))
      best = p;
  return best;
}

int BumperState::GetTotalSlicked() const {
  int total = 0;
  for (const BumperPlayerRecord &p : live.players)
    total = SaturatingAdd(total, p.slickCount);
  return total;
}

// --- Saved games -----------------------------------------------------------------------

bool BumperState::IsPlayableRecord(const uint8_t *record) const {
  // The same record can pass or fail depending on the seats, colours and pieces in force now.
  const BumperSettings s = GetSettings();
  return IsPlayableBumperRecord(record, GetNumPlayers(), s.pieceColor, s.piecesPerPlayer);
}

// Checks nothing itself, so ask IsPlayableRecord first. The turn-start copy is replaced too, or it
// would still hold the position from before the restore.
void BumperState::SetFromRecord(const uint8_t *record) {
  live = ReadBumperRecord(record);
  turnStartCopy = live;
}
