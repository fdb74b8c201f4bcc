// Chess in Gamehall headless with the data set: the room opens from the shell, a person
// plays whole games by clicks on the 2D board against the engine, promotes through the
// dialog, the result reaches the player file, saves round-trip and damaged ones start a
// new game, keys are refused off the person's turn. Pictures go to build/test-pictures/.
#include "chess/ChessBoard.h"
#include "chess/ChessCapturesDialog.h"
#include "chess/ChessComments.h"
#include "chess/ChessHost.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPDA.h"
#include "chess/ChessPiece.h"
#include "chess/ChessPieceOrigins.h"
#include "chess/PDAChessBoard.h"
#include "chess/PDAChessPiece.h"
#include "chess/ChessPlayer.h"
#include "chess/ChessPosition.h"
#include "chess/ChessTypes.h"
#include "chess/ChessPromoteDialog.h"
#include "chess/ChessZone.h"
#include "chess/ChessRecord.h"
#include "chess/ChessRoom.h"
#include "chess/ChessMiniSetup.h"
#include "chess/ChessRoomInterface.h"
#include "chess/ChessSetupFigure.h"
#include "chess/ChessRoomScript.h"
#include "chess/ChessSettings.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/FrameBuffer.h"
#include "platform/globals.h"
#include "voklib/vokmenuitem.h"
#include "platform/WinOS/Window.h"
#include "win32/msgbox.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/shellglobals.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokcheckbox.h"
#include "voklib/voktext.h"
#include "voklib/vokscript.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <ostream>
#include <random>
#include <set>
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


// The moves of a game as the engine recorded them, in the reference's notation, with the
// board after each and whether it reset the fifty-move count.
struct RecordedGame {
  std::vector<std::string> moves;
  std::vector<std::string> boards; // the 64 codes and the side to move after each move
  std::vector<bool> resets;
};

void RecordNewMoves(RecordedGame &game) {
  ChessCore *core = gChessGame ? gChessGame->GetEngine()->GetCore() : nullptr;
  if (!core || core->moveNumber <= static_cast<int>(game.moves.size()))
    return;
  const ChessMove &m = core->lastMove;
  std::string text = std::string(squareName[m.from]) + squareName[m.to];
  const int32_t placed = gChessGame->GetEngine()->GetSquare(m.to);
  if (PieceType(m.piece) == CHESS_PAWN && PieceType(placed) != CHESS_PAWN)
    text += "?pnbrqk"[PieceType(placed)];
  game.moves.push_back(text);
  std::string board;
  for (int s = 0; s < 64; ++s)
    board += static_cast<char>('G' + gChessGame->GetEngine()->GetSquare(s));
  board += core->GetWhoseTurn() == CHSWHITE ? 'b' : 'w'; // the mover's turn is toggled later
  game.boards.push_back(board);
  game.resets.push_back(m.cap != EMPTY || PieceType(m.piece) == CHESS_PAWN);
}

std::string FindStockfish() {
  for (const char *path : {"/usr/games/stockfish", "/usr/bin/stockfish"})
    if (std::filesystem::exists(path))
      return path;
  return {};
}

// The reference's legal moves after each prefix of the game (perft 1), and whether its
// final position has checkers.
struct ReferenceAnswers {
  std::vector<std::set<std::string>> legal;
  bool finalCheckers = false;
};

ReferenceAnswers AskReference(const std::vector<std::string> &moves) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("chess_room_reference_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream commands(dir / "in.txt");
    for (size_t k = 0; k <= moves.size(); ++k) {
      commands << "position startpos moves";
      for (size_t i = 0; i < k; ++i)
        commands << ' ' << moves[i];
      commands << "\ngo perft 1\n";
    }
    commands << "d\nquit\n";
  }
  const std::string command = "'" + FindStockfish() + "' < '" + (dir / "in.txt").string() + "' > '" +
                              (dir / "out.txt").string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  ReferenceAnswers answers;
  answers.legal.emplace_back();
  std::ifstream lines(dir / "out.txt");
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Nodes searched", 0) == 0) {
      answers.legal.emplace_back();
    } else if (line.rfind("Checkers:", 0) == 0) {
      answers.finalCheckers = line.find_first_not_of(' ', 9) != std::string::npos;
    } else if (const size_t colon = line.find(": "); colon == 4 || colon == 5) {
      answers.legal.back().insert(line.substr(0, colon));
    }
  }
  answers.legal.pop_back();
  std::filesystem::remove_all(dir);
  return answers;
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
    RecordedGame recorded;
    program_.shell()->afterFrame = [&recorded] {
      ChessPromoteDialog *dialog = gChessGame ? gChessGame->promoteDialog : nullptr;
      if (dialog && dialog->running && !dialog->done)
        dialog->GetButton(0)->DoClick();
      RecordNewMoves(recorded);
    };
    std::mt19937 random(1234u + static_cast<unsigned>(skill));
    int personMoves = 0;
    while (!GameOverShown()) {
      ASSERT_TRUE(RunUntilPersonMoves()) << "skill " << skill << " after " << personMoves << " moves";
      if (GameOverShown())
        break;
      ChessCore *core = gChessGame->GetEngine()->GetCore();
      const int before = core->moveNumber;
      std::vector<uint8_t> saved(kChessRecordSize);
      gChessRoom->GetSaveData(saved.data());
      EXPECT_TRUE(gChessRoom->CheckSaveData(saved.data())) << "a save of the game under way, move " << before;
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
    // Replayed in the reference: every move is in its list, and the end agrees with it.
    RecordNewMoves(recorded);
    ASSERT_EQ(static_cast<int>(recorded.moves.size()), gChessGame->GetEngine()->GetCore()->moveNumber);
    const ReferenceAnswers reference = AskReference(recorded.moves);
    ASSERT_EQ(reference.legal.size(), recorded.moves.size() + 1);
    for (size_t k = 0; k < recorded.moves.size(); ++k)
      EXPECT_TRUE(reference.legal[k].count(recorded.moves[k])) << "move " << k + 1 << " " << recorded.moves[k];
    const std::set<std::string> &last = reference.legal.back();
    switch (state) {
    case CHESS_BLACK_MATED:
    case CHESS_WHITE_MATED:
      EXPECT_TRUE(last.empty() && reference.finalCheckers) << "mate";
      break;
    case CHESS_STALEMATE:
      EXPECT_TRUE(last.empty() && !reference.finalCheckers) << "stalemate";
      break;
    case CHESS_DRAW_FIFTY: {
      size_t quiet = 0;
      while (quiet < recorded.resets.size() && !recorded.resets[recorded.resets.size() - 1 - quiet])
        ++quiet;
      EXPECT_GE(quiet, 100u);
      break;
    }
    case CHESS_DRAW_REPETITION:
    case CHESS_DRAW_PERPETUAL: {
      int seen = 0;
      for (const std::string &b : recorded.boards)
        seen += b == recorded.boards.back();
      EXPECT_GE(seen, 3) << "the final position occurred three times";
      break;
    }
    default:
      EXPECT_FALSE(last.empty()) << "a draw with moves left, state " << state;
    }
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
  program_.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program_.AssertionReports(), std::vector<std::string>{});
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

// A press anywhere on a piece's picture takes that piece: the pawn on e2 pressed at the top
// of its picture, dragged over e3 to e4 (it follows square by square) and dropped there
// plays e2-e4.
TEST_F(ChessInGamehall, APressOnAPiecesPictureTakesItAndADragMovesItWhereItIsDropped) {
  SetOptions(1, 0);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  ChessBoard *board = gChessGame->GetBoard();
  ChessPiece *pawn = board->PieceAt(52);
  ASSERT_NE(pawn, nullptr);
  // The pawn's picture as the screen shows it: what changes when it is hidden.
  const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
  gApplication->GetWindow()->RedrawAll();
  std::vector<uint32_t> shown(size_t(640) * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      shown[size_t(y) * 640 + x] = frame.GetPixel(x, y);
  pawn->Hide();
  gApplication->GetWindow()->RedrawAll();
  int px = -1, py = -1, visible = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (frame.GetPixel(x, y) != shown[size_t(y) * 640 + x]) {
        ++visible;
        if (py < 0)
          px = x, py = y; // the top of the picture
      }
  pawn->Show();
  ASSERT_GT(visible, 40) << "the pawn shows";
  compat::InjectMouseMove(Handle(), px, py);
  compat::InjectMouseButton(Handle(), px, py, 0, true);
  program_.RunFrames(1);
  int x, y;
  Centre3D(44, x, y); // e3
  compat::InjectMouseMove(Handle(), x, y);
  program_.RunFrames(1);
  EXPECT_EQ(pawn->GetSquare(), 44) << "the pressed pawn follows the pointer";
  Centre3D(36, x, y); // e4
  compat::InjectMouseMove(Handle(), x, y);
  program_.RunFrames(1);
  EXPECT_EQ(pawn->GetSquare(), 36);
  compat::InjectMouseButton(Handle(), x, y, 0, false);
  program_.RunFrames(1);
  ChessEngine *engine = gChessGame->GetEngine();
  EXPECT_EQ(engine->GetCore()->moveNumber, 1);
  EXPECT_EQ(engine->GetSquare(36), WPAWN);
  EXPECT_EQ(engine->GetSquare(52), 0);
  EXPECT_EQ(engine->GetSquare(60), WKING) << "the king stays";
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

TEST_F(ChessInGamehall, APromotionQuestionEndsWithAQueenWhenTheRoomGoes) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  program_.shell()->afterFrame = [this] {
    if (gChessGame && gChessGame->promoteDialog && gChessGame->promoteDialog->running)
      program_.shell()->NewRoom(1000);
  };
  EXPECT_EQ(gChessRoom->AskPromotion(CHSBLACK), BQUEEN);
  program_.shell()->afterFrame = nullptr;
  program_.RunFrames(3);
  EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), 1000);
  EXPECT_EQ(gChessGame, nullptr);
}

namespace {
std::vector<SituationReport> &Requests() {
  static std::vector<SituationReport> requests;
  return requests;
}
} // namespace

