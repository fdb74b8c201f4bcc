/*
 * Keeps the position as a pit number on each stone; counts, scores and snapshots are worked out
 * from those numbers, so moving a stone is all it takes to change them. Moves enter through
 * ProcessMove, which lays out a new game, starts a sowing or marks a resignation, and names the
 * script's next state. A sowing then runs in steps: SowStep with phase 0 lifts the stones, further
 * calls drop them one by one, and EndSowing sweeps the board or settles whose turn follows. That
 * order matters, since each step reads what the one before left in selectedPit, sowPosition_ and
 * turnPasses.
 */
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"

#include <cstdio>

using namespace mancala;

MancalaGame *gMancalaGame = nullptr;

MancalaGame::MancalaGame(MancalaHost &host) : host_(host) { gMancalaGame = this; }

MancalaGame::~MancalaGame() {
  if (gMancalaGame == this)
    gMancalaGame = nullptr;
}

void MancalaGame::Init() {
  moveCount = 0;
  lastCapture = 0;
  sowingsThisTurn = 1;
  movesLost = false;
  // Options other than 0 and 1 alternate the start. startingPlayer still holds the previous game's
  // seat here, so 0 becomes 1 and 1 becomes 0; until a person has sown in some game, seat 0
  // starts.
  const int option = Options().startingPlayer;
  if (option == 0 || option == 1)
    startingPlayer = static_cast<int16_t>(option);
  else
    startingPlayer = static_cast<int16_t>(humanGamesStarted == 0 ? 0 : 1 - startingPlayer);
  currentPlayer = startingPlayer;
  for (int seat = 0; seat < 2; ++seat) {
    if (!players[seat])
      players[seat] = std::make_unique<MancalaPlayer>();
    players[seat]->Init(static_cast<int16_t>(seat));
  }
  for (MancalaPiece &stone : stones)
    stone.Reset();
  if (!generator)
    generator = std::make_unique<Random>(0);
  if (!search)
    search = std::make_unique<MancalaSearch>();
  pitHighlight = sowHighlight = Highlight{};
  for (int p = 0; p < kPits; ++p) {
    counts[p] = Label{"0", Pit(p).labelX + kBoardX, Pit(p).labelY + kBoardY, false};
  }
  landing = Label{};
  pressed = false;
  pressedPit = -1;
  // Comes last because the menu states are worked out from currentPlayer and moveCount, set above.
  SetHumanMayAct(0);
}

void MancalaGame::PlaceStones() {
  fresh = 1;
  const int perPit = Options().stonesPerPit;
  stoneTotal = static_cast<int16_t>(12 * perPit);
  for (MancalaPiece &stone : stones)
    stone.pit = MancalaPiece::kNotPlaced;
  for (int k = 0; k < stoneTotal; ++k) {
    MancalaPiece &stone = stones[k];
    stone.look = static_cast<uint8_t>(generator->Next(108));
    stone.view = stone.BaseView();
    // The second term steps over the store at 6. With 4 stones per pit, stone 23 goes to 5 + 0 =
    // 5, stone 24 to 6 + 1 = 7 and stone 47 to 11 + 1 = 12.
    stone.MoveToPit(*this, k / perPit + k / (6 * perPit));
  }
  for (int k = stoneTotal; k < kMaxStones; ++k)
    stones[k].shown = false;
  UpdateAllPits();
}

void MancalaGame::PostMove(uint8_t type, uint32_t value, int16_t pit) {
  MancalaMove move;
  move.type = type;
  move.value = value;
  move.pit = pit;
  ProcessMove(move);
}

