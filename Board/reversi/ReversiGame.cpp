/*
 * Keeps the state of a Reversi game and carries out its moves. The discs in pieces_ are the board
 * itself; a ReversiPosition is built from them whenever the rules or the computer need one. DoMove
 * places a disc, records it in history_, prepares the flips and sends the room script to its next
 * state, and NextTurn later decides who moves. Undo replays history_ from the start position.
 * Players, discs, board view and computer are created on first need, reused by later games and
 * deleted with the game.
 */
#include "reversi/ReversiGame.h"
#include "platform/globals.h"
#include "reversi/ReversiBoard.h"
#include "reversi/ReversiPiece.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "reversi/rules/ReversiAI.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voksound.h"
#include "win32/msgbox.h"

#include <cstring>

ReversiGame *gReversiGame = nullptr;
ReversiRoom *gReversiRoom = nullptr;

namespace {
const int kResignItem = 3012002, kUndoItem = 3012003;
const int kPlaceSound = 5002;
const int kGameId = 14;
const int kStateTurn = 1, kStateFlips = 4, kStateResigned = 9;
} // namespace

ReversiGame::ReversiGame() = default;

ReversiGame::~ReversiGame() {
  for (ReversiPlayer *&player : players_) {
    delete player;
    player = nullptr;
  }
  delete computer_;
  delete board_;
  for (ReversiPiece *&piece : pieces_) {
    delete piece;
    piece = nullptr;
  }
}

ReversiSettings ReversiGame::GetSettings() const {
  Shell *shell = GetProductShell();
  ReversiSettings s = ReadReversiSettings(shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr);
  if (gFramework.fullCopy)
    s.boardType = 0; // a hard-disk copy plays on the black and white board
  return s;
}

// Built afresh from seat 0's colour on each call, so the rules follow a change of colours without
// further care.
ReversiRules ReversiGame::Rules() const { return ReversiRules(players_[0] ? players_[0]->colour : 1); }

vokScript *ReversiGame::RoomScript() const { return gReversiRoom ? gReversiRoom->GetScript() : nullptr; }

void ReversiGame::GetPosition(ReversiPosition &position) const {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      position.Set(x, y, GetColourAt(x, y));
  position.side = currentSeat_;
}

// Discs are dealt out again in square order, so a disc object may land on another square than
// before. Pointers kept in flips_ would then be wrong, which is why UndoMove and RestoreSnapshot
// call ClearFlips first. The pool must already exist, as SetStartPosition leaves it.
void ReversiGame::SetPosition(const ReversiPosition &position) {
  for (ReversiPiece *piece : pieces_)
    if (piece)
      piece->Reset();
  int next = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (position.At(x, y) != 0 && next < 64 && pieces_[next]) {
        ReversiPiece *piece = pieces_[next++];
        piece->colour = position.At(x, y);
        piece->x = x;
        piece->y = y;
      }
  SetCurrentPlayer(position.side);
}

ReversiPiece *ReversiGame::FindPieceAt(int x, int y) const {
  // Colour 0 marks a free disc in the pool, whose coordinates mean nothing, so it must not match.
  for (ReversiPiece *piece : pieces_)
    if (piece && piece->colour != 0 && piece->x == x && piece->y == y)
      return piece;
  return nullptr;
}

int ReversiGame::GetColourAt(int x, int y) const {
  const ReversiPiece *piece = FindPieceAt(x, y);
  return piece ? piece->colour : 0;
}

bool ReversiGame::IsLegalMove(int x, int y) const {
  ReversiPosition position;
  GetPosition(position);
  return Rules().IsLegalMove(position, x, y);
}

void ReversiGame::SetStartPosition() {
  for (ReversiPiece *&piece : pieces_) {
    if (!piece)
      piece = new ReversiPiece;
    piece->Reset();
  }
  const struct {
    int colour, x, y;
  } start[] = {{1, 3, 3}, {2, 4, 3}, {2, 3, 4}, {1, 4, 4}};
  for (int i = 0; i < 4; ++i) {
    pieces_[i]->colour = static_cast<int16_t>(start[i].colour);
    pieces_[i]->x = start[i].x;
    pieces_[i]->y = start[i].y;
  }
}

// Any seat other than 1 becomes 0. The change also restarts the marker's blinking and opens input
// only for a person.
ReversiPlayer *ReversiGame::SetCurrentPlayer(int seat) {
  currentSeat_ = static_cast<int16_t>(seat == 1 ? 1 : 0);
  BlinkMarker(true);
  ReversiPlayer *player = players_[currentSeat_];
  SetHumanInput(player && player->IsHuman());
  return player;
}

int ReversiGame::NextTurn() {
  RefreshScores();
  ReversiPosition position;
  GetPosition(position);
  const int mover = currentSeat_;
  const int result = Rules().NextTurn(position, mover);
  // Result 1 hands the turn over, so mover 1 gives 1 - 1 = seat 0. Any other result leaves the
  // seat as it is, and 0 is the one IsFinalPosition takes as the end.
  SetCurrentPlayer(result == 1 ? 1 - mover : mover);
  return result;
}