TEST_F(ChessInGamehall, TheOpponentCommentsByTheMovesCategoryAndItsTables) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  struct Case {
    std::vector<std::pair<int, int32_t>> pieces;
    int from, to;
    int32_t promotion;
    int random; // the 15-bit draw
    int category;
  } cases[] = {
      {{{56, WKING}, {55, WROOK}, {4, BKING}}, 55, 7, 0, 99, 7},                  // a check
      {{{56, WKING}, {59, WROOK}, {19, BQUEEN}, {7, BKING}}, 59, 19, 0, 99, 14},  // takes the queen
      {{{60, WKING}, {63, WROOK}, {0, BKING}, {8, BPAWN}}, 60, 62, 0, 99, 6},     // castles
      {{{56, WKING}, {9, WPAWN}, {31, BKING}}, 9, 1, WQUEEN, 99, 13},            // a new queen
      {{{56, WKING}, {35, WPAWN}, {28, BPAWN}, {7, BKING}}, 35, 28, 0, 39, 18},  // 40 in 32768
      {{{56, WKING}, {35, WPAWN}, {28, BPAWN}, {7, BKING}}, 35, 28, 0, 40, -1},
      {{{56, WKING}, {7, BKING}, {15, BPAWN}}, 56, 57, 0, 99, -1},                // a quiet king move
  };
  static int draw = 0;
  for (const Case &c : cases) {
    ChessRecord r;
    for (const auto &[square, code] : c.pieces)
      r.board[square] = code;
    r.lastFrom = r.lastTo = -1;
    uint8_t blob[kChessRecordSize];
    WriteChessRecord(r, blob);
    ASSERT_TRUE(gChessGame->SetPosition(blob));
    const ChessMove *move = gChessGame->GetEngine()->MakeMove(CHSWHITE, c.from, c.to);
    ASSERT_NE(move, nullptr) << c.from << "-" << c.to;
    gChessGame->moveFlags = move->flags;
    gChessGame->moveExtra = c.promotion ? c.promotion : move->extra;
    if (c.promotion)
      gChessGame->GetEngine()->PromotePawn(c.to, c.promotion);
    draw = c.random;
    ChessHost::SetRandom([](int) { return draw; });
    EXPECT_EQ(gChessGame->PickComment(), c.category) << c.from << "-" << c.to;
  }
  ChessHost::SetRandom(RandomNumber);
  // The tables: a row becomes the request of the computer seat; no row, no request.
  SetChessCommentSink([](const SituationReport &report, vokScript *) { Requests().push_back(report); });
  Requests().clear();
  gChessGame->CommentOnEngineMove(nullptr, 14);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].seat, 1);
  EXPECT_EQ(Requests()[0].situation, 3042);
  EXPECT_EQ(Requests()[0].alternative, 1073);
  EXPECT_DOUBLE_EQ(Requests()[0].alternativeProbability, 0.8);
  EXPECT_DOUBLE_EQ(Requests()[0].importance, 1.0);
  gChessGame->CommentOnPersonMove(nullptr, 8); // a person's mate: only the result is commented
  gChessGame->CommentOnEngineMove(nullptr, 2); // the opening categories follow a person's moves only
  EXPECT_EQ(Requests().size(), 1u);
  gChessGame->CommentOnPersonMove(nullptr, 18);
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[1].situation, 1154);
  EXPECT_EQ(Requests()[1].alternative, 1064);
  EXPECT_DOUBLE_EQ(Requests()[1].importance, 0.75);
  SetChessCommentSink(nullptr);
}

TEST_F(ChessInGamehall, TheScriptPacesAMoveAndItsAnswerAndTheEndOfAGame) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  auto *script = static_cast<ChessRoomScript *>(gChessRoom->GetScript());
  const size_t before = script->RecentStates().size();
  PlayByClicks(52, 36);
  ASSERT_TRUE(RunUntilPersonMoves());
  std::vector<int> states = script->RecentStates();
  states.erase(states.begin(), states.begin() + static_cast<long>(before));
  EXPECT_EQ(states, (std::vector<int>{19, 16, 17, 22, 18, 5, 2, 4, 3, 20, 14, 15, 21, 18, 5}));
  // A resignation: the end of the game through the dialog's OK to the next game.
  compat::ScriptMessageBoxAnswers({IDYES});
  gChessGame->Resign();
  for (int i = 0; i < 200 && !GameOverShown(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(GameOverShown());
  EXPECT_STREQ(gChessGame->capturesDialog->GetTitleText(), program_.shell()->GetString("SID_CHESS_WHITE_RESIGNS"));
  EXPECT_STREQ(gChessGame->capturesDialog->GetResultText(), "");
  const ChessSettings s = Settings();
  EXPECT_EQ(s.gamesLost, 1);
  const size_t atEnd = script->RecentStates().size();
  gChessGame->capturesDialog->GetOkButton()->DoClick();
  program_.RunFrames(3);
  states = script->RecentStates();
  states.erase(states.begin(), states.begin() + static_cast<long>(atEnd) - 3);
  EXPECT_EQ(states, (std::vector<int>{6, 7, 10, 11, 1}));
  EXPECT_TRUE(gChessRoom->IsGameOver());
}

TEST_F(ChessInGamehall, SquaresUnderThePointerOnBothBoardsAndTheTwoDimensionalUpdate) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  const PDAChessBoard *flat = gChessPDA->GetBoard();
  struct Hit {
    int x, y, square;
  } flatHits[] = {{114, 15, 0}, {164, 15, 0}, {165, 15, 1}, {113, 15, -1}, {140, 400, 56}, {600, 200, -1}};
  for (const Hit &h : flatHits)
    EXPECT_EQ(flat->SquareAt(h.x, h.y), h.square) << h.x << "," << h.y;
  ChessBoard *board = gChessGame->GetBoard();
  ASSERT_FALSE(board->IsFlipped());
  Hit solidHits[] = {{60, 400, 56},  // the near left corner: a1
                     {319, 250, 19}, // on the line between d6 and e6: the lower display index
                     {140, 198, 0},  {10, 10, -1}};
  for (const Hit &h : solidHits)
    EXPECT_EQ(board->SquareAt(h.x, h.y), h.square) << h.x << "," << h.y;
  board->Flip();
  EXPECT_EQ(board->SquareAt(60, 400), 7) << "flipped, the near left corner is h8";
  board->Flip();
  // Castling on the queen's side empties two squares and changes two, without a rebuild.
  ChessRecord r;
  r.board[60] = WKING;
  r.board[56] = WROOK;
  r.board[4] = BKING;
  r.board[15] = BPAWN;
  r.lastFrom = r.lastTo = -1;
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(r, blob);
  ASSERT_TRUE(gChessGame->SetPosition(blob));
  ASSERT_TRUE(RunUntilPersonMoves());
  const PDAChessPiece *rook = gChessPDA->PieceAt(56);
  ASSERT_NE(rook, nullptr);
  PlayByClicks(60, 58);
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(58), WKING);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(59), WROOK);
  EXPECT_EQ(gChessPDA->PieceAt(56), nullptr);
  EXPECT_EQ(gChessPDA->PieceAt(60), nullptr);
  ASSERT_NE(gChessPDA->PieceAt(59), nullptr);
  EXPECT_EQ(gChessPDA->PieceAt(59)->GetCode(), WROOK);
  EXPECT_EQ(gChessPDA->PieceAt(58)->GetCode(), WKING);
  ASSERT_NE(board->PieceAt(59), nullptr) << "the 3D pieces follow a move entered on the 2D board";
  EXPECT_EQ(board->PieceAt(59)->GetCode(), WROOK);
}

TEST_F(ChessInGamehall, WithoutTheDiscOnlyTheMarbleBoardIsPlayed) {
  SetOptions(1, 0, 1); // asks for the 3D board, and wood when flat
  gFramework.fullCopy = true;
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_TRUE(gChessPDA->IsShown());
  EXPECT_FALSE(gChessPDA->IsWood());
  EXPECT_TRUE(gChessGame->GetBoard()->IsHidden());
  ASSERT_NE(gChessRoom->FindMenuItem(3006003), nullptr);
  EXPECT_FALSE(gChessRoom->FindMenuItem(3006003)->IsEnabled());
  vokEvent space;
  space.type = kEventKeyTyped;
  space.key = ' ';
  gChessRoom->HandleEvent(&space);
  program_.RunFrames(1);
  EXPECT_TRUE(gChessPDA->IsShown());
  EXPECT_EQ(Settings().board2D, 0) << "the choice is kept for a run with the disc";
  gFramework.fullCopy = false;
}