void MancalaGame::ProcessMove(const MancalaMove &move) {
  SetWaitingForHuman(false);
  SetHumanMayAct(0);
  switch (move.type) {
  case Seed:
    // Seeding has to precede PlaceStones, which draws the stones' looks from this generator; extra
    // or reordered draws would change what a given seed produces.
    generator->Seed(move.value);
    seed = move.value;
    PlaceStones();
    host_.SetNextState(kStateTurn);
    host_.Wake(0);
    break;
  case Sow:
    // Refused before anything is recorded, so the stones and the move list stay as they were.
    if (move.pit < 0 || move.pit >= kPits || !InRow(currentPlayer, move.pit) || CountInPit(move.pit) == 0) {
      host_.Assert("false", "mancalagame", __LINE__);
      host_.SetNextState(kStateDecide); // the turn is asked for again
      host_.Wake(0);
      return;
    }
    // A game counts as started at the person's first sowing, not at the layout. If the computer
    // opens, fresh stays set through its sowings, which also keeps undo off.
    if (fresh && IsHuman(currentPlayer)) {
      ++humanGamesStarted;
      fresh = 0;
    }
    selectedPit = move.pit;
    ShowPitHighlight(selectedPit, true);
    // The list keeps one free entry for the saved block; later sowings are not recorded.
    if (moveCount < kMancalaMaxMoves - 1)
      moveList[moveCount++] = selectedPit;
    else
      movesLost = true;
    // Set before the event is reported, because ReportEvent wakes the script and the script must
    // find the new state.
    host_.SetNextState(kStatePickUp);
    ReportEvent(kEventSown);
    break;
  case Resign:
    GetCurrentPlayer()->resigned = 1;
    host_.SetNextState(kStateResigned);
    host_.Wake(0);
    break;
  default:
    break;
  }
}

// Phase 0 lifts the stones and returns false. Any other phase drops one stone and returns true,
// until a call finds none in hand; that call settles the capture and the turn and returns false.
bool MancalaGame::SowStep(int phase) {
  if (phase == 0) {
    for (int k = 0; k < stoneTotal; ++k)
      if (stones[k].pit == selectedPit) {
        stones[k].view = stones[k].BaseView() + 1;
        stones[k].alpha = 150;
        stones[k].pit = MancalaPiece::kInHand;
      }
    sowPosition_ = selectedPit;
    return false;
  }
  for (int k = 0; k < stoneTotal; ++k) {
    MancalaPiece &stone = stones[k];
    if (stone.pit != MancalaPiece::kInHand)
      continue;
    // The row of the pit sown decides which store is skipped. Four stones from pit 2 land in 3, 4,
    // 5 and 6, and ending in the store leaves turnPasses at 0.
    sowPosition_ = NextPit(sowPosition_, selectedPit < 6 ? 0 : 1);
    ShowSowHighlight(sowPosition_, true);
    stone.MoveToPit(*this, sowPosition_);
    stone.view = stone.BaseView();
    UpdatePit(sowPosition_);
    UpdatePit(selectedPit);
    return true;
  }
  const int last = sowPosition_;
  if (IsStore(last)) {
    turnPasses = 0;
  } else {
    turnPasses = 1;
    // A count of 1 means the last stone fell into an empty pit. That includes the pit just
    // emptied: 13 stones from pit 0 go once round and end there.
    if (InRow(currentPlayer, last) && CountInPit(last) == 1 && CountInPit(Opposite(last)) != 0)
      Capture(last);
  }
  ShowSowHighlight(-1, false);
  return false;
}

void MancalaGame::Capture(int pit) {
  // Counted before the stones move, and without the capturing stone, which goes to the store as
  // well. With 5 opposite, lastCapture is 5 and the store gains 6.
  const int k = CountInPit(Opposite(pit));
  MancalaPlayer *mover = GetCurrentPlayer();
  if (IsHuman(currentPlayer) && k > mover->largestCapture)
    mover->largestCapture = static_cast<int16_t>(k);
  lastCapture = static_cast<int16_t>(k);
  const int store = StoreOf(currentPlayer);
  // The drop sound is off while the stones move, and its old setting decides whether the single
  // capture sound plays.
  const uint8_t sound = dropSound;
  dropSound = 0;
  for (int s = 0; s < stoneTotal; ++s)
    if (stones[s].pit == pit || stones[s].pit == Opposite(pit))
      stones[s].MoveToPit(*this, store);
  dropSound = sound;
  if (dropSound)
    host_.PlaySound(kCaptureSound);
  UpdatePit(store);
  UpdatePit(pit);
  UpdatePit(Opposite(pit));
}

// Returns false when a row is empty and the game is over; each row's remaining stones then go to
// that row's own store, whoever moved last. Otherwise the turn passes or the same seat sows again,
// and the result is true.
bool MancalaGame::EndSowing() {
  if (IsSideEmpty()) {
    dropSound = 1;
    for (int s = 0; s < stoneTotal; ++s) {
      const int p = stones[s].pit;
      if (p < kPits && !IsStore(p))
        stones[s].MoveToPit(*this, p < 6 ? kStore0 : kStore1);
    }
    dropSound = 0;
    UpdateAllPits();
    return false;
  }
  if (turnPasses) {
    currentPlayer = static_cast<int16_t>(1 - currentPlayer);
    lastCapture = 0;
    sowingsThisTurn = 1;
  } else {
    ++sowingsThisTurn;
  }
  return true;
}

