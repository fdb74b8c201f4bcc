// The referee of one chess room: the engine, the 3D board view and the two seats; whose
// turn it is and whether a person may act; moves, resignations and draw offers as
// action records; the animation list of a move; comments, the end of a game and its
// statistics; undo, the 2D/3D switch and the 176-byte position record. The room script
// paces the turns; the game only names the script's next state.
#pragma once
#include "chess/ChessRecord.h"
#include "chess/ChessSettings.h"
#include "voklib/vokobject.h"

#include <cstdint>

class ChessBoard;
class ChessCapturesDialog;
class ChessEngine;
class ChessPlayer;
class ChessPromoteDialog;
class vokScript;

constexpr int MAX_CHESS_ANIM = 10;

struct ChessAnimStep {
  int32_t kind = 0; // 0 remove, 1 move, 2 change, 3 sound
  int32_t piece = 0, from = 0, to = 0, value = 0;
  uint8_t flag = 0; // kinds 0-2: already shown; kind 3: the script waits for the sound
};

struct ChessAction {
  uint8_t type = 0; // 0 none, 2 move, 4 resign, 5 offer a draw, 6 answer to an offer
  int32_t a[8] = {};
};

enum ChessActionType : uint8_t { kChessNoAction = 0, kChessMoveAction = 2, kChessResign = 4, kChessOfferDraw = 5,
                                 kChessAnswerDraw = 6 };

class ChessGame : public vokObject {
public:
  ChessGame();
  ~ChessGame() override;

  void Reset();
  void Init();
  void SetUpViews();
  void ApplySettings();
  // The options page's seat colours: with a new side the players swap colours.
  void SetPersonSide(int oldSide, int newSide);
  void OrientBoard();
  void NewGame();
  void Restart();
  void StartGame();
  void AlternateColours();
  void EndAndRestart();

  // Turns.
  bool BothHuman() const;
  bool IsCurrentPlayerHuman() const;
  bool CanPersonMove() const { return IsCurrentPlayerHuman() && inputEnabled; }
  void SetCurrentToWhite();
  void SetCurrentToBlack();
  void FollowSideToMove();
  void NextTurn();
  void ContinueTurn(int state, int ticks);
  void WaitForTalk(int talkingState, int nextState);
  ChessPlayer *GetPlayer(int seat) const { return seat == 0 || seat == 1 ? players[seat] : nullptr; }
  ChessPlayer *GetWhitePlayer() const;
  ChessPlayer *GetBlackPlayer() const;
  ChessPlayer *GetComputerPlayer() const;
  int CurrentColour() const;
  void SetBusy(bool flag);
  void EnableInput(bool flag);
  void DisableFileItems();
  void StopEffects();
  void HideMoveMarkers();

  // Actions.
  void PostMove();
  void PostAction(ChessAction action);
  void PostSimpleAction(int type, int32_t a1);
  void DoAction(const ChessAction &action);
  static void DescribeAction(const ChessAction &action, char *text, int size);
  void Resign();
  void OfferDraw();
  void AnswerDraw();
  bool CanUndo() const;
  void Undo();

  // The animation list.
  void ClearAnimation() { animLen = animNext = 0; }
  void AddMoveStep(int32_t piece, int32_t from, int32_t to, bool flag, int32_t extra);
  void AddRemoveStep(int32_t square, bool flag);
  void AddChangeStep(int32_t newPiece, int32_t square, bool flag);
  void AddSoundStep(int32_t sound, int32_t second, bool wait);
  const ChessAnimStep *NextAnimationStep();

  // End of a game.
  void CommentOnResult();
  void FinishGame();
  void ShowGameOverDialog();
  void PlayCheckSound(int nextState);

  // Comments (ChessComments.cpp).
  int PickComment() const;
  void CommentOnPersonMove(vokScript *client, int category);
  void CommentOnEngineMove(vokScript *client, int category);
  void Comment(int first, vokScript *client, int second, double chance, double importance, bool forced);

  // Position record.
  void PrepareSave() { StoreState(record); }
  // False, with a trace line naming the field and a new game started, for a damaged record.
  bool AfterRestore();
  void StoreState(uint8_t *blob);
  bool RestoreState(const uint8_t *blob);
  bool SetPosition(const uint8_t *blob);
  void SetEngineSideToMove(int side);
  int GetEngineSideToMove() const;

  ChessEngine *GetEngine() const { return engine; }
  ChessBoard *GetBoard() const { return board; }
  ChessCapturesDialog *capturesDialog = nullptr;
  ChessPromoteDialog *promoteDialog = nullptr;

  ChessAnimStep anim[MAX_CHESS_ANIM];
  int32_t animLen = 0, animNext = 0;
  uint8_t drawOffered = 0;
  int32_t promotionChoice = 0;
  int32_t personSide = 0; // 1: the first human seat plays Black
  int32_t movePiece = 0, moveFrom = 0, moveTo = 0, moveFlags = 0, moveCaptured = 0, moveExtra = 0;
  uint8_t whiteToMove = 1;
  uint8_t engineToMove = 0;
  int32_t busy = 0;
  uint8_t applyingSettings = 0;
  uint8_t gameOver = 1;
  int16_t currentSeat = 0;
  uint8_t inputEnabled = 0;
  uint8_t record[kChessRecordSize] = {};

private:
  void LoadBoard(const ChessRecord &r);
  void ShowLastMoveMarkers();
  // The last move of the game: the core's, or before any move since a restore the restored
  // record's (the core keeps no history across a restore).
  int LastFrom() const;
  int LastTo() const;
  vokScript *Script() const;
  void RequestState(int state, int ticks);
  ChessSettings Settings() const;

  ChessEngine *engine = nullptr;
  ChessBoard *board = nullptr;
  ChessPlayer *players[2] = {};
  ChessPlayer *currentPlayer = nullptr;
  int32_t restoredFrom_ = -1, restoredTo_ = -1;
  // The game-over flag of the position the core's moves start from: a new game's 1, a
  // restored record's own, a set-up position's 0. An undo of every move brings it back.
  uint8_t overAtStart_ = 1;
};

class ChessPDA;
class ChessRoom;
extern ChessGame *gChessGame;
extern ChessRoom *gChessRoom;
extern ChessPDA *gChessPDA;

// The signed-in player's chess block (null without one).
uint8_t *ChessSettingsBlock();
bool RunningWithoutDisc();