TEST(ChessDescriptor, SeatsBlocksAndMenusOfTheGame) {
  ChessRoomInterface chess;
  PlayerCounts counts{7, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(chess.GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.wanted, 7) << "left unchanged";
  EXPECT_EQ(counts.minPlayers, 2);
  EXPECT_EQ(counts.maxPlayers, 2);
  EXPECT_EQ(counts.minHumans, 1) << "no computer-only game";
  EXPECT_EQ(counts.maxHumans, 2);
  EXPECT_EQ(counts.maxComputers, 1);
  EXPECT_FALSE(chess.GetPlayerCounts(nullptr, 0));
  EXPECT_EQ(chess.GetSettingsSize(), 28);
  uint8_t block[kChessSettingsSize] = {};
  ChessSettings s;
  s.gamesPlayed = 5;
  s.skillLevel = 3;
  WriteChessSettings(s, block);
  ASSERT_TRUE(chess.SetDefaultSettings(block));
  EXPECT_EQ(ReadChessSettings(block).gamesPlayed, 5);
  EXPECT_EQ(ReadChessSettings(block).skillLevel, 2);
  s = ReadChessSettings(block);
  s.woodBoard = 1;
  WriteChessSettings(s, block);
  ASSERT_TRUE(chess.ClearStatistics(block));
  EXPECT_EQ(ReadChessSettings(block).gamesPlayed, 0);
  EXPECT_EQ(ReadChessSettings(block).woodBoard, 1);
  EXPECT_FALSE(chess.HandleMenuCommand(3006000, 3006001)) << "only from a games menu";
  EXPECT_FALSE(chess.HandleMenuCommand(3006002, 100029));
  const MenuDefinition *menus = chess.GetMenuDefinitions();
  ASSERT_NE(menus, nullptr);
  EXPECT_EQ(menus[0].menuId, 3006001);
  EXPECT_STREQ(chess.GetShortName(), "chess");
  char name[ChessRoomInterface::kNameSize];
  EXPECT_FALSE(chess.CopyName(nullptr));
  EXPECT_TRUE(chess.CopyName(name));
}

TEST_F(ChessInGamehall, ADrawOfferIsDeclinedInTheOpeningAndAcceptedByABareKing) {
  Player &me = *program_.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write()) << "a player file, for the statistics dialog";
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  compat::ScriptMessageBoxAnswers({IDYES});
  gChessGame->OfferDraw();
  for (int i = 0; i < 5; ++i)
    program_.RunFrames(1);
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, program_.shell()->GetString("SID_CHESS_DRAWDECLINED"));
  EXPECT_EQ(gChessGame->drawOffered, 0);
  EXPECT_TRUE(gChessGame->CanPersonMove()) << "the game goes on with the same player to move";
  // The engine has nothing but its king: it takes the draw.
  ChessRecord r;
  r.board[60] = WKING;
  r.board[48] = WPAWN;
  r.board[59] = WQUEEN;
  r.board[4] = BKING;
  r.lastFrom = r.lastTo = -1;
  uint8_t blob[kChessRecordSize];
  WriteChessRecord(r, blob);
  ASSERT_TRUE(gChessGame->SetPosition(blob));
  ASSERT_TRUE(RunUntilPersonMoves());
  compat::ScriptMessageBoxAnswers({IDYES});
  gChessGame->OfferDraw();
  for (int i = 0; i < 200 && !GameOverShown(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(GameOverShown());
  boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, program_.shell()->GetString("SID_CHESS_DRAWACCEPTED"));
  EXPECT_EQ(gChessGame->GetEngine()->GetGameState(), CHESS_DRAW_AGREED);
  EXPECT_STREQ(gChessGame->capturesDialog->GetResultText(), program_.shell()->GetString("SID_CHESS_BYMUTUALAGREEMENT"));
  EXPECT_EQ(Settings().gamesDrawn, 1);
  // The statistics dialog's chess rows: played, won and drawn from the player file.
  gChessGame->capturesDialog->GetOkButton()->DoClick();
  program_.RunFrames(5);
  gChessRoom->HandleMenuCommand(shellmenu::kStatistics, shellmenu::kGameFileMenu);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), kChessGameId);
  const char *const rows[3][2] = {{"SID_CHESS_GAMESPLAYED_COLON", "1"}, {"SID_CHESS_GAMESWON_COLON", "0"},
                                  {"SID_CHESS_GAMESDRAWN_COLON", "1"}};
  for (int row = 0; row < 3; ++row) {
    ASSERT_NE(gStatisticsDialog->GetText(2 * row + 1), nullptr) << row;
    EXPECT_STREQ(gStatisticsDialog->GetText(2 * row + 1)->GetText(), program_.shell()->GetString(rows[row][0]));
    EXPECT_STREQ(gStatisticsDialog->GetText(2 * row + 2)->GetText(), rows[row][1]) << rows[row][0];
  }
  EXPECT_EQ(gStatisticsDialog->GetText(7), nullptr) << "the lost games are not shown";
  program_.RunFrames(3);
  Snap("chess-statistics");
  gStatisticsDialog->ButtonPressed(0);
  program_.RunFrames(2);
  EXPECT_EQ(gStatisticsDialog, nullptr);
}

TEST_F(ChessInGamehall, GettingStartedShowsTheThreeParagraphsOfChess) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(gChessRoom->OpenGettingStarted(true, 0));
  program_.RunFrames(3);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  const char *const keys[3] = {"SID_CHESS_GETTINGSTARTED1", "SID_CHESS_GETTINGSTARTED2", "SID_CHESS_GETTINGSTARTED3"};
  const int lines[3] = {1, 5, 2};
  for (int i = 0; i < 3; ++i) {
    const vokText *paragraph = gGettingStartedDialog->GetText(i);
    ASSERT_NE(paragraph, nullptr) << i;
    EXPECT_STREQ(paragraph->GetText(), program_.shell()->GetString(keys[i]));
    EXPECT_EQ(paragraph->GetHeight(), 16 * lines[i]) << keys[i];
    EXPECT_LE(paragraph->CountLines(), lines[i]) << keys[i] << " fits its lines";
  }
  Snap("chess-getting-started");
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program_.RunFrames(2);
  EXPECT_EQ(gGettingStartedDialog, nullptr);
}

namespace {
// The signed-in player with a player file, so the settings dialog's seats come back whole.
void GivePlayerFile(GamehallSandbox &program) {
  Player &me = *program.shell()->GetMainPlayer();
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());
}

std::vector<uint8_t> ChessBlock(GamehallSandbox &program) {
  const uint8_t *block = program.shell()->GetMainPlayerGameSettings(kChessGameId);
  return block ? std::vector<uint8_t>(block, block + kChessSettingsSize) : std::vector<uint8_t>{};
}
} // namespace

class ChessOptionsPage : public ChessInGamehall {
protected:
  void SetUp() override {
    ChessInGamehall::SetUp();
    GivePlayerFile(program_);
  }

  // Writes the options, opens the room and the settings dialog on its page once the person
  // may move.
  void OpenPage(int skill, int board2D, int wood, int playerIsWhite, int alternate, int tab = SettingsDialog::kSettingsTab) {
    SetOptions(skill, board2D, wood, playerIsWhite);
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kChessGameId);
    ChessSettings s = ReadChessSettings(block);
    s.alternateColors = static_cast<uint8_t>(alternate);
    WriteChessSettings(s, block);
    if (!gChessGame)
      OpenChess();
    ASSERT_TRUE(RunUntilPersonMoves());
    gChessRoom->OpenSettingsDialog(tab);
    program_.RunFrames(3);
    ASSERT_NE(gSettingsDialog, nullptr);
  }

  void Confirm() {
    gSettingsDialog->ButtonPressed(SettingsDialog::kOk);
    program_.RunFrames(3);
    ASSERT_EQ(gSettingsDialog, nullptr);
  }

  vokText *HelpText() const { return gSettingsDialog->GetText(10051); }
};

TEST_F(ChessOptionsPage, ShowsTheOptionsAndTheSetUpPanel) {
  OpenPage(2, 1, 0, 1, 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(4), 1);
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(5), 1);
  EXPECT_TRUE(gSettingsDialog->IsCheckBoxChecked(3));
  ASSERT_NE(gSettingsDialog->GetRadioButtonGroup(851), nullptr);
  EXPECT_EQ(gSettingsDialog->GetRadioButtonGroup(851)->GetSelectedId(), 853) << "White to move";
  ASSERT_NE(gChessRoom->miniSetup, nullptr);
  EXPECT_EQ(gChessRoom->miniSetup->pieces.size(), 32u);
  EXPECT_EQ(gChessRoom->miniSetup->PieceAt(1, 'e'), 'k');
  EXPECT_EQ(gChessRoom->miniSetup->PieceAt(7, 'a'), 'P');
  EXPECT_FALSE(gChessRoom->miniSetup->IsChanged());
  EXPECT_TRUE(gChessRoom->IsGameOver());
  EXPECT_FALSE(gChessRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId));
  Snap("chess-options");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  EXPECT_EQ(gSettingsDialog, nullptr);
}

// The controls set from a record and confirmed give back the same 28 bytes; each control
// changes exactly its own field.
TEST_F(ChessOptionsPage, ARoundTripKeepsTheBlockAndEachControlChangesItsField) {
  const struct {
    int skill, board2D, wood, white, alternate;
  } records[] = {{1, 0, 0, 1, 0}, {2, 1, 0, 1, 1}, {3, 1, 1, 1, 0}, {2, 0, 0, 0, 1}};
  for (const auto &r : records) {
    OpenPage(r.skill, r.board2D, r.wood, r.white, r.alternate);
    const std::vector<uint8_t> before = ChessBlock(program_);
    Confirm();
    EXPECT_EQ(ChessBlock(program_), before) << "skill " << r.skill << " 2D " << r.board2D << " wood " << r.wood;
  }
  const struct {
    const char *name;
    std::function<void()> change;
    std::function<bool(const ChessSettings &)> changed;
  } controls[] = {
      {"skill", [] { gSettingsDialog->SetRadioChoice(4, 2); }, [](const ChessSettings &s) { return s.skillLevel == 3; }},
      {"alternate", [] { gSettingsDialog->GetCheckBox(350)->Check(); },
       [](const ChessSettings &s) { return s.alternateColors == 1; }},
      {"3D board", [] { gSettingsDialog->SetRadioChoice(5, 0); },
       [](const ChessSettings &s) { return s.board2D == 0 && s.woodBoard == 0; }},
      {"wood board", [] { gSettingsDialog->SetRadioChoice(5, 2); },
       [](const ChessSettings &s) { return s.board2D == 1 && s.woodBoard == 1; }},
  };
  for (const auto &c : controls) {
    OpenPage(1, 1, 0, 1, 0);
    const std::vector<uint8_t> before = ChessBlock(program_);
    c.change();
    Confirm();
    std::vector<uint8_t> after = ChessBlock(program_);
    const ChessSettings s = ReadChessSettings(after.data());
    EXPECT_TRUE(c.changed(s)) << c.name;
    // Put the changed field back: nothing else moved.
    ChessSettings back = s;
    const ChessSettings old = ReadChessSettings(before.data());
    back.skillLevel = old.skillLevel;
    back.alternateColors = old.alternateColors;
    back.board2D = old.board2D;
    back.woodBoard = old.woodBoard;
    std::vector<uint8_t> restored(kChessSettingsSize);
    WriteChessSettings(back, restored.data());
    EXPECT_EQ(restored, before) << c.name;
  }
  EXPECT_EQ(gChessGame->GetEngine()->GetCore()->GetLevel(), 0) << "the skill takes effect in the game at once";
}

TEST_F(ChessOptionsPage, TheHelpTextFollowsThePointer) {
  OpenPage(2, 1, 0, 1, 1);
  vokText *help = HelpText();
  ASSERT_NE(help, nullptr);
  const struct {
    const vokFeature *control;
    const char *key;
  } cases[] = {
      {gSettingsDialog->GetCheckBox(350), "SID_CHESS_ROLLOVER4"},
      {gSettingsDialog->GetRadioButton(452, 451), "SID_CHESS_ROLLOVER5"},
      {gSettingsDialog->GetRadioButton(453, 451), "SID_CHESS_ROLLOVER6"},
      {gSettingsDialog->GetRadioButton(454, 451), "SID_CHESS_ROLLOVER7"},
      {gSettingsDialog->GetRadioButton(552, 551), "SID_CHESS_ROLLOVER1"},
      {gSettingsDialog->GetRadioButton(553, 551), "SID_CHESS_ROLLOVER2"},
      {gSettingsDialog->GetRadioButton(554, 551), "SID_CHESS_ROLLOVER3"},
      {gSettingsDialog->GetButton(1150), "SID_CHESS_ROLLOVER8"},
      {gSettingsDialog->GetButton(1250), "SID_CHESS_ROLLOVER9"},
      {gSettingsDialog->GetRadioButton(852, 851), "SID_CHESS_ROLLOVER10"},
      {gSettingsDialog->GetRadioButton(853, 851), "SID_CHESS_ROLLOVER11"},
      {gSettingsDialog->GetView(9950), "SID_CHESS_ROLLOVER12"},
  };
  for (const auto &c : cases) {
    ASSERT_NE(c.control, nullptr) << c.key;
    vokEvent event;
    event.type = kEventMouseMoved;
    event.x = (c.control->GetRect().left + c.control->GetRect().right) / 2;
    event.y = (c.control->GetRect().top + c.control->GetRect().bottom) / 2;
    help->HandleEvent(&event);
    EXPECT_STREQ(help->GetText(), program_.shell()->GetString(c.key));
    EXPECT_EQ(help->GetFont(), 35);
  }
  vokEvent nowhere;
  nowhere.type = kEventMouseMoved;
  nowhere.x = 600;
  nowhere.y = 5;
  help->HandleEvent(&nowhere);
  EXPECT_STREQ(help->GetText(), "");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}

