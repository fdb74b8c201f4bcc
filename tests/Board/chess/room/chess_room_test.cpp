// Chess in Gamehall headless with the data set: the room opens from the shell, a person
// plays whole games by clicks on the 2D board against the engine, promotes through the
// dialog, the result reaches the player file, saves round-trip and damaged ones start a
// new game, keys are refused off the person's turn. Pictures go to build/test-pictures/.
#include "chess/ChessBoard.h"
#include "chess/ChessCapturesDialog.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPDA.h"
#include "chess/PDAChessPiece.h"
#include "chess/ChessPlayer.h"
#include "chess/ChessPosition.h"
#include "chess/ChessPromoteDialog.h"
#include "chess/ChessZone.h"
#include "chess/ChessRecord.h"
#include "chess/ChessRoom.h"
#include "chess/ChessSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "win32/msgbox.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The legal moves of a side in the engine's position, tried on the board and taken back.
std::vector<std::pair<int, int>> LegalMoves(int side) {
  std::vector<std::pair<int, int>> moves;
  const int ply = MAXPLY - 1;
  const int n = ChessMoveGen::GenerateMoves(side, ply);
  for (int i = 0; i < n; ++i) {
    ChessUndo undo;
    if (ChessPosition::MakeMove(side, moveTable[ply][i], undo)) {
      ChessPosition::UnmakeMove(undo);
      moves.emplace_back(moveTable[ply][i].from, moveTable[ply][i].to);
    }
  }
  return moves;
}

class ChessInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  ChessSettings Settings() { return ReadChessSettings(program_.shell()->GetMainPlayerGameSettings(kChessGameId)); }

  void SetOptions(int skill, int board2D, int wood = 0, int playerIsWhite = 1) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kChessGameId);
    ASSERT_NE(block, nullptr);
    ChessSettings s = ReadChessSettings(block);
    s.skillLevel = skill;
    s.board2D = static_cast<uint8_t>(board2D);
    s.woodBoard = static_cast<uint8_t>(wood);
    s.playerIsWhite = static_cast<uint8_t>(playerIsWhite);
    s.alternateColors = 0;
    WriteChessSettings(s, block);
  }

  void OpenChess() {
    program_.shell()->StartGame(kChessGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kChessGameId);
    ASSERT_NE(gChessGame, nullptr);
    ASSERT_NE(gChessPDA, nullptr);
  }

  bool GameOverShown() const {
    return gChessGame->capturesDialog && gChessGame->capturesDialog->gameOverMode && gChessGame->capturesDialog->IsShown();
  }

  // Runs frames until the person may move on the 2D board (or the game-over dialog is up);
  // a press while the opponent talks only silences him.
  bool RunUntilPersonMoves(int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (GameOverShown() || (gChessGame->CanPersonMove() && !program_.shell()->IsAnyCharacterTalking()))
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  void ClickSquare2D(int square) {
    const PDAChessBoard *board = gChessPDA->GetBoard();
    InjectClick(Handle(), board->GetSquareX(square) + 26, board->GetSquareY(square) + 26);
    program_.RunFrames(1);
  }

  // Two clicks on the 2D board, the piece and then its target, apart by more than a
  // double-click time.
  void PlayByClicks(int from, int to) {
    ClickSquare2D(from);
    program_.RunFrames(40);
    ClickSquare2D(to);
  }

  // The centre of a square on the 3D board.
  static void Centre3D(int square, int &x, int &y) {
    ChessZone zone;
    zone.Set(gChessGame->GetBoard()->DisplaySquare(square));
    zone.Centre(x, y);
  }

  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // Answers a promotion question with the button of the given index once it is asked.
  void AnswerPromotionsWith(int button) {
    program_.shell()->afterFrame = [button] {
      ChessPromoteDialog *dialog = gChessGame ? gChessGame->promoteDialog : nullptr;
      if (dialog && dialog->running && !dialog->done)
        dialog->GetButton(button)->DoClick();
    };
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(ChessInGamehall, APersonPlaysTheEngineToTheEndOnTheMarbleBoard) {
  for (int skill = 1; skill <= 3; ++skill) {
    SetOptions(skill, 1);
    OpenChess();
    ASSERT_TRUE(program_.shell()->IsPlayerComputer(1));
    AnswerPromotionsWith(0);
    std::mt19937 random(1234u + static_cast<unsigned>(skill));
    int personMoves = 0;
    while (!GameOverShown()) {
      ASSERT_TRUE(RunUntilPersonMoves()) << "skill " << skill << " after " << personMoves << " moves";
      if (GameOverShown())
        break;
      ChessCore *core = gChessGame->GetEngine()->GetCore();
      const int before = core->moveNumber;
      const auto moves = LegalMoves(gChessGame->CurrentColour());
      ASSERT_FALSE(moves.empty()) << "the person to move has a move while the game goes on";
      const auto [from, to] = moves[random() % moves.size()];
      PlayByClicks(from, to);
      EXPECT_EQ(core->moveNumber, before + 1) << "the clicks played " << from << "-" << to;
      if (++personMoves == 8 && skill == 1)
        Snap("chess-2d-marble-mid-game");
      ASSERT_LT(personMoves, 400) << "skill " << skill;
    }
    const int state = gChessGame->GetEngine()->GetGameState();
    EXPECT_NE(state, CHESS_IN_PROGRESS);
    EXPECT_NE(std::string(gChessGame->capturesDialog->GetTitleText()), "");
    if (skill == 1)
      Snap("chess-game-over-dialog");
    const ChessSettings s = Settings();
    EXPECT_EQ(s.gamesPlayed, skill);
    EXPECT_EQ(s.gamesWon + s.gamesLost + s.gamesDrawn, skill);
    // Its OK starts the next game.
    gChessGame->capturesDialog->GetOkButton()->DoClick();
    program_.RunFrames(5);
    EXPECT_EQ(gChessGame->capturesDialog, nullptr);
    EXPECT_TRUE(gChessRoom->IsGameOver()) << "a new game, not yet under way";
    EXPECT_EQ(gChessRoom->gamesFinished, 1);
    program_.shell()->afterFrame = nullptr;
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gChessGame, nullptr);
  }
}

TEST_F(ChessInGamehall, OnThe3DBoardAPersonMovesByTwoClicksAndByDragAndTheEngineAnswers) {
  SetOptions(1, 0);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_FALSE(gChessGame->GetBoard()->IsHidden());
  EXPECT_FALSE(gChessPDA->IsShown());
  ChessCore *core = gChessGame->GetEngine()->GetCore();
  int x, y;
  Centre3D(52, x, y); // e2, then e4
  InjectClick(Handle(), x, y);
  program_.RunFrames(40);
  Centre3D(36, x, y);
  InjectClick(Handle(), x, y);
  program_.RunFrames(1);
  EXPECT_EQ(core->moveNumber, 1);
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(core->moveNumber, 2) << "the engine answered";
  // g1 dragged over f3's neighbours to f3.
  Centre3D(62, x, y);
  compat::InjectMouseMove(Handle(), x, y);
  compat::InjectMouseButton(Handle(), x, y, 0, true);
  program_.RunFrames(1);
  int tx, ty;
  Centre3D(53, tx, ty);
  compat::InjectMouseMove(Handle(), tx, ty);
  program_.RunFrames(1);
  Centre3D(45, tx, ty);
  compat::InjectMouseMove(Handle(), tx, ty);
  program_.RunFrames(1);
  compat::InjectMouseButton(Handle(), tx, ty, 0, false);
  program_.RunFrames(1);
  EXPECT_EQ(core->moveNumber, 3);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(45), WKNIGHT);
  ASSERT_TRUE(RunUntilPersonMoves());
  Snap("chess-3d-board");
  // The space key switches to the 2D board, which shows the same position.
  gChessRoom->ToggleBoardStyle();
  program_.RunFrames(2);
  EXPECT_TRUE(gChessPDA->IsShown());
  EXPECT_TRUE(gChessGame->GetBoard()->IsHidden());
  for (int s = 0; s < 64; ++s) {
    const PDAChessPiece *piece = gChessPDA->PieceAt(s);
    EXPECT_EQ(piece ? piece->GetCode() : 0, gChessGame->GetEngine()->GetSquare(s)) << s;
  }
  SetOptions(1, 1, 1);
  gChessGame->SetUpViews();
  program_.RunFrames(2);
  Snap("chess-2d-wood");
}

TEST_F(ChessInGamehall, APromotionAsksForThePieceAndTakesTheChosenOne) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  ChessRecord r;
  r.board[8] = WPAWN; // a7
  r.board[60] = WKING;
  r.board[23] = BKING; // h6
  r.lastFrom = r.lastTo = -1;
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(r, blob);
  ASSERT_TRUE(gChessGame->SetPosition(blob));
  program_.RunFrames(2);
  ASSERT_TRUE(RunUntilPersonMoves());
  bool pictured = false;
  program_.shell()->afterFrame = [&] {
    ChessPromoteDialog *dialog = gChessGame ? gChessGame->promoteDialog : nullptr;
    if (!dialog || !dialog->running || dialog->done)
      return;
    if (!pictured) { // one frame to see it, the next to answer
      pictured = true;
      Snap("chess-promotion-dialog");
      return;
    }
    dialog->GetButton(3)->DoClick(); // the knight
  };
  PlayByClicks(8, 0);
  program_.shell()->afterFrame = nullptr;
  EXPECT_TRUE(pictured);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(0), WKNIGHT);
  program_.RunFrames(5);
  EXPECT_EQ(gChessGame->promoteDialog, nullptr) << "the room deletes the answered dialog";
  // Black's buttons promote to Black's pieces.
  auto *black = new ChessPromoteDialog(0, 1);
  black->SetColour(CHSBLACK);
  black->CreateControls();
  for (int i = 0; i < 4; ++i)
    EXPECT_LT(black->GetButton(i)->piece, 0);
  EXPECT_EQ(black->GetButton(0)->piece, BQUEEN);
  delete black;
}

