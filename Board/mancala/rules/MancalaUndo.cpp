// Undo, the replay of recorded sowings and the saved block: a position is always rebuilt
// from the seed and the list of sowings, never by reversing moves.
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"

#include <cstring>

using namespace mancala;

void MancalaGame::Undo(bool singleStep) {
  while (moveCount > 0 && !movesLost) {
    SilenceCharacters();
    for (int k = 0; k < stoneTotal; ++k)
      stones[k].Reset();
    for (auto &player : players)
      player->largestCapture = 0;
    generator->Seed(seed);
    PlaceStones();
    currentPlayer = startingPlayer;
    MancalaSnapshot s;
    TakeSnapshot(s);
    for (int i = 0; i + 1 < moveCount; ++i)
      ReplayMove(s, moveList[i]);
    currentPlayer = s.turn;
    --moveCount;
    if (!IsHuman(currentPlayer) && moveCount != 0 && !singleStep)
      continue;
    ShowPitHighlight(-1, false);
    ShowSowHighlight(-1, false);
    ShowLanding(-1, false);
    pressed = false;
    UpdateAllPits();
    host_.PlaySound(kNudgeSound);
    host_.SetNextState(kStateTurn);
    host_.Wake(0);
    return;
  }
}

void MancalaGame::ReplayMove(MancalaSnapshot &s, int pit) {
  if (pit < 0 || pit >= kPits || IsStore(pit)) {
    host_.Assert("false", "mancalagame", __LINE__);
    return;
  }
  int c = s.count[pit];
  s.count[pit] = 0;
  const int mover = pit >= 6 ? 1 : 0, store = StoreOf(mover);
  if (IsHuman(s.turn))
    fresh = 0;
  if (c == 0) {
    host_.Assert("false", "mancalagame", __LINE__);
    return;
  }
  int pos = pit;
  for (int k = 1; k <= c; ++k) {
    pos = (pit + k) % kPits;
    if (pos == StoreOf(1 - mover)) {
      ++c;
      continue;
    }
    ++s.count[pos];
    for (int i = 0; i < stoneTotal; ++i)
      if (stones[i].pit == pit) {
        stones[i].MoveToPit(*this, pos);
        break;
      }
  }
  if (pos == store)
    return;
  s.turn = static_cast<int8_t>(1 - (s.turn & 1));
  const int opposite = Opposite(pos);
  if (s.count[pos] == 1 && store - 7 < pos && pos < store && s.count[opposite] != 0) {
    s.count[store] = static_cast<int8_t>(s.count[store] + s.count[opposite] + 1);
    MancalaPlayer &capturer = *players[mover];
    if (IsHuman(mover) && s.count[opposite] > capturer.largestCapture)
      capturer.largestCapture = s.count[opposite];
    for (int i = 0; i < stoneTotal; ++i)
      if (stones[i].pit == pos || stones[i].pit == opposite)
        stones[i].MoveToPit(*this, store);
    s.count[pos] = s.count[opposite] = 0;
  }
}

void MancalaGame::FillSaveBlock() {
  saveBlock = MancalaSaveBlock{};
  saveBlock.fresh = fresh;
  saveBlock.seed = seed;
  saveBlock.humanMayAct = humanMayAct;
  saveBlock.count = moveCount;
  std::memcpy(saveBlock.moves, moveList, sizeof(int16_t) * static_cast<size_t>(moveCount + 1));
  const MancalaSettings options = Options();
  saveBlock.stonesPerPit = options.stonesPerPit;
  saveBlock.startingOption = options.startingPlayer;
}

bool MancalaGame::CheckSaveBlock(const MancalaSaveBlock &b, int perPit) {
  if (b.fresh > 1 || b.humanMayAct < 0 || b.humanMayAct > 1 || b.count < 0 || b.count >= kMancalaMaxMoves ||
      perPit < 3 || perPit > 6)
    return false;
  // The block's own copies of the options are not read back, but every save writes them from
  // the options in force, always in range; bytes of another game rarely are.
  if (b.stonesPerPit < 3 || b.stonesPerPit > 6 || b.startingOption < 0 || b.startingOption > 2)
    return false;
  MancalaSnapshot s;
  for (int p = 0; p < kPits; ++p)
    s.count[p] = static_cast<int8_t>(IsStore(p) ? 0 : perPit);
  FillLandings(s);
  s.turn = static_cast<int8_t>(b.count > 0 && b.moves[0] > 6 ? 1 : 0);
  auto rowEmpty = [&](int base) {
    for (int i = 0; i < 6; ++i)
      if (s.count[base + i])
        return false;
    return true;
  };
  for (int i = 0; i < b.count; ++i) {
    const int pit = b.moves[i];
    if (!InRow(s.turn, pit) || s.count[pit] == 0)
      return false;
    MancalaSearch::Sow(s, pit);
    // A game that has ended takes no more sowings, and a saved one is still going.
    if (rowEmpty(0) || rowEmpty(7))
      return false;
  }
  return true;
}

bool MancalaGame::RestoreFromSaveBlock() {
  if (!CheckSaveBlock(saveBlock, Options().stonesPerPit))
    return false;
  SilenceCharacters();
  Init();
  // The starting seat is not stored: it is the row of the first sowing.
  startingPlayer = static_cast<int16_t>(saveBlock.count > 0 && saveBlock.moves[0] > 6 ? 1 : 0);
  currentPlayer = startingPlayer;
  fresh = saveBlock.fresh;
  seed = saveBlock.seed;
  SetHumanMayAct(saveBlock.humanMayAct);
  moveCount = static_cast<int16_t>(saveBlock.count + 1);
  std::memcpy(moveList, saveBlock.moves, sizeof(int16_t) * static_cast<size_t>(moveCount));
  Undo(true);
  return true;
}