TEST_F(ChessOptionsPage, TheColourListsStayOppositeAndAChangeSwapsTheSides) {
  OpenPage(1, 1, 0, 1, 0, SettingsDialog::kPlayersTab);
  vokDropListButton *mine = gSettingsDialog->GetDropListButton(3050);
  vokDropListButton *theirs = gSettingsDialog->GetDropListButton(3051);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  EXPECT_NE(gSettingsDialog->GetText(3052), nullptr);
  EXPECT_EQ(mine->GetSelectedItemId(), 100105);
  EXPECT_EQ(theirs->GetSelectedItemId(), 100106);
  gSettingsDialog->DropListChanged(100105, 3051);
  EXPECT_EQ(mine->GetSelectedItemId(), 100106) << "the other seat follows at once";
  EXPECT_EQ(theirs->GetSelectedItemId(), 100105);
  EXPECT_EQ(gChessGame->GetPlayer(0)->colour, CHSWHITE) << "nothing changes before OK";
  // The help line over a colour list.
  vokEvent over;
  over.type = kEventMouseMoved;
  over.x = (theirs->GetRect().left + theirs->GetRect().right) / 2;
  over.y = (theirs->GetRect().top + theirs->GetRect().bottom) / 2;
  vokText help;
  gChessRoom->SettingsRollover(&over, &help);
  EXPECT_STREQ(help.GetText(), program_.shell()->GetString("SID_CHESS_COLOR_ROLLOVER"));
  Snap("chess-seat-colours");
  Confirm();
  EXPECT_EQ(Settings().playerIsWhite, 0);
  EXPECT_EQ(gChessGame->GetPlayer(0)->colour, CHSBLACK);
  EXPECT_EQ(gChessGame->GetPlayer(1)->colour, CHSWHITE);
  EXPECT_EQ(gChessGame->personSide, 1);
  EXPECT_TRUE(gChessPDA->GetBoard()->IsFlipped()) << "the person's colour at the bottom";
  // White to move is now the engine's side: it moves.
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(gChessGame->GetEngine()->GetCore()->moveNumber, 1);
  EXPECT_EQ(gChessGame->CurrentColour(), CHSBLACK);
  // An emptied seat loses its list and its label.
  gChessRoom->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  ASSERT_NE(gSettingsDialog->GetDropListButton(3051), nullptr);
  gSettingsDialog->ClearSeat(1);
  gSettingsDialog->BuildPlayersPage();
  EXPECT_EQ(gSettingsDialog->GetDropListButton(3051), nullptr);
  EXPECT_EQ(gSettingsDialog->GetText(3053), nullptr);
  EXPECT_NE(gSettingsDialog->GetDropListButton(3050), nullptr);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}

namespace {
ChessMiniSetup &Panel() { return *gChessRoom->miniSetup; }

// A pointer event on the settings dialog at a point of the dialog, handed to its plane.
void PointerAt(int type, int x, int y, int buttons) {
  vokEvent event;
  event.type = type;
  event.x = x;
  event.y = y;
  event.modifiers = buttons;
  event.plane = gSettingsDialog;
  gSettingsDialog->HandleEvent(&event);
}

// The centre of a square of the panel's board.
int CentreX(int file) { return ChessMiniSetup::SquareX(file) + 6; }
int CentreY(int rank) { return ChessMiniSetup::SquareY(rank) + 6; }

void Click(int x, int y, int button = kModLeftButton) {
  PointerAt(kEventMousePressed, x, y, button);
  PointerAt(kEventMouseReleased, x, y, button);
}

void Drag(int fromX, int fromY, int toX, int toY) {
  PointerAt(kEventMousePressed, fromX, fromY, kModLeftButton);
  PointerAt(kEventMouseMoved, (fromX + toX) / 2, (fromY + toY) / 2, kModLeftButton);
  PointerAt(kEventMouseMoved, toX, toY, kModLeftButton);
  PointerAt(kEventMouseReleased, toX, toY, kModLeftButton);
}

ChessSetupPiece *PaletteAt(char letter) {
  const char *order = "qrbnp";
  const int row = static_cast<int>(std::strchr(order, std::tolower(letter)) - order);
  return dynamic_cast<ChessSetupPiece *>(
      gSettingsDialog->GetView(ChessMiniSetup::kFirstPaletteId + 2 * row + (std::isupper(letter) ? 0 : 1)));
}

std::string PanelLetters() {
  char letters[64];
  Panel().Letters(letters);
  return std::string(letters, 64);
}
} // namespace

// The adding limit: eight pawns plus promoted pieces a side, never a king from the palette.
TEST_F(ChessOptionsPage, TheSetUpPanelAddsPiecesWithinTheLimits) {
  OpenPage(1, 1, 0, 1, 0);
  Panel().Clear();
  EXPECT_EQ(PanelLetters(), std::string(4, ' ') + "K" + std::string(55, ' ') + "k" + std::string(3, ' '))
      << "Clear leaves the two kings";
  const struct {
    const char *white; // placed White letters besides the king
    const char *yes, *no;
  } cases[] = {
      {"", "pnbrq", ""},
      {"pppppppp", "qrbn", "pk"},   // eight pawns: the first queen, rooks, bishops, knights still fit
      {"ppppppppq", "rbn", "qpk"},  // ... and then no second queen
      {"pppppppqq", "rbn", "qpk"},  // seven pawns and a promoted queen: full
      {"pppppprrrr", "qbn", "rpk"}, // six pawns and two promoted rooks: full
      {"ppppppqrrr", "pqrbn", ""},  // six pawns and one promoted rook: one more of anything
  };
  for (const auto &c : cases) {
    Panel().Clear();
    int square = 0;
    for (const char *l = c.white; *l; ++l, ++square)
      ASSERT_NE(Panel().AddPiece(*l, 2 + square / 8, 'a' + square % 8), nullptr);
    for (const char *l = c.yes; *l; ++l)
      EXPECT_TRUE(Panel().CanAdd(*l)) << c.white << " + " << *l;
    for (const char *l = c.no; *l; ++l)
      EXPECT_FALSE(Panel().CanAdd(*l)) << c.white << " + " << *l;
    EXPECT_TRUE(Panel().CanAdd('P')) << "Black's count is its own";
  }
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}

TEST_F(ChessOptionsPage, ClicksAndDragsOnTheSetUpBoard) {
  OpenPage(1, 1, 0, 1, 0);
  ChessMiniSetup &panel = Panel();
  panel.Clear();
  EXPECT_EQ(panel.chosenLetter, 'P') << "the Black pawn is chosen after a build";
  // A click places the chosen piece on an empty square, never a pawn on rank 1 or 8.
  Click(CentreX('c'), CentreY(8));
  EXPECT_EQ(panel.PieceAt(8, 'c'), ' ');
  Click(CentreX('c'), CentreY(5));
  EXPECT_EQ(panel.PieceAt(5, 'c'), 'P');
  // Choosing a White knight in the palette by a press, then clicking the board.
  ChessSetupPiece *knight = PaletteAt('n');
  ASSERT_NE(knight, nullptr);
  Click(knight->GetX() + 6, knight->GetY() + 6);
  EXPECT_EQ(panel.chosenLetter, 'n');
  EXPECT_EQ(panel.pieces.size(), 3u) << "a palette piece dropped where it was is not placed";
  EXPECT_NE(PaletteAt('n'), nullptr) << "the palette keeps its knight";
  Click(CentreX('f'), CentreY(3));
  EXPECT_EQ(panel.PieceAt(3, 'f'), 'n');
  Click(CentreX('f'), CentreY(3));
  EXPECT_EQ(panel.pieces.size(), 4u) << "an occupied square takes no second piece";
  // Dragging from the palette onto the board, and a pawn from the palette onto rank 8.
  ChessSetupPiece *rook = PaletteAt('R');
  Drag(rook->GetX() + 6, rook->GetY() + 6, CentreX('a'), CentreY(8));
  EXPECT_EQ(panel.PieceAt(8, 'a'), 'R');
  ChessSetupPiece *pawn = PaletteAt('p');
  Drag(pawn->GetX() + 6, pawn->GetY() + 6, CentreX('h'), CentreY(8));
  EXPECT_EQ(panel.PieceAt(8, 'h'), ' ') << "a palette pawn dropped on rank 8 disappears";
  EXPECT_EQ(panel.pieces.size(), 5u);
  // A board pawn dragged to rank 1 or onto a piece returns; one dragged off the board goes.
  Drag(CentreX('c'), CentreY(5), CentreX('c'), CentreY(1));
  EXPECT_EQ(panel.PieceAt(5, 'c'), 'P');
  Drag(CentreX('c'), CentreY(5), CentreX('f'), CentreY(3));
  EXPECT_EQ(panel.PieceAt(5, 'c'), 'P');
  EXPECT_EQ(panel.PieceAt(3, 'f'), 'n');
  Drag(CentreX('c'), CentreY(5), CentreX('d'), CentreY(4));
  EXPECT_EQ(panel.PieceAt(5, 'c'), ' ');
  EXPECT_EQ(panel.PieceAt(4, 'd'), 'P');
  Drag(CentreX('d'), CentreY(4), 300, 120);
  EXPECT_EQ(panel.PieceAt(4, 'd'), ' ');
  // Kings are never removed: dragged off the board they return, a right click leaves them.
  Drag(CentreX('e'), CentreY(1), 300, 120);
  EXPECT_EQ(panel.PieceAt(1, 'e'), 'k');
  Click(CentreX('e'), CentreY(8), kModRightButton);
  EXPECT_EQ(panel.PieceAt(8, 'e'), 'K');
  Click(CentreX('f'), CentreY(3), kModRightButton);
  EXPECT_EQ(panel.PieceAt(3, 'f'), ' ') << "a right click removes any other piece";
  Snap("chess-setup-panel");
  // Reset brings back the game's position.
  gSettingsDialog->GetButton(1250)->DoClick();
  EXPECT_EQ(panel.pieces.size(), 32u);
  EXPECT_FALSE(panel.IsChanged());
  gSettingsDialog->GetButton(1150)->DoClick();
  EXPECT_EQ(panel.pieces.size(), 2u);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(52), WPAWN) << "a cancelled dialog changes no position";
}