TEST_F(ChessInGamehall, ASavedGameComesBackAndADamagedOneStartsANewGame) {
  SetOptions(1, 1);
  OpenChess();
  for (const auto &[from, to] : std::vector<std::pair<int, int>>{{52, 36}, {62, 45}}) {
    ASSERT_TRUE(RunUntilPersonMoves());
    PlayByClicks(from, to);
  }
  ASSERT_TRUE(RunUntilPersonMoves());
  std::vector<uint8_t> blob(static_cast<size_t>(gChessRoom->GetSaveDataSize()));
  ASSERT_EQ(blob.size(), 176u);
  gChessRoom->GetSaveData(blob.data());
  int32_t saved[64];
  for (int s = 0; s < 64; ++s)
    saved[s] = gChessGame->GetEngine()->GetSquare(s);
  const int lastTo = gChessGame->GetEngine()->GetCore()->GetLastTo();
  gChessRoom->NewGame(true);
  program_.RunFrames(3);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(36), 0);
  gChessRoom->SetSaveData(blob.data());
  program_.RunFrames(2);
  for (int s = 0; s < 64; ++s)
    EXPECT_EQ(gChessGame->GetEngine()->GetSquare(s), saved[s]) << s;
  EXPECT_EQ(gChessPDA->GetBoard()->GetToSquare(), lastTo) << "the last move's markers come back";
  EXPECT_TRUE(gChessGame->CanPersonMove());
  EXPECT_FALSE(gChessRoom->IsGameOver());
  // A record with a letter outside the table: nothing of it is taken, a new game starts.
  blob[52 + 20] = 'z';
  gChessRoom->SetSaveData(blob.data());
  program_.RunFrames(3);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(36), 0);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(52), WPAWN);
  EXPECT_TRUE(gChessRoom->IsGameOver());
  bool named = false;
  for (const std::string &line : program_.DebugLines())
    named = named || line.find("chess record refused: board letters") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(ChessInGamehall, KeysActOnlyOnThePersonsTurnAndUndoFollowsItsRules) {
  SetOptions(1, 1, 0, 0); // the person plays Black: the engine opens
  OpenChess();
  auto key = [](int k) {
    vokEvent e;
    e.type = kEventKeyTyped;
    e.key = static_cast<uint8_t>(k);
    gChessRoom->HandleEvent(&e);
    return e.claimed;
  };
  EXPECT_FALSE(gChessGame->CanPersonMove());
  for (int k : {int('R'), int('D'), 26, int(' '), int('`')})
    EXPECT_FALSE(key(k)) << "off the person's turn the key " << k << " is left alone";
  ASSERT_TRUE(RunUntilPersonMoves());
  ChessCore *core = gChessGame->GetEngine()->GetCore();
  EXPECT_EQ(core->moveNumber, 1);
  EXPECT_FALSE(gChessGame->CanUndo()) << "only the engine's first move was made";
  EXPECT_TRUE(gChessGame->GetBoard()->IsFlipped());
  EXPECT_TRUE(gChessPDA->GetBoard()->IsFlipped());
  compat::ScriptMessageBoxAnswers({IDNO});
  EXPECT_TRUE(key('r')) << "the person's resign key asks";
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(gChessGame->busy, 0) << "answered No";
  EXPECT_FALSE(key('`')) << "the debug keys need SpecialDebugMode";
  EXPECT_FALSE(key('x'));
  const auto moves = LegalMoves(CHSBLACK);
  ASSERT_FALSE(moves.empty());
  PlayByClicks(moves[0].first, moves[0].second);
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(core->moveNumber, 3);
  EXPECT_TRUE(gChessGame->CanUndo());
  EXPECT_TRUE(key(26));
  program_.RunFrames(2);
  EXPECT_EQ(core->moveNumber, 1) << "the person's move and the engine's reply go together";
  EXPECT_TRUE(gChessGame->CanPersonMove());
  // At the expert level undo is refused while the room's lock is on.
  SetOptions(3, 1, 0, 0);
  gChessGame->GetEngine()->GetCore()->SetLevel(2);
  PlayByClicks(moves[0].first, moves[0].second);
  ASSERT_TRUE(RunUntilPersonMoves());
  compat::ScriptMessageBoxAnswers({});
  gChessGame->Undo();
  EXPECT_EQ(core->moveNumber, 3);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, program_.shell()->GetString("SID_CHESS_CANNOTUNDO"));
  // A new game asked for and answered No leaves the game as it is.
  compat::ScriptMessageBoxAnswers({IDNO});
  gChessRoom->NewGame(false);
  EXPECT_EQ(core->moveNumber, 3);
}
