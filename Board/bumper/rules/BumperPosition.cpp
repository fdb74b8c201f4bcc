/*
 * Converts a position to a flat byte record and back, and judges whether a record can be played.
 * Writer and Reader are cursors over the caller's bytes with the same interface, and the Fields
 * template drives either of them through one list of fields. The playability check decodes the
 * record first and then tests the values against the number of players, their colours and the cars
 * each has. Neither cursor knows the buffer's length, so the caller must supply a full record.
 */
#include "bumper/rules/BumperPosition.h"
#include "common/LittleEndian.h"

#include <type_traits>

namespace {
class Writer {
public:
  explicit Writer(uint8_t *p) : p_(p) {}
  void I32(int32_t v) { PutLE32(p_ + at_, static_cast<uint32_t>(v)), at_ += 4; }
  void U8(bool v) { p_[at_++] = v ? 1 : 0; }
  // Padding is written as zeros, so equal positions give equal bytes.
  void Skip(int n) {
    for (int i = 0; i < n; ++i)
      p_[at_++] = 0;
  }

private:
  uint8_t *p_;
  int at_ = 0;
};

class Reader {
public:
  explicit Reader(const uint8_t *p) : p_(p) {}
  // The offset is advanced first, hence the 4 taken off again in the address.
  int32_t I32() { return at_ += 4, static_cast<int32_t>(GetLE32(p_ + at_ - 4)); }
  bool U8() { return p_[at_++] != 0; }
  void Skip(int n) { at_ += n; }

private:
  const uint8_t *p_;
  int at_ = 0;
};

// One order for both directions, so that writing and reading cannot drift apart.
template <class IO, class P> void Fields(IO &io, P &p) {
  // The branch is chosen at compile time. Writing passes a const position, for which the
  // assignment in the other branch would not compile.
  auto i32 = [&](auto &field) {
    if constexpr (std::is_same_v<IO, Writer>)
      io.I32(field);
    else
      field = io.I32();
  };
  auto u8 = [&](auto &field) {
    if constexpr (std::is_same_v<IO, Writer>)
      io.U8(field);
    else
      field = io.U8();
  };
  i32(p.gamesStarted), i32(p.newGameMark), i32(p.currentPlayer), i32(p.turnPlayer), i32(p.selectedPiece);
  // One flag byte and three of padding keep the integers after it on multiples of four.
  u8(p.freshGame), io.Skip(3);
  for (auto &card : p.deck)
    i32(card);
  i32(p.deckTop), i32(p.currentCard), i32(p.splitRemainder), i32(p.splitPieceSpace), i32(p.selectedSpace);
  i32(p.pendingSwapFrom), i32(p.pendingSwapTo);
  u8(p.swapQuestionPending), u8(p.swapQuestionShown), u8(p.swapChosen), u8(p.swapIsGood);
  i32(p.eventKind), i32(p.eventPlayer);
  u8(p.winShown), u8(p.statsRecorded), u8(p.thinkWaited), io.Skip(1);
  for (auto &player : p.players) {
    for (auto &space : player.pieceSpace)
      i32(space);
    i32(player.turboCount), i32(player.slickCount);
  }
}

bool OnTrackOrOwn(int32_t space, int colour) {
  if (space >= 0 && space < bumper::kTrackSpaces)
    return true;
  // Personal spaces are numbered by colour in hundreds: colour 0 starts from 100, colour 2 from
  // 300, with the kind of space added.
  const int32_t base = (colour + 1) * 100;
  return space >= base + bumper::kPit && space <= base + bumper::kFinish;
}
} // namespace

void WriteBumperRecord(const BumperPosition &position, uint8_t *record) {
  Writer w(record);
  Fields(w, position);
}

BumperPosition ReadBumperRecord(const uint8_t *record) {
  BumperPosition p;
  Reader r(record);
  Fields(r, p);
  return p;
}

// The colours array needs an entry for each of numPlayers seats; seats beyond that are not
// examined.
bool IsPlayableBumperRecord(const uint8_t *record, int numPlayers, const int32_t *colours, int pieces) {
  if (!record || !colours || numPlayers < 2 || numPlayers > bumper::kMaxPlayers || pieces < 2 ||
      pieces > bumper::kMaxPieces)
    return false;
  const BumperPosition p = ReadBumperRecord(record);
  if (p.currentPlayer < 0 || p.currentPlayer >= numPlayers || p.turnPlayer < -1 || p.turnPlayer >= numPlayers)
    return false;
  if (p.deckTop < -1 || p.deckTop >= bumper::kDeckSize)
    return false;
  // Only the cards up to deckTop are still to be drawn, so the rest may hold anything; deckTop -1
  // is an empty deck.
  for (int i = 0; i <= p.deckTop; ++i)
    if (p.deck[i] < 1 || p.deck[i] > 13)
      return false;
  // The remainder stops at 7 because the first part of an 8 uses at least 1.
  if (p.currentCard < 0 || p.currentCard > 13 || p.splitRemainder < 0 || p.splitRemainder > 7)
    return false;
  if (p.eventKind < 0 || p.eventKind > bumper::kLastEvent)
    return false;
  if (p.eventPlayer < -1 || p.eventPlayer >= numPlayers || p.selectedPiece < -1 || p.selectedPiece >= pieces)
    return false;
  for (int player = 0; player < numPlayers; ++player) {
    if (p.players[player].turboCount < 0 || p.players[player].slickCount < 0)
      return false;
    for (int k = 0; k < pieces; ++k)
      if (!OnTrackOrOwn(p.players[player].pieceSpace[k], colours[player]))
        return false;
  }
  // One car a space, but a player's own cars may share a turbo space; pits and finishes
  // hold any number.
  for (int a = 0; a < numPlayers * pieces; ++a)
    for (int b = a + 1; b < numPlayers * pieces; ++b) {
      // One index runs over all cars: with 4 cars each, index 6 is player 1, car 2.
      const int32_t space = p.players[a / pieces].pieceSpace[a % pieces];
      if (space != p.players[b / pieces].pieceSpace[b % pieces])
        continue;
      // The remainder by 100 strips the colour from a personal space, while all track spaces count
      // as one kind.
      const int kind = space >= bumper::kTrackSpaces ? space % 100 : bumper::kTrack;
      if (kind == bumper::kPit || kind == bumper::kFinish)
        continue;
      if (kind == bumper::kTrack && space % bumper::kSideSpaces == bumper::kTurboPosition && a / pieces == b / pieces)
        continue;
      return false;
    }
  // The spaces a turn has picked are spaces of the board; a swap is between track spaces.
  auto boardSpace = [](int32_t space) {
    for (int colour = 0; colour < bumper::kMaxPlayers; ++colour)
      if (OnTrackOrOwn(space, colour))
        return true;
    return false;
  };
  auto trackOrNone = [](int32_t space) { return space == -1 || (space >= 0 && space < bumper::kTrackSpaces); };
  if ((p.selectedSpace != -1 && !boardSpace(p.selectedSpace)) ||
      (p.splitPieceSpace != -1 && !boardSpace(p.splitPieceSpace)) || !trackOrNone(p.pendingSwapFrom) ||
      !trackOrNone(p.pendingSwapTo))
    return false;
  return p.gamesStarted >= 0;
}