// The set-up position handed to the game at OK: the engine starts from it when it is to move;
// changing only the side to move passes the turn without a changed board.
TEST_F(ChessOptionsPage, AConfirmedSetUpPositionIsPlayedFrom) {
  OpenPage(1, 1, 0, 1, 0);
  ChessMiniSetup &panel = Panel();
  panel.Clear();
  panel.AddPiece('r', 1, 'a');
  panel.AddPiece('p', 2, 'h');
  panel.AddPiece('N', 6, 'c');
  gSettingsDialog->GetRadioButton(852, 851)->Check(); // Black to move
  Snap("chess-setup-before");
  Confirm();
  ChessEngine *engine = gChessGame->GetEngine();
  EXPECT_EQ(engine->GetSquare(56), WROOK);
  EXPECT_EQ(engine->GetSquare(60), WKING);
  EXPECT_FALSE(gChessRoom->IsGameOver()) << "a set-up position is a game under way";
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(engine->GetCore()->moveNumber, 1) << "Black, the engine, moved first";
  EXPECT_EQ(gChessGame->CurrentColour(), CHSWHITE);
  int pieces = 0;
  for (int s = 0; s < 64; ++s)
    pieces += engine->GetSquare(s) != EMPTY;
  EXPECT_EQ(pieces, 5);
  Snap("chess-setup-played");
  // Only the side to move changed: the board stays, the turn passes to the engine.
  std::vector<int32_t> board;
  for (int s = 0; s < 64; ++s)
    board.push_back(engine->GetSquare(s));
  OpenPage(1, 1, 0, 1, 0);
  EXPECT_FALSE(gChessRoom->IsGameOver());
  EXPECT_FALSE(gChessRoom->SettingsNeedRestart(gSettingsDialog, SettingsDialog::kFirstGameId))
      << "no option needs a new game, also during one";
  EXPECT_EQ(gSettingsDialog->GetRadioButtonGroup(851)->GetSelectedId(), 853);
  gSettingsDialog->GetRadioButton(852, 851)->Check();
  Confirm();
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(engine->GetCore()->moveNumber, 2) << "the engine moved again for Black";
  EXPECT_EQ(gChessGame->CurrentColour(), CHSWHITE);
  const int from = engine->GetCore()->GetLastFrom(), to = engine->GetCore()->GetLastTo();
  EXPECT_LT(board[from], 0) << "a Black piece moved";
  for (int s = 0; s < 64; ++s)
    if (s != from && s != to) {
      EXPECT_EQ(engine->GetSquare(s), board[s]) << "the board stayed but for the engine's move, square " << s;
    }
}

// A position that is already over goes to the end of the game; the engine never takes a king.
TEST_F(ChessOptionsPage, ASetUpPositionAlreadyOverEndsTheGame) {
  const struct {
    const char *name;
    std::vector<std::pair<char, int>> pieces; // letter and square
    bool blackToMove;
    int state;
  } cases[] = {
      {"stalemate", {{'K', 0}, {'q', 10}, {'k', 63}}, true, CHESS_STALEMATE},
      {"Black mated", {{'K', 0}, {'q', 9}, {'r', 8 + 7}, {'k', 63}}, true, CHESS_BLACK_MATED},
      {"Black in check with White to move", {{'K', 4}, {'r', 36}, {'k', 63}}, false, CHESS_BOTH_IN_CHECK},
  };
  for (const auto &c : cases) {
    OpenPage(1, 1, 0, 1, 0);
    Panel().Clear();
    for (const auto &[letter, square] : c.pieces)
      if (std::tolower(letter) != 'k')
        Panel().AddPiece(letter, 8 - square / 8, 'a' + square % 8);
    // The kings where the case wants them.
    for (ChessSetupPiece *king : std::vector<ChessSetupPiece *>(Panel().pieces))
      if (std::tolower(king->letter) == 'k')
        Panel().RemovePiece(king);
    for (const auto &[letter, square] : c.pieces)
      if (std::tolower(letter) == 'k')
        Panel().AddPiece(letter, 8 - square / 8, 'a' + square % 8);
    gSettingsDialog->GetRadioButton(c.blackToMove ? 852 : 853, 851)->Check();
    Confirm();
    for (int i = 0; i < 3000 && !GameOverShown(); ++i)
      program_.RunFrames(1);
    ASSERT_TRUE(GameOverShown()) << c.name;
    EXPECT_EQ(gChessGame->GetEngine()->GetGameState(), c.state) << c.name;
    EXPECT_EQ(gChessGame->GetEngine()->GetCore()->moveNumber, 0) << c.name << ": no move was made";
    int kings = 0;
    for (int s = 0; s < 64; ++s)
      kings += PieceType(gChessGame->GetEngine()->GetSquare(s)) == CHESS_KING;
    EXPECT_EQ(kings, 2) << c.name;
    if (c.state == CHESS_BOTH_IN_CHECK)
      Snap("chess-setup-over");
    gChessGame->capturesDialog->GetOkButton()->DoClick();
    program_.RunFrames(5);
  }
}

TEST_F(ChessOptionsPage, WithTheComputerToMoveThePanelIsDimmedAndInert) {
  OpenPage(1, 1, 0, 1, 0);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  gChessGame->SetCurrentToBlack(); // the computer's turn, as while it thinks
  gChessRoom->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program_.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  ChessMiniSetup &panel = Panel();
  EXPECT_FALSE(panel.enabled);
  ASSERT_FALSE(panel.pieces.empty());
  EXPECT_EQ(panel.pieces.front()->GetAlpha(), 100);
  EXPECT_EQ(PaletteAt('q')->GetAlpha(), 100);
  Click(CentreX('d'), CentreY(4));
  EXPECT_EQ(panel.PieceAt(4, 'd'), ' ');
  Drag(CentreX('e'), CentreY(2), CentreX('e'), CentreY(4));
  EXPECT_EQ(panel.PieceAt(2, 'e'), 'p');
  panel.Clear();
  Confirm();
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(52), WPAWN) << "no new position from a panel built off the person's turn";
}

// A saved game's options reach the player's block as the game reads them; statistics stay.
TEST_F(ChessInGamehall, ASavedGamesOptionsAreKeptInRange) {
  ChessRoomInterface chess;
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(kChessGameId);
  ASSERT_NE(mine, nullptr);
  ChessSettings own = ReadChessSettings(mine);
  own.gamesPlayed = 4;
  WriteChessSettings(own, mine);
  const struct {
    int32_t skill;
    uint8_t flag;
    int32_t keptSkill;
    uint8_t keptFlag;
  } cases[] = {{1, 0, 1, 0}, {3, 1, 3, 1}, {0, 2, 2, 1}, {4, 255, 2, 1}, {-1, 1, 2, 1}};
  for (const auto &c : cases) {
    ChessSettings saved;
    saved.skillLevel = c.skill;
    saved.board2D = saved.woodBoard = saved.playerIsWhite = saved.alternateColors = c.flag;
    uint8_t block[kChessSettingsSize];
    WriteChessSettings(saved, block);
    ASSERT_TRUE(chess.ApplySavedSettings(block));
    const ChessSettings s = ReadChessSettings(mine);
    EXPECT_EQ(s.skillLevel, c.keptSkill) << c.skill;
    for (uint8_t flag : {s.board2D, s.woodBoard, s.playerIsWhite, s.alternateColors})
      EXPECT_EQ(flag, c.keptFlag) << int{c.flag};
    EXPECT_EQ(s.gamesPlayed, 4);
  }
  EXPECT_FALSE(chess.ApplySavedSettings(nullptr));
}

