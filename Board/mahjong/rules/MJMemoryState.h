// The whole position of a Dedudu Rudoz game: the 6 x 6 cell storage (a smaller deck uses
// its top-left columns x rows), the turn, round and run counters, the phase and the two
// players' records; the deal, the matching rule, the turn order, the end and the solo score.
// The options are read from the player's block at each use; without a block they are the
// defaults.
#pragma once
#include <array>
#include <cstdint>
#include <span>

constexpr int MJ_MEMORY_MAX_DIMENSION = 6;
constexpr int kMemorySaveSize = 192;

struct MJMemoryPoint {
  int32_t x = -1, y = -1;
  bool operator==(const MJMemoryPoint &) const = default;
};

struct MJMemoryCell {
  int16_t face = 0; // 0 none, 1..42
  uint8_t removed = 0, selected = 0;
};

struct MJMemoryPlayerRecord {
  int16_t matches = 0, turns = 0, triplets = 0, reserved = 0, bestRun = 0, bestRunKept = 0;
};

// What the state asks of its surroundings; the defaults let it run alone.
struct MJMemoryHooks {
  const uint8_t *(*settings)() = nullptr; // block 20, or null when the player file has none
  bool (*seatHolds)(int seat) = nullptr;   // default: seats below the player count
  void (*playSound)(int sound) = nullptr;
};

class MJMemoryState {
public:
  static constexpr int kMaxPlayers = 2;
  static void SetHooks(const MJMemoryHooks &hooks);

  MJMemoryState() { Init(); }
  virtual ~MJMemoryState() = default;

  void Init();
  void NewGame();
  void NewRound();
  void StartTurn();
  void Deal();
  void Shuffle();
  void ClearBoard();
  void ClearSelections();

  static bool IsValidTile(MJMemoryPoint tile) {
    return tile.x >= 0 && tile.x < MJ_MEMORY_MAX_DIMENSION && tile.y >= 0 && tile.y < MJ_MEMORY_MAX_DIMENSION;
  }
  int GetTileFace(int x, int y) const;
  void SetTileFace(int x, int y, int face);
  bool IsTileRemoved(int x, int y) const;
  void SetTileRemoved(int x, int y, bool removed);
  bool IsTileSelected(int x, int y) const;
  void SetTileSelected(int x, int y, bool selected);
  void GetSelectedTiles(MJMemoryPoint &first, MJMemoryPoint &second) const;
  int CountTilesLeft() const;
  bool IsBoardCleared() const { return CountTilesLeft() == 0; }

  int GetNumPlayersInGame() const;
  int GetCurrentPlayer() const { return currentPlayer_; }
  void SetCurrentPlayer(int newPlayer);
  int GetFirstPlayer() const { return firstPlayer_; }
  void SetFirstPlayer(int player);
  int GetOtherFirstPlayer() const;
  int GetNextPlayer(int p) const;
  int GetRound() const { return round_; }
  void SetRound(int round) { round_ = round; }
  int GetTurnCount() const { return turnCount_; }
  uint32_t GetGamesStarted() const { return gamesStarted_; }
  void SetGamesStarted(uint32_t n) { gamesStarted_ = n; }
  int GetPhase() const { return phase_; }
  void SetPhase(int phase) { phase_ = phase; }
  int GetRun() const { return run_; }
  void SetRun(int n); // below 0 adds one
  bool IsFresh() const { return fresh_ != 0; }
  void SetFresh(bool fresh) { fresh_ = fresh ? 1 : 0; }

  // Each asserts a player of 0 or 1; another reads 0 and writes nothing.
  int GetMatches(int p) const;
  void SetMatches(int p, int n); // -1 adds one
  int GetTurns(int p) const;
  void SetTurns(int p, int n); // -1 adds one
  int GetMisses(int p) const { return GetTurns(p) - GetMatches(p); }
  int GetTriplets(int p) const;
  void SetTriplets(int p, int n); // -1 adds one
  int GetBestRun(int p) const;
  void SetBestRun(int p, int n); // below 0 adds one; the best kept follows
  int GetBestRunEver(int p) const;

  bool IsPeekOn() const;
  int GetTileSet() const;
  int GetPairsToWin() const;
  int GetColumns() const;
  int GetRows() const;
  int GetDeckIndex() const;
  float GetMatchFactor() const;
  bool IsBlackoutRound() const;
  bool IsMatch() const;
  static bool FacesMatch(int a, int b);
  void RemoveMatch(MJMemoryPoint tile1, MJMemoryPoint tile2);
  bool IsGameOver() const;
  uint8_t GetWinner() const; // 255 while the game goes on
  int GetScore() const;

  // The pair table of a deck: one entry a pair.
  static std::span<const uint8_t> PairTable(int deckIndex);

  // The saved copy: refreshed from the live fields by the game at every step.
  void RefreshSavedCopy();
  const std::array<uint8_t, kMemorySaveSize> &GetSavedCopy() const { return savedCopy_; }
  void Save(uint8_t *blob) const; // the live fields
  // Checked field by field; a damaged blob is refused and the state is left as it was.
  bool Load(std::span<const uint8_t> blob);
  static bool IsValidBlob(std::span<const uint8_t> blob);

private:
  MJMemoryCell *Cell(int x, int y);
  const MJMemoryCell *Cell(int x, int y) const;
  MJMemoryPlayerRecord *Record(int p);
  const MJMemoryPlayerRecord *Record(int p) const;
  void ClearSeatedRecords();

  float matchFactors_[3] = {4.0f, 8.0f, 14.0f};
  uint32_t gamesStarted_ = 0;
  int32_t round_ = 0, turnCount_ = 0;
  uint8_t fresh_ = 1;
  int8_t currentPlayer_ = 0, firstPlayer_ = 0;
  int16_t run_ = 0;
  int32_t phase_ = 0;
  MJMemoryCell cells_[MJ_MEMORY_MAX_DIMENSION][MJ_MEMORY_MAX_DIMENSION] = {};
  MJMemoryPlayerRecord players_[kMaxPlayers] = {};
  std::array<uint8_t, kMemorySaveSize> savedCopy_{};
};
