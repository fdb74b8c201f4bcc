// A Veriru game: the 13 x 13 board with every tile's owner, the shared rack of seven, the
// 400-letter bag, the four seats, the seat to move, the winning score and the turn clock.
// The saved game is these fields as a 644-byte little-endian record.
#pragma once
#include <cstdint>

class VeriruHost;

constexpr int VERIRU_BOARD_DIMENSION = 13;
constexpr int VERIRU_NUM_RACK_LETTERS = 7;
constexpr int VERIRU_LETTER_BAG_SIZE = 400;
constexpr int WOD_HORIZONTAL = 1;
constexpr int WOD_VERTICAL = 2;

struct VeriruSquare {
  int8_t x = 0, y = 0; // x -1: rack slot y
  bool operator==(const VeriruSquare &o) const { return x == o.x && y == o.y; }
  bool OnBoard() const { return x >= 0 && y >= 0 && x < VERIRU_BOARD_DIMENSION && y < VERIRU_BOARD_DIMENSION; }
  bool InRack() const { return x == -1; }
};

struct VeriruSeat {
  uint8_t playing = 0;
  int16_t score = 0;
  int8_t bonusCount = 0;
  uint8_t passed = 0;
  uint32_t lastAction = 0; // 1 play, 2 pass
};

class VeriruState {
public:
  static constexpr int kBlobSize = 644;
  explicit VeriruState(VeriruHost &host) : host_(host) {}

  void Init(int turnSeconds);
  void NewGame(int16_t target);
  void InitSeat(int seat);
  void NextTurn();
  int NextPlayingSeat(int seat);
  int GetCurrentSeat() const { return currentSeat; }
  bool IsPaused() const { return paused != 0; }
  void SetPaused(bool on) { paused = on; }
  void TogglePaused() { paused = !paused; }
  void SetTurnSeconds(int seconds) { turnSeconds_ = seconds; }
  int TurnSeconds() const { return turnSeconds_; }
  int CountPlaying() const;

  static VeriruSquare MakeSquare(int x, int y) { return VeriruSquare{int8_t(x), int8_t(y)}; }
  static int GetSquareType(VeriruSquare square); // 0 plain, 1 bonus, 2 pink, 3 centre
  char GetLetter(VeriruSquare square) const;
  void SetLetter(VeriruSquare square, char letter);
  int GetOwner(VeriruSquare square) const;
  void SetOwner(VeriruSquare square, int seat);
  bool IsNew(VeriruSquare square) const;
  void SetNew(VeriruSquare square, bool on);
  bool IsFixed(VeriruSquare square) const;
  bool IsEmpty(VeriruSquare square) const;
  void ClearSquare(VeriruSquare square);
  bool IsBoardEmpty() const;
  void ClearBoard();
  int CountNewTiles() const;
  bool RunHasNewTile(VeriruSquare square, int direction) const;
  bool IsEndingS(VeriruSquare square) const;

  const char *GetRack() const { return rack; }
  int FindEmptyRackSlot() const;
  void ClearRackSlot(int slot);
  void SetRackSlot(int slot, char letter);
  void InsertInRack(char letter, int slot);
  void FillBag();
  bool FillRack(char out[VERIRU_NUM_RACK_LETTERS]);
  bool Trace(int seat, char letter, VeriruSquare from, VeriruSquare to);

  void GetBlob(uint8_t out[kBlobSize]) const;
  // Checks the record field by field; a bad one changes nothing and gives false.
  static bool CheckBlob(const uint8_t *blob);
  bool SetBlob(const uint8_t *blob);

  uint32_t gameCount = 0;
  int8_t inProgress = 0;
  uint8_t paused = 0;
  uint8_t roundNumber = 0;
  int8_t currentSeat = -1;
  int16_t targetScore = 0;
  uint8_t board[VERIRU_BOARD_DIMENSION * VERIRU_BOARD_DIMENSION] = {};
  char rack[VERIRU_NUM_RACK_LETTERS] = {};
  char bag[VERIRU_LETTER_BAG_SIZE] = {};
  uint32_t bagPos = 0;
  int32_t turnTicksLeft = 0;
  VeriruSeat seats[4];

private:
  uint8_t &Cell(VeriruSquare s) { return board[s.x * VERIRU_BOARD_DIMENSION + s.y]; }
  uint8_t CellAt(VeriruSquare s) const { return board[s.x * VERIRU_BOARD_DIMENSION + s.y]; }
  bool CheckSquare(VeriruSquare s) const;
  void TraceFail(int check, int seat, char letter, VeriruSquare from, VeriruSquare to);
  VeriruHost &host_;
  int turnSeconds_ = 120;
};