// Saved through the save dialog, the program restarted and the game restored from the
// restore dialog: the same position. The same file with a damaged position record is refused
// by the game, which starts a new one.
TEST_F(ChessOptionsPage, AGameSavedThroughTheDialogComesBackAfterARestart) {
  SetOptions(1, 1);
  OpenChess();
  for (const auto &[from, to] : std::vector<std::pair<int, int>>{{52, 36}, {51, 35}}) {
    ASSERT_TRUE(RunUntilPersonMoves());
    PlayByClicks(from, to);
  }
  ASSERT_TRUE(RunUntilPersonMoves());
  std::vector<int32_t> saved;
  for (int s = 0; s < 64; ++s)
    saved.push_back(gChessGame->GetEngine()->GetSquare(s));
  Snap("chess-before-save");
  gChessRoom->HandleMenuCommand(shellmenu::kSave, shellmenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Two moves in");
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program_.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);
  std::vector<std::filesystem::path> saves;
  for (const auto &entry : std::filesystem::directory_iterator(program_.ProgramFolder() / "user0"))
    saves.push_back(entry.path());
  ASSERT_EQ(saves.size(), 1u);
  program_.Stop();

  const auto restore = [this] {
    program_.Start();
    Player &me = *program_.shell()->GetMainPlayer();
    ASSERT_TRUE(me.Read("user0.log"));
    OpenChess();
    ASSERT_TRUE(RunUntilPersonMoves());
    ASSERT_TRUE(gChessRoom->IsGameOver()) << "a fresh game before the restore";
    gChessRoom->HandleMenuCommand(shellmenu::kRestore, shellmenu::kGameFileMenu);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
    EXPECT_STREQ(gSaveRestoreDialog->GetSelectedEntry()->GetText(), "Two moves in");
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program_.RunFrames(3);
    EXPECT_EQ(gSaveRestoreDialog, nullptr);
  };
  restore();
  for (int s = 0; s < 64; ++s)
    EXPECT_EQ(gChessGame->GetEngine()->GetSquare(s), saved[s]) << s;
  EXPECT_FALSE(gChessRoom->IsGameOver());
  EXPECT_TRUE(gChessGame->CanPersonMove());
  Snap("chess-after-restore");
  program_.Stop();

  // A board letter of the position record (the file's last 176 bytes) damaged.
  std::vector<char> bytes;
  {
    std::ifstream in(saves[0], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 176u);
  bytes[bytes.size() - 176 + 52 + 20] = 'z';
  {
    std::ofstream out(saves[0], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  restore();
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(52), WPAWN) << "a new game";
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(36), EMPTY);
  EXPECT_TRUE(gChessRoom->IsGameOver());
  bool named = false;
  for (const std::string &line : program_.DebugLines())
    named = named || line.find("chess record refused: board letters") != std::string::npos;
  EXPECT_TRUE(named);
}

// Which of leaving for another game, New Game and restoring a saved game ask first. Each
// question is answered No, so the game stays as it was.
struct Questions {
  bool leave = false, restart = false, restore = false;
  bool operator==(const Questions &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Questions &q) {
  return out << "leave " << q.leave << ", new " << q.restart << ", restore " << q.restore;
}

// A game in progress is asked about before it is left, restarted or replaced: after a
// person's move, after a restore of a game in progress, and after taking moves back to that
// restored position (still the game in progress, not a new one). A game the person has not
// moved in yet, or one taken back to its real start, is not asked about.
TEST_F(ChessOptionsPage, AGameInProgressIsAskedAboutBeforeItIsLeftRestartedOrReplaced) {
  const auto ask = [this] {
    Questions q;
    const auto asked = [](const char *words) {
      for (const compat::MessageBoxRecord &box : compat::ShownMessageBoxes())
        if (box.text.find(words) != std::string::npos)
          return true;
      return false;
    };
    int32_t before[64];
    for (int s = 0; s < 64; ++s)
      before[s] = gChessGame->GetEngine()->GetSquare(s);
    compat::ScriptMessageBoxAnswers({IDNO});
    const int otherGame = 6; // Chinese Checkers, from the Games menu
    program_.shell()->StartGame(otherGame, -1);
    program_.RunFrames(2);
    q.leave = asked("Do you really want to leave it?");
    EXPECT_EQ(program_.shell()->GetCurrentRoomNum(), q.leave ? kChessGameId : otherGame);
    if (!q.leave)
      return q;
    compat::ScriptMessageBoxAnswers({IDNO});
    gChessRoom->HandleMenuCommand(shellmenu::kNew, shellmenu::kGameFileMenu);
    program_.RunFrames(2);
    q.restart = asked("Do you want to start a new game?");
    compat::ScriptMessageBoxAnswers({IDNO});
    gChessRoom->HandleMenuCommand(shellmenu::kRestore, shellmenu::kGameFileMenu);
    if (gSaveRestoreDialog) {
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
      program_.RunFrames(2);
    }
    q.restore = asked("restore the saved game?");
    if (gSaveRestoreDialog) {
      gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kCancelButton);
      program_.RunFrames(2);
    }
    if (q.restart && q.restore) {
      for (int s = 0; s < 64; ++s)
        EXPECT_EQ(gChessGame->GetEngine()->GetSquare(s), before[s]) << "answered No, the game stays: " << s;
    }
    return q;
  };
  const Questions all{true, true, true}, none{};
  for (const int white : {1, 0}) {
    SCOPED_TRACE(white ? "the person plays White" : "the person plays Black");
    SetOptions(1, 1, 0, white);
    OpenChess();
    ASSERT_TRUE(RunUntilPersonMoves());
    EXPECT_EQ(ask(), none) << "a fresh game" << (white ? "" : " after the engine's opening move");
    OpenChess();
    std::mt19937 random(11u + static_cast<unsigned>(white));
    ChessCore *core = gChessGame->GetEngine()->GetCore();
    while (core->moveNumber < 9) {
      ASSERT_TRUE(RunUntilPersonMoves());
      const auto moves = LegalMoves(gChessGame->CurrentColour());
      const auto [from, to] = moves[random() % moves.size()];
      PlayByClicks(from, to);
    }
    ASSERT_TRUE(RunUntilPersonMoves());
    ASSERT_FALSE(GameOverShown());
    gChessRoom->HandleMenuCommand(shellmenu::kSave, shellmenu::kGameFileMenu);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    gSaveRestoreDialog->SetEditBoxText(0, white ? "as White" : "as Black");
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program_.RunFrames(2);
    ASSERT_EQ(gSaveRestoreDialog, nullptr);
    EXPECT_EQ(ask(), all) << "after the person's moves";
    int32_t saved[64];
    for (int s = 0; s < 64; ++s)
      saved[s] = gChessGame->GetEngine()->GetSquare(s);
    // Restored in a room entered anew, where the game was fresh: the restored game is in
    // progress at once.
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    OpenChess();
    ASSERT_TRUE(RunUntilPersonMoves());
    compat::ScriptMessageBoxAnswers({});
    gChessRoom->HandleMenuCommand(shellmenu::kRestore, shellmenu::kGameFileMenu);
    ASSERT_NE(gSaveRestoreDialog, nullptr);
    gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
    program_.RunFrames(3);
    ASSERT_TRUE(RunUntilPersonMoves());
    for (int s = 0; s < 64; ++s)
      ASSERT_EQ(gChessGame->GetEngine()->GetSquare(s), saved[s]) << s;
    EXPECT_EQ(ask(), all) << "after the restore";
    // A move and its reply taken back: the restored position again, still a game in progress.
    core = gChessGame->GetEngine()->GetCore();
    const auto moves = LegalMoves(gChessGame->CurrentColour());
    PlayByClicks(moves[0].first, moves[0].second);
    ASSERT_TRUE(RunUntilPersonMoves());
    ASSERT_EQ(core->moveNumber, 2);
    gChessGame->Undo();
    program_.RunFrames(2);
    ASSERT_EQ(core->moveNumber, 0);
    for (int s = 0; s < 64; ++s)
      ASSERT_EQ(gChessGame->GetEngine()->GetSquare(s), saved[s]) << s;
    EXPECT_EQ(ask(), all) << "taken back to the restored position";
    // Taken back to the real start of a game (White's first move taken back): no game in
    // progress. Against an engine playing White its opening move is never taken back.
    if (white) {
      gChessRoom->NewGame(true);
      ASSERT_TRUE(RunUntilPersonMoves());
      for (int turn = 0; turn < 2; ++turn) {
        const auto first = LegalMoves(CHSWHITE);
        PlayByClicks(first[0].first, first[0].second);
        ASSERT_TRUE(RunUntilPersonMoves());
      }
      ASSERT_EQ(core->moveNumber, 4);
      gChessGame->Undo();
      program_.RunFrames(2);
      gChessGame->Undo();
      program_.RunFrames(2);
      ASSERT_EQ(core->moveNumber, 0);
      EXPECT_EQ(ask(), none) << "taken back to the start";
    }
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// Two people at one computer: the second seated on the players page, the colours chosen
// there, and each moving in turn by clicks; no engine move is fetched.
TEST_F(ChessOptionsPage, TwoPeopleSeatedOnThePlayersPagePlayWithTheirColours) {
  Player other;
  other.Reset(1, kPerson);
  std::snprintf(other.GetSettings()->name, sizeof other.GetSettings()->name, "%s", "Bea");
  ASSERT_TRUE(other.SetFileName("user1.log"));
  ASSERT_TRUE(other.Write());
  OpenPage(1, 1, 0, 1, 0, SettingsDialog::kPlayersTab);
  gSettingsDialog->SetCurrentSeat(1);
  gSettingsDialog->SeatHuman("user1.log", kPerson, 0, "");
  gSettingsDialog->BuildPlayersPage();
  ASSERT_NE(gSettingsDialog->GetDropListButton(3051), nullptr) << "the new person has a colour list";
  gSettingsDialog->DropListChanged(100105, 3051); // Bea plays White
  EXPECT_EQ(gSettingsDialog->GetDropListButton(3050)->GetSelectedItemId(), 100106);
  Snap("chess-two-people");
  compat::ScriptMessageBoxAnswers({IDYES, IDYES});
  Confirm();
  ASSERT_TRUE(program_.shell()->IsPlayerHuman(1));
  ASSERT_TRUE(gChessGame->BothHuman());
  EXPECT_EQ(gChessGame->GetPlayer(0)->colour, CHSBLACK);
  EXPECT_EQ(gChessGame->GetPlayer(1)->colour, CHSWHITE);
  ChessCore *core = gChessGame->GetEngine()->GetCore();
  const int before = core->moveNumber;
  for (const auto &[from, to] : std::vector<std::pair<int, int>>{{52, 36}, {12, 28}, {62, 45}}) {
    ASSERT_TRUE(RunUntilPersonMoves());
    PlayByClicks(from, to);
    program_.RunFrames(5);
  }
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(core->moveNumber, before + 3) << "three moves by hand, none by the engine";
  EXPECT_EQ(gChessGame->CurrentColour(), CHSBLACK);
}

// A game restored in the same session marks the restored game's last move, and keeps
// marking it when the board style changes twice; saved again, it keeps that move.
TEST_F(ChessInGamehall, ARestoredGameMarksItsOwnLastMove) {
  for (const int white : {1, 0}) {
    SetOptions(1, 1, 0, white);
    OpenChess();
    for (int turn = 0; turn < 2; ++turn) {
      ASSERT_TRUE(RunUntilPersonMoves());
      const auto moves = LegalMoves(white ? CHSWHITE : CHSBLACK);
      ASSERT_FALSE(moves.empty());
      PlayByClicks(moves[turn % moves.size()].first, moves[turn % moves.size()].second);
    }
    ASSERT_TRUE(RunUntilPersonMoves());
    std::vector<uint8_t> blob(kChessRecordSize);
    gChessRoom->GetSaveData(blob.data());
    ChessRecord saved;
    ASSERT_TRUE(ReadChessRecord(blob.data(), blob.size(), saved, nullptr));
    ASSERT_GE(saved.lastFrom, 0);
    const auto more = LegalMoves(white ? CHSWHITE : CHSBLACK);
    PlayByClicks(more.back().first, more.back().second);
    ASSERT_TRUE(RunUntilPersonMoves());
    ASSERT_NE(gChessPDA->GetBoard()->GetToSquare(), saved.lastTo);

    gChessRoom->SetSaveData(blob.data());
    ASSERT_TRUE(RunUntilPersonMoves());
    SCOPED_TRACE(white ? "person white" : "person black");
    EXPECT_EQ(gChessPDA->GetBoard()->GetFromSquare(), saved.lastFrom);
    EXPECT_EQ(gChessPDA->GetBoard()->GetToSquare(), saved.lastTo);
    gChessRoom->ToggleBoardStyle();
    program_.RunFrames(2);
    EXPECT_TRUE(gChessGame->GetBoard()->GetFromMarker()->IsShown()) << "the 3D board marks it too";
    gChessRoom->ToggleBoardStyle();
    program_.RunFrames(2);
    EXPECT_EQ(gChessPDA->GetBoard()->GetFromSquare(), saved.lastFrom);
    EXPECT_EQ(gChessPDA->GetBoard()->GetToSquare(), saved.lastTo);
    Snap(white ? "chess-restored-last-move" : "chess-restored-last-move-black");
    std::vector<uint8_t> again(kChessRecordSize);
    gChessRoom->GetSaveData(again.data());
    ChessRecord resaved;
    ASSERT_TRUE(ReadChessRecord(again.data(), again.size(), resaved, nullptr));
    EXPECT_EQ(resaved.lastFrom, saved.lastFrom);
    EXPECT_EQ(resaved.lastTo, saved.lastTo);
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// On the 2D board every piece has a body of its side's colour: no part of the square shows
// through inside a piece's outline (the black king and queen once had see-through bodies).
TEST_F(ChessInGamehall, The2DPiecesHaveSolidBodies) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  gApplication->GetWindow()->RedrawAll();
  const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
  const PDAChessBoard *board = gChessPDA->GetBoard();
  const struct {
    int square;
    const char *name;
  } pieces[] = {{3, "black queen"}, {4, "black king"}, {59, "white queen"}, {60, "white king"}, {1, "black knight"}};
  for (const auto &p : pieces) {
    const int x0 = board->GetSquareX(p.square), y0 = board->GetSquareY(p.square), size = 52;
    const uint32_t ground = frame.GetPixel(x0 + 2, y0 + 2) & 0xFFFFFF;
    // The square's colour reached from its edge; what is left of that colour is a hole.
    std::vector<bool> reached(size * size, false);
    std::vector<int> todo;
    const auto reach = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= size || y >= size || reached[y * size + x] ||
          (frame.GetPixel(x0 + x, y0 + y) & 0xFFFFFF) != ground)
        return;
      reached[y * size + x] = true;
      todo.push_back(y * size + x);
    };
    for (int i = 0; i < size; ++i)
      reach(i, 0), reach(i, size - 1), reach(0, i), reach(size - 1, i);
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      reach(i % size - 1, i / size), reach(i % size + 1, i / size), reach(i % size, i / size - 1),
          reach(i % size, i / size + 1);
    }
    int holes = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        holes += !reached[y * size + x] && (frame.GetPixel(x0 + x, y0 + y) & 0xFFFFFF) == ground;
    EXPECT_EQ(holes, 0) << p.name << ": pixels of the square inside the piece";
  }
  Snap("chess-2d-pieces");
}

// The captures dialog and the game-over dialog close on the space key as on Enter; the
// space goes to the dialog, not to the board switch behind it.
TEST_F(ChessInGamehall, SpaceClosesTheCapturesAndTheGameOverDialogs) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  const auto space = [this] {
    compat::InjectText(Handle(), " ");
    program_.RunFrames(2);
  };
  gChessRoom->ShowCaptures();
  program_.RunFrames(1);
  ASSERT_TRUE(gChessGame->capturesDialog && gChessGame->capturesDialog->IsShown());
  space();
  EXPECT_TRUE(gChessGame->capturesDialog == nullptr || !gChessGame->capturesDialog->IsShown());
  EXPECT_EQ(Settings().board2D, 1) << "the space closed the dialog and left the board as it was";
  compat::ScriptMessageBoxAnswers({IDYES});
  gChessGame->Resign();
  for (int i = 0; i < 200 && !GameOverShown(); ++i)
    program_.RunFrames(1);
  ASSERT_TRUE(GameOverShown());
  auto *script = static_cast<ChessRoomScript *>(gChessRoom->GetScript());
  const size_t atEnd = script->RecentStates().size();
  space();
  const std::vector<int> states = script->RecentStates();
  EXPECT_EQ(std::vector<int>(states.begin() + static_cast<long>(atEnd), states.end()), (std::vector<int>{11, 1}));
  EXPECT_FALSE(GameOverShown());
}