bool ReversiGame::IsFinalPosition() {
  ReversiPosition position;
  GetPosition(position);
  return Rules().NextTurn(position, currentSeat_) == 0;
}

void ReversiGame::SetHumanInput(bool on) {
  humanInput_ = on ? 1 : 0;
  if (!gReversiRoom)
    return;
  gReversiRoom->EnableSaveMenuItem(on);
  if (gReversiGame != this)
    return;
  UpdateGameMenu();
}

void ReversiGame::UpdateGameMenu() {
  const bool inProgress = !gReversiRoom->IsGameOver();
  const bool human = players_[currentSeat_] && players_[currentSeat_]->IsHuman();
  // Resigning needs open input, while undo needs only a human seat, matching the key tests in
  // ReversiBoard::HandleEvent.
  gReversiRoom->EnableMenuItem(kResignItem, humanInput_ && moveCount_ >= 2 && inProgress);
  gReversiRoom->EnableMenuItem(kUndoItem, human && moveCount_ >= 2 && inProgress);
}

void ReversiGame::NewGame() {
  noGameInProgress_ = 1;
  currentSeat_ = 0;
  moveCount_ = 0;
  const ReversiSettings settings = GetSettings();
  currentSeat_ = settings.firstColour ? 0 : 1;
  for (int seat = 0; seat < 2; ++seat) {
    if (!players_[seat])
      players_[seat] = new ReversiPlayer;
  }
  if (!board_)
    board_ = new ReversiBoard;
  for (int seat = 0; seat < 2; ++seat)
    players_[seat]->Init(seat, settings.firstColour != 0);
  SetStartPosition();
  RefreshScores();
  if (!computer_)
    computer_ = new ReversiAI;
  board_->ShowBoardType(settings.boardType);
  // Input stays closed until SetCurrentPlayer opens it for a person.
  SetHumanInput(false);
  RefreshPieces();
}

void ReversiGame::PostMove(int type, int x, int y, int seed) {
  ReversiMove move;
  move.type = static_cast<uint8_t>(type);
  move.x = x;
  move.y = y;
  move.seed = seed;
  DoMove(move);
}

void ReversiGame::DoMove(const ReversiMove &move) {
  // Closed before anything else, so that no second move can be posted while this one is played
  // out.
  SetHumanInput(false);
  ReversiPlayer *player = players_[currentSeat_];
  if (move.type == kReversiPickSquare) {
    ReversiPiece *free = nullptr;
    for (ReversiPiece *piece : pieces_)
      if (piece && piece->colour == 0) {
        free = piece;
        break;
      }
    // The limit of 64 also keeps the write to history_ below inside its array.
    if (!free || moveCount_ >= 64 || !player) {
      ReportAssert("false", "reversi", 763);
      return;
    }
    free->colour = player->colour;
    free->x = move.x;
    free->y = move.y;
    history_[moveCount_++] = {static_cast<int8_t>(move.x), static_cast<int8_t>(move.y),
                              static_cast<int8_t>(currentSeat_)};
    // Only a person's disc makes this count as a game in progress; AlternateColours relies on
    // that.
    if (player->IsHuman())
      noGameInProgress_ = 0;
    if (gReversiRoom && gReversiRoom->GetSound1())
      gReversiRoom->GetSound1()->Play(kPlaceSound);
    // The redraw must come before SetupFlips, which gives the captured discs their new colour at
    // once. Drawn afterwards, they would show the result before the animation had turned them.
    RefreshPieces();
    ReversiPosition position;
    GetPosition(position);
    flipsOfLastMove_ = static_cast<int16_t>(ReversiRules::ComputeFlips(position, move.x, move.y, flipMarks_));
    SetupFlips(move.x, move.y);
    if (vokScript *script = RoomScript()) {
      script->SetNextState(kStateFlips);
      script->SetTicks(0);
    }
  } else if (move.type == kReversiResign) {
    if (player)
      player->resigned = 1;
    if (vokScript *script = RoomScript()) {
      script->SetNextState(kStateResigned);
      script->SetTicks(0);
    }
  }
}

// Replays all moves but the last from the start position and gives the turn to the seat that made
// the last one. With 6 moves, the sixth by the computer and the fifth by a person, the first pass
// leaves 5 and the computer to move, so the loop runs again and stops at 4 with the person to
// move.
void ReversiGame::UndoMove() {
  for (;;) {
    if (moveCount_ == 0)
      return;
    ClearFlips();
    SetStartPosition();
    ReversiPosition position;
    GetPosition(position);
    const ReversiRules rules = Rules();
    for (int i = 0; i < moveCount_ - 1; ++i) {
      // The seat comes from the history because one side may move twice running when the other has
      // no move.
      position.side = history_[i].seat;
      rules.ApplyMove(position, history_[i].x, history_[i].y);
    }
    position.side = history_[moveCount_ - 1].seat;
    if (--moveCount_ == 0)
      noGameInProgress_ = 1;
    SetPosition(position);
    RefreshPieces();
    RefreshScores();
    ReversiPlayer *now = players_[currentSeat_];
    // At zero moves the loop ends even on a computer seat, which then opens the game again from
    // the turn state.
    if (now && !now->IsHuman() && moveCount_ > 0)
      continue; // a person takes back the computer's reply with their own move
    if (vokScript *script = RoomScript()) {
      script->SetNextState(kStateTurn);
      script->SetTicks(0);
    }
    return;
  }
}

