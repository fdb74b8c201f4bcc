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
#include "chess/ChessPlayer.h"
#include "chess/ChessPosition.h"
#include "chess/ChessPromoteDialog.h"
#include "chess/ChessRecord.h"
#include "chess/ChessRoom.h"
#include "chess/ChessSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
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