// The debug access code needs no special mode: three times the prefix, then the undo key
// lifts the expert's undo lock, or the depth key and a digit set the expert depth.
TEST_F(ChessInGamehall, TheDebugKeysNeedNoSpecialMode) {
  SetOptions(3, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  ASSERT_FALSE(gShellGlobals.specialDebugMode);
  auto keys = [](const char *typed) {
    bool claimed = true;
    for (const char *k = typed; *k; ++k) {
      vokEvent e;
      e.type = kEventKeyTyped;
      e.key = static_cast<uint8_t>(*k);
      gChessRoom->HandleEvent(&e);
      claimed = claimed && e.claimed;
    }
    return claimed;
  };
  ChessRoom::debugKeyCount = 0;
  compat::ScriptMessageBoxAnswers({});
  EXPECT_TRUE(keys("```u"));
  EXPECT_FALSE(gChessRoom->limitUndoAtExpert);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(compat::ShownMessageBoxes()[0].text, program_.shell()->GetString("SID_CHESS_CANUNDO"));
  EXPECT_TRUE(keys("```p6"));
  ChessCore *core = gChessGame->GetEngine()->GetCore();
  EXPECT_EQ(core->middleDepth, 6);
  EXPECT_EQ(core->endDepth, 6);
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 2u);
  EXPECT_EQ(compat::ShownMessageBoxes()[1].text, "Depth=6");
  EXPECT_TRUE(keys("u5")) << "the sequence's keys stay claimed out of turn, and do nothing";
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 2u);
  EXPECT_FALSE(keys("x"));
}

// Taken back to a restored position, the game has no last move of its own: both boards'
// last-move markers are hidden, and stay so on the other board.
TEST_F(ChessInGamehall, UndoToARestoredPositionHidesTheLastMoveMarkers) {
  SetOptions(1, 1);
  OpenChess();
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(RunUntilPersonMoves());
    const auto moves = LegalMoves(CHSWHITE);
    PlayByClicks(moves[turn].first, moves[turn].second);
  }
  ASSERT_TRUE(RunUntilPersonMoves());
  std::vector<uint8_t> blob(kChessRecordSize);
  gChessRoom->GetSaveData(blob.data());
  gChessRoom->SetSaveData(blob.data());
  ASSERT_TRUE(RunUntilPersonMoves());
  ASSERT_GE(gChessPDA->GetBoard()->GetFromSquare(), 0) << "the restored game marks its last move";
  const auto moves = LegalMoves(CHSWHITE);
  PlayByClicks(moves[0].first, moves[0].second);
  ASSERT_TRUE(RunUntilPersonMoves());
  ASSERT_EQ(gChessGame->GetEngine()->GetCore()->moveNumber, 2);
  gChessGame->Undo();
  program_.RunFrames(2);
  EXPECT_EQ(gChessGame->GetEngine()->GetCore()->moveNumber, 0);
  EXPECT_EQ(gChessPDA->GetBoard()->GetFromSquare(), -1);
  EXPECT_EQ(gChessPDA->GetBoard()->GetToSquare(), -1);
  gChessRoom->ToggleBoardStyle();
  program_.RunFrames(2);
  EXPECT_FALSE(gChessGame->GetBoard()->GetFromMarker()->IsShown());
  EXPECT_FALSE(gChessGame->GetBoard()->GetToMarker()->IsShown());
  Snap("chess-undo-to-restored");
}

