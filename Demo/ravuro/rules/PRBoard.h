// One player's Ravuro Zuziv board: twelve rows of eight cells under a ceiling, three waiting
// pieces, the shooter, the pusher, the shot in flight and the running effects. Plain state
// driven one tick at a time; the room draws what it holds (ForEachSprite).
#pragma once
#include "Demo/ravuro/rules/PREffects.h"
#include "Demo/ravuro/rules/PRHost.h"
#include "Demo/ravuro/rules/PRMoveTo.h"
#include "Demo/ravuro/rules/PRPusher.h"
#include "Demo/ravuro/rules/PRRow.h"
#include "Demo/ravuro/rules/PRShooter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PRIniFile;

// The nine sound channels, each event on its own.
enum PRChannel { kShotChannel, kEffectChannel, kMatchChannel, kFallChannel, kPushChannel, kBounceChannel,
                 kHitChannel, kDropChannel, kCreditChannel };

class PRBoard {
public:
  // The ini file is the program folder's "VADADA.INI" (a Windows path); empty for none.
  PRBoard(PRHost *host, const std::string &iniPath);
  ~PRBoard();
  PRBoard(const PRBoard &) = delete;
  PRBoard &operator=(const PRBoard &) = delete;

  void Init(int x, int y, int playerIndex, bool roundsMode);
  void NewGame(); // the shared board-section flags for a new game
  void NewBoard(bool retry);
  void CopyBoard(const PRBoard &other);
  void Start() { stopped = false; }
  void Stop();
  void Reset();
  void DimPieces();
  void Doit(); // one tick

  void Shoot(int targetX, int targetY, bool towardLeft);
  void PieceLanded(PRGrid *grid);
  void ResolveMatches(PRGrid *grid);
  void ReportMatch(int count) { host_->SendPieces(playerIndex, count); }
  void AddIncoming(int count);
  void PushDown(bool skipCheck) { pusher.PushDown(skipCheck); }
  void PushUp() { pusher.PushUp(); }
  void CountDown() { pusher.CountDown(); }

  // Look-ups; none outside the board.
  PRGrid *GetGrid(int row, int column);
  PRGrid *GetNeighbour(const PRGrid *g, int direction);
  PRRow *GetTopRow() { return prRows[pusher.level].get(); }
  void UpdateLowestRow();
  void UpdateLinks();
  bool IsRowFull(); // row 10
  bool BottomRowOccupied();
  int GetDropRow(int column);
  void ToggleRowShifts();
  void UpdateHighlights();
  void ClearHighlights();
  void UpdatePreview();
  void ShowTouch(int x, int y, const PRPiece &piece);
  void SetPieceStyle(int style);
  // The shooter's controls: a mode outside -1 to 5 is reported and taken as -1.
  void SetInputMode(int mode);
  void SetInputKeys(int left, int right, int fire) { shooter.SetKeys(left, right, fire); }
  int GetInputMode() const { return shooter.GetInputMode(); }
  int GetFireKey() const { return shooter.GetFireKey(); }

  // Dealing (PRBoardDeal.cpp).
  std::unique_ptr<PRPiece> NewPiece(int kind, bool randomCel);
  void PlaceNew(int row, int column, int kind, bool randomCel);
  void LoadBoard();
  void MakeRandomBoard();
  void MakeBoard();
  void MakeIntermediateBoard();
  void MakeAdvancedBoard();
  int ChooseNextKind();
  int ChooseBoardKind(bool weighted);
  int NextDealtKind(bool useOrder);
  void BuildRowCode(int row, const char *code);
  void RemoveAllPieces();

  // Debug switches (the room's debug keys); each flips its switch and applies it.
  enum DebugSwitch { kPlayOutline, kCellOutlines, kRowOutlines, kCellHitOutlines, kRowHitOutlines, kAimPreview,
                     kStopTrace, kDebugSwitches };
  void TogglePlayOutline() { debug[kPlayOutline] = !debug[kPlayOutline]; }
  void ToggleGridOutlines() { debug[kCellOutlines] = !debug[kCellOutlines]; }
  void HideGridOutlines() { debug[kCellOutlines] = false, debug[kCellHitOutlines] = false, stopCell = nullptr; }
  void ToggleRowOutlines() { debug[kRowOutlines] = !debug[kRowOutlines]; }
  void ToggleGridHitOutlines() { debug[kCellHitOutlines] = !debug[kCellHitOutlines]; }
  void ToggleRowHitOutlines() { debug[kRowHitOutlines] = !debug[kRowHitOutlines]; }
  void TogglePreview();
  void ToggleStopTrace();
  void ShowStopGrid(PRGrid *grid);
  // The outlines the switches ask for: place, size, priority and frame colour.
  struct Outline {
    int x, y, width, height, priority;
    uint32_t rgb;
  };
  void ForEachOutline(const std::function<void(const Outline &)> &draw) const;
  bool debug[kDebugSwitches] = {};
  PRGrid *stopCell = nullptr;

  PRHost *GetHost() const { return host_; }
  PRIniFile *GetIni() const { return ini_.get(); }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int Tick() const { return tick_; }
  bool HasRunningEffects() const { return !effects.empty(); }
  // Every piece and effect sprite that is shown, for the display.
  void ForEachSprite(const std::function<void(const PRPiece &)> &draw) const;
  const PRMoveTo *GetFlight() const { return flight_.get(); }

  int playLeft = 0, playTop = 0, playRight = 0, playBottom = 0;
  std::unique_ptr<PRPiece> currentPiece, nextPiece, thirdPiece;
  PRPiece appearFlash, previewPiece, touch;
  std::unique_ptr<PRRow> prRows[ravuro::kRows];
  bool busy = false;
  bool stopped = true;
  bool roundsMode = false;
  bool pushPending = false;
  std::vector<std::unique_ptr<PREffect>> effects;
  int pieceTotal = 0;
  int shotCount = 0;
  int round = 0;
  int ceilingSeconds = -1;
  int playerIndex = 0;
  int lowestRow = 0;
  int pieceStyle = 0;
  int boardStyle = 0;
  int incoming = 0;
  // Pieces showing their highlight, with their cells: a piece that left its cell is not touched.
  std::vector<std::pair<PRGrid *, PRPiece *>> highlighted;
  std::vector<PRGrid *> matchList, hangList, clusterList;
  bool visited[ravuro::kRows][ravuro::kColumns] = {};
  int orderList[256];
  int orderIndex = 0;
  PRShooter shooter;
  PRPusher pusher;
  std::unique_ptr<PRPiece> flyingPiece;
  std::unique_ptr<PRAppearScript> appear;
  int touchTicks = 0;

  // Shared by both boards for the run of the program.
  static char nextBoardName[32];
  static bool readNextBoard, nextBoardUnset;
  static int randomI, randomH;

  // Offsets of the third and next waiting pieces: entry playerIndex, playerIndex + 2.
  static constexpr int kWaitingX[4] = {37, 225, 77, 185};

private:
  friend class PRMoveTo;
  void ClearVisited();
  void CollectMatches(PRGrid *g);
  void CollectHanging();
  void CollectCluster(PRGrid *g);
  bool IsClusterAnchored();
  void ClearScripts() { effects.clear(); }
  void HighlightKind(int kind);
  void DealWaiting();

  PRHost *host_;
  std::unique_ptr<PRIniFile> ini_;
  std::unique_ptr<PRMoveTo> flight_;
  int x_ = 0, y_ = 0;
  int tick_ = 0;
};