void ReversiGame::ConfirmResign() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (ShowMessageBox(shell->GetString("SID_REVERSI_CONFIRMRESIGN"), shell->GetString("SID_REVERSI_REVERSI"),
                     MB_YESNO) == IDYES)
    PostMove(kReversiResign, 0, 0, 0);
}

void ReversiGame::StartTurn() {
  if (vokScript *script = RoomScript()) {
    script->SetNextState(kStateTurn);
    script->SetTicks(0);
  }
}

int ReversiGame::GetWinner() const {
  // A resignation outweighs the disc count, so the seat that resigned loses even with more discs.
  if (players_[0] && players_[0]->resigned)
    return 1;
  if (players_[1] && players_[1]->resigned)
    return 0;
  ReversiPosition position;
  GetPosition(position);
  const int c0 = ReversiRules::CountDiscs(position, players_[0] ? players_[0]->colour : 1);
  const int c1 = ReversiRules::CountDiscs(position, players_[1] ? players_[1]->colour : 2);
  return c0 == c1 ? -1 : c0 > c1 ? 0 : 1;
}

void ReversiGame::RecordStatistics() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  ReversiPosition position;
  GetPosition(position);
  const int winner = GetWinner();
  for (int seat = 0; seat < 2; ++seat) {
    if (!players_[seat] || !players_[seat]->IsHuman())
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
    if (!block)
      continue;
    // Each person's own block is read, updated and written back, so two people at one board both
    // get their result. The computer's seat is skipped.
    ReversiSettings s = ReadReversiSettings(block);
    const int discs = ReversiRules::CountDiscs(position, players_[seat]->colour);
    CountReversiGame(s, winner == seat, winner == -1, discs);
    WriteReversiSettings(s, block);
    player->Write();
  }
}

void ReversiGame::AlternateColours() {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  ReversiSettings s = ReadReversiSettings(block); // as stored: the hard-disk board is not written back
  // If no person has placed a disc, the colours stay as they were.
  if (!block || noGameInProgress_ || !s.alternate)
    return;
  s.firstColour = s.firstColour ? 0 : 1;
  WriteReversiSettings(s, block);
  shell->SaveMainPlayer();
  for (int seat = 0; seat < 2; ++seat)
    if (players_[seat])
      players_[seat]->Init(seat, s.firstColour != 0);
}

void ReversiGame::SwapColours() {
  for (ReversiPiece *piece : pieces_)
    if (piece && piece->colour != 0)
      piece->colour = static_cast<int16_t>(3 - piece->colour);
}

void ReversiGame::TakeSnapshot() {
  snapshot_.noGameInProgress = noGameInProgress_;
  snapshot_.humanInput = humanInput_;
  // A position taken during the flips already holds their outcome, since SetupFlips recolours the
  // discs before they turn.
  GetPosition(snapshot_.position);
  snapshot_.moveCount = moveCount_;
  std::memcpy(snapshot_.history, history_, sizeof history_);
}

// NewGame creates whatever is still lacking but also resets the move count and the discs, so the
// saved values must be put back after it. RefreshPieces waits until the history is restored
// because it looks up the last move there.
void ReversiGame::RestoreSnapshot() {
  ClearFlips();
  NewGame();
  noGameInProgress_ = snapshot_.noGameInProgress;
  SetHumanInput(snapshot_.humanInput != 0);
  SetPosition(snapshot_.position);
  moveCount_ = snapshot_.moveCount;
  std::memcpy(history_, snapshot_.history, sizeof history_);
  const ReversiSettings settings = GetSettings();
  for (int seat = 0; seat < 2; ++seat)
    players_[seat]->Init(seat, settings.firstColour != 0);
  BlinkMarker(true);
  RefreshPieces();
  StartTurn();
  RefreshScores();
}

bool ReversiGame::LoadSnapshot(const uint8_t *blob, size_t size) {
  // Reading into a local keeps snapshot_ intact when the blob is refused.
  ReversiSnapshot read;
  if (!ReadReversiSnapshot(blob, size, read))
    return false;
  snapshot_ = read;
  RestoreSnapshot();
  return true;
}

void ReversiGame::CopySnapshot(uint8_t *blob) const { WriteReversiSnapshot(snapshot_, blob); }

void ReversiGame::RefreshScores() {
  for (ReversiPlayer *player : players_)
    if (player)
      player->UpdateScore();
}