// The 3D pieces stand at their kinds' origin tables: the rows below are those the tables
// give. A knight's table follows its display file and the person's colour, and each piece's
// picture stands on its square's centre.
TEST_F(ChessInGamehall, The3DPiecesStandAtTheirKindsOrigins) {
  for (const int white : {1, 0}) {
    SetOptions(1, 0, 0, white);
    OpenChess();
    ASSERT_TRUE(RunUntilPersonMoves());
    SCOPED_TRACE(white ? "person white" : "person black");
    ChessBoard *board = gChessGame->GetBoard();
    ASSERT_EQ(board->IsFlipped(), !white);
    // Engine squares for display square d: d itself, or 63 - d on the flipped board.
    const auto at = [&](int display) { return white ? display : 63 - display; };
    const struct {
      int32_t code;
      int display; // a1 = 56, a2 = 48, e2 = 52
      int x, y;
      int person; // 1 only while the person plays White, 0 only while Black, -1 both
    } cases[] = {
        {WPAWN, 56, 35, 356, -1},   {WPAWN, 48, 57, 321, -1}, {WPAWN, 52, 334, 321, -1}, {WPAWN, 12, 329, 193, -1},
        {WKING, 56, 12, 304, -1},   {WKING, 8, 108, 153, -1}, {BBISHOP, 56, 30, 333, -1}, {BBISHOP, 0, 126, 157, -1},
        // White's knight on the display's a-file: table 2 while the person plays White,
        // table 1 while Black.
        {WKNIGHT, 56, 30, 338, 1}, {WKNIGHT, 56, 24, 342, 0}, {WKNIGHT, 40, 67, 273, 1}, {WKNIGHT, 40, 61, 276, 0},
    };
    for (int s = 0; s < 64; ++s)
      while (ChessPiece *p = board->PieceAt(s))
        p->Capture();
    for (const auto &c : cases) {
      if (c.person >= 0 && c.person != white)
        continue;
      ChessPiece *p = board->FirstFreePiece();
      ASSERT_NE(p, nullptr);
      p->SetCode(c.code);
      p->SetSquare(at(c.display));
      p->Release();
      EXPECT_EQ(p->GetX(), c.x) << c.code << " on display square " << c.display;
      EXPECT_EQ(p->GetY(), c.y) << c.code << " on display square " << c.display;
      p->Capture();
    }
    // The Part's c3 case: while the person plays White a white knight on c3 (display file 3)
    // takes table 2; flipped, it stands in display file 6 and still takes table 2.
    ChessPiece *knight = board->FirstFreePiece();
    knight->SetCode(WKNIGHT);
    knight->SetSquare(42);
    const ChessPieceOrigin &expected = white ? chessPieceOrigins[CHESS_ORIGINS_WHITE_KNIGHT_2][2][2]
                                             : chessPieceOrigins[CHESS_ORIGINS_WHITE_KNIGHT_2][5][5];
    EXPECT_EQ(knight->GetX(), expected.x);
    EXPECT_EQ(knight->GetY(), expected.y);
    EXPECT_EQ(knight->GetView(), ChessPiece::ViewOf(WKNIGHT, board->DisplaySquare(42), !white));
    EXPECT_EQ((knight->GetView() - 26001) % 14, white ? 10 : 9);
    knight->Capture();

    // Each kind's picture, alone on the board, lies inside its square's zone, so a press
    // anywhere on it takes that square.
    gApplication->GetWindow()->RedrawAll();
    const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
    std::vector<uint32_t> empty(size_t(640) * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        empty[size_t(y) * 640 + x] = frame.GetPixel(x, y);
    for (const int32_t code : {WPAWN, WKNIGHT, WBISHOP, WROOK, WQUEEN, WKING, BPAWN, BKNIGHT, BBISHOP, BROOK, BQUEEN, BKING})
      for (const int display : {56, 52, 27, 7, 0, 63}) {
        ChessPiece *p = board->FirstFreePiece();
        p->SetCode(code);
        p->SetSquare(at(display));
        p->Release();
        gApplication->GetWindow()->RedrawAll();
        int drawn = 0, outside = 0;
        for (int y = 0; y < 480; ++y)
          for (int x = 0; x < 640; ++x)
            if (frame.GetPixel(x, y) != empty[size_t(y) * 640 + x])
              ++drawn, outside += board->SquareAt(x, y) != at(display);
        p->Capture();
        EXPECT_GT(drawn, 40) << code << " on display square " << display;
        EXPECT_EQ(outside, 0) << code << " on display square " << display << ": pixels over other squares";
      }
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
  }
}

// The captured pieces of both rows are drawn alike, as the 2D board draws its pieces: each
// kind the same picture in both rows (the same pixels drawn, only the colours differ), its
// lines in one colour and its inside filled in another, whole inside its 13 x 16 place.
TEST_F(ChessInGamehall, TheCapturedPiecesOfBothRowsAreDrawnAlike) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  ChessCore *core = gChessGame->GetEngine()->GetCore();
  for (int type : {CHESS_PAWN, CHESS_KNIGHT, CHESS_BISHOP, CHESS_QUEEN, CHESS_ROOK}) {
    core->SetWhiteCaptured(type, 1);
    core->SetBlackCaptured(type, 1);
  }
  gChessRoom->ShowCaptures();
  program_.RunFrames(2);
  ChessCapturesDialog *dialog = gChessGame->capturesDialog;
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->WhiteLossCount(), 5);
  ASSERT_EQ(dialog->BlackLossCount(), 5);
  gApplication->GetWindow()->RedrawAll();
  const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
  Snap("chess-captures-rows");
  const uint32_t paper = frame.GetPixel(dialog->GetLeft() + 5 + 13 * 12 + 6, dialog->GetTop() + 82 + 8);
  struct Cell {
    std::vector<bool> drawn;
    std::map<uint32_t, int> colours;
    bool touchesEdge = false;
  };
  const auto read = [&](vokView *view) {
    Cell cell;
    const int left = dialog->GetLeft() + view->GetX(), top = dialog->GetTop() + view->GetY();
    for (int y = -1; y <= 16; ++y)
      for (int x = -1; x <= 13; ++x) {
        const uint32_t pixel = frame.GetPixel(left + x, top + y);
        const bool inside = x >= 0 && x < 13 && y >= 0 && y < 16;
        if (!inside) {
          EXPECT_EQ(pixel, paper) << "a piece's picture runs past its place";
          continue;
        }
        cell.drawn.push_back(pixel != paper);
        if (pixel != paper) {
          ++cell.colours[pixel];
          cell.touchesEdge = cell.touchesEdge || x == 0 || x == 12 || y == 0 || y == 15;
        }
      }
    return cell;
  };
  const char *const names[] = {"pawn", "knight", "bishop", "queen", "rook"};
  std::set<uint32_t> rowColours[2];
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(names[i]);
    const Cell white = read(dialog->WhiteLoss(i)), black = read(dialog->BlackLoss(i));
    EXPECT_EQ(white.drawn, black.drawn) << "the same picture in both rows";
    for (const Cell *cell : {&white, &black}) {
      EXPECT_FALSE(cell->touchesEdge) << "cut at its place's edge";
      ASSERT_EQ(cell->colours.size(), 2u) << "lines and inside, nothing blended";
      int drawn = 0;
      for (const auto &[colour, count] : cell->colours)
        drawn += count;
      for (const auto &[colour, count] : cell->colours) {
        EXPECT_GE(count * 5, drawn) << "each colour a fifth of the picture at least: lines and a filled inside";
        rowColours[cell == &white ? 0 : 1].insert(colour);
      }
    }
  }
  EXPECT_EQ(rowColours[0].size(), 2u) << "White's pieces all in the same two colours";
  EXPECT_EQ(rowColours[1].size(), 2u) << "Black's pieces all in the same two colours";
}

// A game set up with more pieces of a kind than the start's (three knights) is saved with
// that kind's lost count below 0, as the set-up derives it, and comes back; a saved game no
// game reaches (its current seat not the side's to move, or a side castled on both wings) is
// refused before the restore changes anything.
TEST_F(ChessInGamehall, ASetUpWithAnExtraKnightComesBackAndAnUnreachableSaveIsRefused) {
  SetOptions(1, 1);
  OpenChess();
  ASSERT_TRUE(RunUntilPersonMoves());
  ChessRecord setUp;
  setUp.board[4] = BKING, setUp.board[60] = WKING, setUp.board[12] = BPAWN;
  setUp.board[41] = WKNIGHT, setUp.board[42] = WKNIGHT, setUp.board[43] = WKNIGHT, setUp.board[50] = WPAWN;
  setUp.sideToMove = CHSWHITE;
  std::vector<uint8_t> blob(kChessRecordSize);
  WriteChessRecord(setUp, blob.data());
  ASSERT_TRUE(gChessGame->SetPosition(blob.data()));
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(gChessGame->GetEngine()->GetCore()->GetWhiteCaptured(CHESS_KNIGHT), -1);
  gChessRoom->GetSaveData(blob.data());
  EXPECT_TRUE(gChessRoom->CheckSaveData(blob.data())) << "a set-up game's save";
  gChessRoom->NewGame(true);
  ASSERT_TRUE(RunUntilPersonMoves());
  gChessRoom->SetSaveData(blob.data());
  ASSERT_TRUE(RunUntilPersonMoves());
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(41), WKNIGHT) << "the set-up game is back";
  EXPECT_EQ(gChessGame->GetEngine()->GetSquare(43), WKNIGHT);
  EXPECT_FALSE(gChessRoom->IsGameOver());

  const int before = gChessGame->GetEngine()->GetCore()->moveNumber;
  PlayByClicks(41, 24);
  ASSERT_TRUE(RunUntilPersonMoves());
  ASSERT_EQ(gChessGame->GetEngine()->GetCore()->moveNumber, before + 2) << "Nb3-a5 and the reply";
  gChessRoom->GetSaveData(blob.data());
  ASSERT_TRUE(gChessRoom->CheckSaveData(blob.data()));
  for (const auto &[offset, value] : std::vector<std::pair<int, uint8_t>>{{172, 1}, {149, 1}}) {
    std::vector<uint8_t> bad = blob;
    bad[static_cast<size_t>(offset)] = value;
    if (offset == 149)
      bad[150] = 1; // both of White's wings
    EXPECT_FALSE(gChessRoom->CheckSaveData(bad.data())) << "byte " << offset;
  }
}

// A name of the full 18 characters: on both boards each seat's plate stays inside the
// window and shows the whole name.
TEST(ChessPlates, AFullLengthNameStaysWholeOnAPlateInsideTheWindow) {
  // 18 letters within the 100 pixels the New Player box takes.
  const char *const name = "Rosalind Delacroix";
  ASSERT_EQ(std::strlen(name), 18u);
  GamehallSandbox program;
  program.Start();
  program.SignInMainPlayer(name);
  {
    vokText measure;
    measure.Init(name, 31, 400, 16, 0, 0, 1, 48, -1);
    ASSERT_LE(measure.GetSingleLineWidth(), int{NewPlayerDialog::kMostNamePixels});
  }
  for (const int board2D : {0, 1}) {
    uint8_t *block = program.shell()->GetMainPlayerGameSettings(kChessGameId);
    ChessSettings s = ReadChessSettings(block);
    s.board2D = static_cast<uint8_t>(board2D);
    WriteChessSettings(s, block);
    program.shell()->StartGame(kChessGameId, -1);
    program.RunFrames(30);
    ASSERT_NE(gChessGame, nullptr);
    for (int seat = 0; seat < 2; ++seat) {
      SCOPED_TRACE((board2D ? "2D board, seat " : "3D board, seat ") + std::to_string(seat));
      Plaque *plate = program.shell()->GetCharacter(seat)->GetPlaque();
      ASSERT_FALSE(plate->IsHidden());
      EXPECT_GE(plate->GetLeft(), 0);
      EXPECT_LE(plate->GetLeft() + plate->GetWidth(), 640);
      const vokText *text = plate->GetNameText();
      if (std::strcmp(program.shell()->GetSeatPlayer(seat)->GetSettings()->name, name) == 0) {
        EXPECT_STREQ(text->GetText(), name);
      }
      EXPECT_GE(text->GetLeft(), plate->GetLeft());
      EXPECT_LE(text->GetLeft() + text->GetTextWidth(), plate->GetLeft() + plate->GetWidth());
    }
    // Nothing of the board is drawn over a plate (the marble board's rim colour).
    gApplication->GetWindow()->RedrawAll();
    const FrameBuffer &frame = *gApplication->GetWindow()->GetFrameBuffer();
    for (int seat = 0; seat < 2; ++seat) {
      const Plaque *plate = program.shell()->GetCharacter(seat)->GetPlaque();
      int rim = 0;
      for (int y = plate->GetTop(); y < plate->GetTop() + plate->GetHeight(); ++y)
        for (int x = std::max(plate->GetLeft(), 0); x < std::min(plate->GetLeft() + plate->GetWidth(), 640); ++x)
          rim += (frame.GetPixel(x, y) & 0xFFFFFF) == 0x5A6670;
      EXPECT_EQ(rim, 0) << "seat " << seat << (board2D ? ", 2D board" : ", 3D board");
    }
    SaveFrameBufferPng(frame, TestPicturePath(board2D ? "chess-long-name-2d" : "chess-long-name-3d"));
    program.shell()->NewRoom(1000);
    program.RunFrames(5);
  }
}