bool MancalaGame::IsSideEmpty() const {
  int bottom = 0, top = 0;
  for (int p = 0; p < 6; ++p) {
    bottom += CountInPit(p);
    top += CountInPit(p + 7);
  }
  return bottom == 0 || top == 0;
}

int16_t MancalaGame::CountInPit(int pit) const {
  int16_t n = 0;
  for (int k = 0; k < stoneTotal && k < kMaxStones; ++k)
    if (stones[k].pit == pit)
      ++n;
  return n;
}

void MancalaGame::TakeSnapshot(MancalaSnapshot &out) const {
  for (int p = 0; p < kPits; ++p)
    out.count[p] = static_cast<int8_t>(CountInPit(p));
  FillLandings(out);
  out.turn = static_cast<int8_t>(currentPlayer & 1);
}

void MancalaGame::ConfirmResign() {
  if (host_.ConfirmResign())
    PostMove(Resign, 0);
}

int MancalaGame::Winner() const {
  // A resignation outranks the score.
  if (players[0] && players[0]->resigned)
    return 1;
  if (players[1] && players[1]->resigned)
    return 0;
  if (GetScore(0) == GetScore(1))
    return -1;
  // More than half decides only once the sweep has put all stones in the stores: of 48, 25 to 23
  // gives seat 0.
  return GetScore(0) > stoneTotal / 2 ? 0 : 1;
}

void MancalaGame::SetHumanMayAct(int16_t flag) {
  humanMayAct = flag;
  host_.EnableSaveMenu(flag != 0 && !movesLost);
  host_.EnableUndoMenu(IsHuman(currentPlayer) && moveCount > 0 && !fresh && !movesLost);
  // The count must exceed the threshold. Against a computer, a game begun by seat 0 needs two
  // sowings, one begun by seat 1 needs one; between two people one is enough.
  host_.EnableResignMenu(flag != 0 && moveCount > GetResignThreshold());
}

int16_t MancalaGame::GetResignThreshold() const {
  if (host_.IsHuman(0) && host_.IsHuman(1))
    return 0;
  return startingPlayer == 0 ? 1 : 0;
}

// ---- What the board shows ----
void MancalaGame::UpdatePit(int pit) {
  if (pit < 0 || pit >= kPits)
    return;
  for (int k = 0; k < stoneTotal; ++k) {
    MancalaPiece &stone = stones[k];
    if (stone.pit != pit)
      continue;
    stone.x = OriginX(pit) + stone.offsetX - 15;
    stone.y = OriginY(pit) + stone.offsetY - 15;
    stone.shown = true;
  }
  ShowCount(pit, Options().showCounts != 0);
}

void MancalaGame::UpdateAllPits() {
  for (int p = 0; p < kPits; ++p)
    UpdatePit(p);
}

void MancalaGame::ShowCount(int pit, bool show) {
  Label &label = counts[pit];
  label.shown = show;
  if (show) {
    char text[8];
    std::snprintf(text, sizeof text, "%hd", CountInPit(pit));
    label.text = text;
  }
}

// A pit outside the board hides the highlight, which is how callers clear it with -1.
void MancalaGame::ShowHighlight(Highlight &h, int pit, bool show) {
  h.shown = show && pit >= 0 && pit < kPits;
  if (h.shown) {
    h.cel = pit;
    h.x = Pit(pit).highlightX + kBoardX;
    h.y = Pit(pit).highlightY + kBoardY;
  }
}

void MancalaGame::ShowLanding(int pit, bool show) {
  if (!show || pit < 0 || pit >= kPits) {
    landing.shown = false;
    return;
  }
  int target = pit;
  // LandingLetter also sets target, so the letter stands at the column of the landing pit, not of
  // the pit pointed at.
  landing.text = std::string(1, LandingLetter(pit, CountInPit(pit), &target));
  landing.x = Pit(target).letterX + kBoardX;
  landing.y = kLandingY + kBoardY;
  landing.shown = true;
}
