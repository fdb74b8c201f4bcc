/*
 * Runs the game between two seats and ties together the engine, the board view, the PDA, the menu
 * and the room's script. A move is packed into an action, DoAction plays or completes it and
 * queues its display, and RequestState names the script state that carries on, so one turn spans
 * several script steps. Seats and colours are separate numberings: currentSeat and the players
 * array go by seat, while personSide and the engine go by colour, 0 for White and 1 for Black. The
 * turn is held both here and in the core, and the two must change together. The board's
 * previousPosition has to be refreshed by hand whenever the position changes other than through a
 * move.
 */
#include "chess/ChessGame.h"
#include "chess/ChessBoard.h"
#include "chess/ChessCapturesDialog.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessHost.h"
#include "chess/ChessPDA.h"
#include "chess/ChessPlayer.h"
#include "chess/ChessPromoteDialog.h"
#include "chess/ChessRoom.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "common/SaturatingAdd.h"

#include <cstdio>
#include <cstring>

ChessGame *gChessGame = nullptr;
ChessRoom *gChessRoom = nullptr;
ChessPDA *gChessPDA = nullptr;

namespace {
const int kNewItem = 100008, kSaveItem = 100006, kRestoreItem = 100007;
const int kBoardSwitchItem = 3006003, kDrawItem = 3006004, kResignItem = 3006005, kUndoItem = 3006006;
const int kStateStart = 1, kStateEngine = 2, kStateGameOver = 6, kStateAnswerDraw = 8, kStateWin = 9,
          kStateGameOverDialog = 10, kStatePersonMove = 19, kStateEngineMove = 20;
const int kCheckSound = 3004, kMateSound = 3000002;
const char *kSource = "Board/chessgame";

Shell *TheShell() { return GetProductShell(); }

// Without a shell the key itself is returned, so callers get readable text and not null.
const char *Text(const char *key) { return TheShell() ? TheShell()->GetString(key) : key; }

void EnableItem(int item, bool on) {
  if (gChessRoom)
    gChessRoom->EnableMenuItem(item, on);
}
} // namespace

// Null when there is no shell; code that writes settings back tests for this first.
uint8_t *ChessSettingsBlock() { return TheShell() ? TheShell()->GetMainPlayerGameSettings(kChessGameId) : nullptr; }

bool RunningWithoutDisc() { return gFramework.fullCopy; }

ChessGame::ChessGame() { Reset(); }

ChessGame::~ChessGame() {
  delete board;
  delete engine;
  for (ChessPlayer *&p : players) {
    delete p;
    p = nullptr;
  }
  delete capturesDialog;
  delete promoteDialog;
  if (gChessGame == this)
    gChessGame = nullptr;
}

void ChessGame::Reset() {
  inputEnabled = gameOver = drawOffered = applyingSettings = 0;
  busy = 0;
  currentSeat = 0;
  board = nullptr;
}

ChessSettings ChessGame::Settings() const { return ReadChessSettings(ChessSettingsBlock()); }

vokScript *ChessGame::Script() const { return gChessRoom ? gChessRoom->GetScript() : nullptr; }

// Without a room or its script the request is dropped. The ticks are the delay before the state.
void ChessGame::RequestState(int state, int ticks) {
  if (vokScript *script = Script()) {
    script->SetNextState(state);
    script->SetTicks(ticks);
  }
}

// May be called again: the engine, board and players are created only when absent, but the colours
// are read from the settings each time. Seat 0 gets the person's colour and seat 1 the other.
void ChessGame::Init() {
  // The game counts as over until a person's move clears this in DoAction, so ApplySettings can
  // still change colours before play begins. overAtStart_ keeps the value for Undo to return to.
  gameOver = overAtStart_ = 1;
  busy = 0;
  if (!engine) {
    engine = new ChessEngine;
    engine->Init();
  }
  if (!board) {
    board = new ChessBoard;
    board->Init();
  }
  // From here on MakeMove writes the squares from before each accepted move into the board's
  // array. The loop below fills it once, as no move has done so yet.
  engine->SetPreviousPositionTarget(board->previousPosition);
  for (int s = 0; s < 64; ++s)
    board->previousPosition[s] = engine->GetSquare(s);
  for (int seat = 0; seat < 2; ++seat)
    if (!players[seat]) {
      players[seat] = new ChessPlayer;
      players[seat]->SetUp(seat, CHSWHITE);
    }
  const bool personWhite = Settings().playerIsWhite != 0;
  personSide = personWhite ? 0 : 1;
  players[0]->SetUp(0, personWhite ? CHSWHITE : CHSBLACK);
  players[1]->SetUp(1, personWhite ? CHSBLACK : CHSWHITE);
  currentPlayer = GetWhitePlayer();
  currentSeat = currentPlayer ? currentPlayer->seat : 0;
}

void ChessGame::SetUpViews() {
  ChessSettings s = Settings();
  // Only the local copy is changed, so the stored settings keep the player's own choice of board.
  if (RunningWithoutDisc()) {
    s.board2D = 1;
    s.woodBoard = 0;
  }
  Shell *shell = TheShell();
  vokMenuItem *switchItem = gChessRoom ? gChessRoom->FindMenuItem(kBoardSwitchItem) : nullptr;
  if (!s.board2D) {
    if (gChessPDA)
      gChessPDA->Hide();
    if (switchItem)
      switchItem->SetLabelText(Text("SID_CHESS_2DBOARD"));
    if (board) {
      board->ShowAll(false);
      // NewGame applies the settings before it clears the engine's record, so markers shown at
      // that point would belong to the previous game.
      if (!applyingSettings)
        ShowLastMoveMarkers();
    }
    for (int seat = 0; seat < 2 && shell; ++seat) {
      Character *c = shell->GetCharacter(seat);
      if (!c || shell->IsPlayerEmpty(seat))
        continue;
      c->Hide(true);
      c->SetPosition(seat == 0 ? 490 : 50, 10);
      c->Show(false, 0);
      if (players[seat] && players[seat]->GetMarker()) {
        vokView *m = players[seat]->GetMarker();
        m->SetView(players[seat]->colour == CHSWHITE ? 3006005 : 25055);
        m->SetPosition(c->GetX() + (seat == 0 ? 1 : 88), c->GetY() + 58);
        m->Show();
      }
    }
    if (gChessRoom)
      gChessRoom->SetPicture(3006003);
  } else {
    if (gChessPDA)
      gChessPDA->Show();
    if (switchItem)
      switchItem->SetLabelText(Text("SID_CHESS_3DBOARD"));
    if (board)
      board->HideAll();
    for (int seat = 0; seat < 2 && shell; ++seat) {
      Character *c = shell->GetCharacter(seat);
      if (c && !shell->IsPlayerEmpty(seat)) {
        c->SetPosition(seat == 0 ? 539 : 1, seat == 0 ? 328 : 22);
        c->Show(false, 0);
      }
      if (players[seat] && players[seat]->GetMarker())
        players[seat]->GetMarker()->Hide();
    }
    if (gChessRoom)
      gChessRoom->SetPicture(s.woodBoard ? 3006001 : 3006002);
  }
  if (board)
    board->UpdateCheckMarker();
}

// After a restore the engine's record holds no moves, so the last move from the saved game stands
// in until a new one is played. The result is -1 when there is neither.
int ChessGame::LastFrom() const {
  ChessCore *core = engine ? engine->GetCore() : nullptr;
  const int from = core ? core->GetLastFrom() : -1;
  return from >= 0 ? from : restoredFrom_;
}

int ChessGame::LastTo() const {
  ChessCore *core = engine ? engine->GetCore() : nullptr;
  // Tests the from square, as LastFrom does, so both ends of the move come from the same source.
  const int from = core ? core->GetLastFrom() : -1;
  return from >= 0 ? core->GetLastTo() : restoredTo_;
}

void ChessGame::ShowLastMoveMarkers() {
  const int from = LastFrom(), to = LastTo();
  if (board) {
    board->HideFromMarker();
    board->HideToMarker();
    if (from >= 0)
      board->ShowLastMove(from, to);
  }
  if (gChessPDA) {
    gChessPDA->GetBoard()->HideFromMarker();
    gChessPDA->GetBoard()->HideToMarker();
    if (from >= 0)
      gChessPDA->ShowLastMove(from, to);
  }
}

// Flip only toggles, so each view is compared with the wanted direction first, and calling this
// again changes nothing.
void ChessGame::OrientBoard() {
  const bool wantFlipped = personSide == 1;
  if (board && board->IsFlipped() != wantFlipped)
    board->Flip();
  if (gChessPDA && gChessPDA->GetBoard()->IsFlipped() != wantFlipped)
    gChessPDA->GetBoard()->Flip();
}

void ChessGame::ApplySettings() {
  const ChessSettings s = Settings();
  const int newSide = s.playerIsWhite ? 0 : 1;
  // Colours change only while no game is under way; in the middle of a game a new colour setting
  // waits here until the next one.
  if (gameOver && newSide != personSide) {
    personSide = newSide;
    OrientBoard();
    for (ChessPlayer *p : players)
      if (p)
        p->SetUp(p->seat, 1 - p->colour);
    FollowSideToMove();
    // NewGame calls this method with applyingSettings set; the test keeps it from starting another
    // new game inside itself.
    if (!applyingSettings)
      NewGame();
  }
  SetUpViews();
  if (engine)
    engine->GetCore()->SetLevel(ChessLevelOfSkill(s.skillLevel));
}

// Swaps colours without the gameOver test and the new game that ApplySettings brings. With only
// two sides, a changed side means that both players swap, hence 1 - colour.
void ChessGame::SetPersonSide(int oldSide, int newSide) {
  if (oldSide != newSide) {
    personSide = newSide;
    OrientBoard();
    for (ChessPlayer *p : players)
      if (p)
        p->SetUp(p->seat, 1 - p->colour);
  }
  SetUpViews();
}

void ChessGame::NewGame() {
  restoredFrom_ = restoredTo_ = -1;
  EnableItem(kNewItem, true);
  HideMoveMarkers();
  drawOffered = 0;
  applyingSettings = 1;
  // Set before ApplySettings, which takes over a changed colour only while gameOver is set.
  gameOver = overAtStart_ = 1;
  busy = 0;
  ApplySettings();
  applyingSettings = 0;
  engine->NewGame();
  engine->GetCore()->SetLevel(ChessLevelOfSkill(Settings().skillLevel));
  board->ResetPieces();
  // The starting position was set without MakeMove, so the previous position has to be copied
  // here.
  for (int s = 0; s < 64; ++s)
    board->previousPosition[s] = engine->GetSquare(s);
  if (gChessPDA)
    gChessPDA->Rebuild();
  StopEffects();
  RequestState(kStateStart, 0);
}

void ChessGame::Restart() {
  // Must come before NewGame, which sets gameOver and would stop the swap. Only the stored setting
  // changes here; the ApplySettings call inside NewGame then gives the players their new colours.
  AlternateColours();
  NewGame();
}

void ChessGame::StartGame() {
  // Busy is cleared and White made current before any EnableInput call, because EnableInput tests
  // both and would otherwise refuse.
  SetBusy(false);
  if (gChessPDA)
    gChessPDA->movePosted = false;
  board->HideCheckMarker();
  SetCurrentToWhite();
  whiteToMove = 1;
  if (personSide == 0) {
    EnableInput(true);
    OrientBoard();
  } else {
    OrientBoard();
    if (!BothHuman()) {
      EnableInput(false);
      RequestState(kStateEngine, 0);
    } else {
      EnableInput(true);
    }
  }
}

void ChessGame::AlternateColours() {
  uint8_t *block = ChessSettingsBlock();
  ChessSettings s = ReadChessSettings(block);
  // With gameOver still set, no person has moved since the new game, so the colours stay for the
  // next one. The block is tested because the new colour is written back to it.
  if (!gameOver && s.alternateColors && block) {
    s.playerIsWhite = s.playerIsWhite ? 0 : 1;
    WriteChessSettings(s, block);
    if (TheShell())
      TheShell()->SaveMainPlayer();
  }
}

void ChessGame::EndAndRestart() {
  gameOver = 1;
  if (gChessRoom)
    gChessRoom->NewGame(false);
}

bool ChessGame::BothHuman() const { return players[0] && players[1] && players[0]->IsHuman() && players[1]->IsHuman(); }

bool ChessGame::IsCurrentPlayerHuman() const { return TheShell() && TheShell()->IsPlayerHuman(currentSeat); }

void ChessGame::SetCurrentToWhite() {
  currentPlayer = GetWhitePlayer();
  currentSeat = currentPlayer ? currentPlayer->seat : 0;
}

void ChessGame::SetCurrentToBlack() {
  currentPlayer = GetBlackPlayer();
  currentSeat = currentPlayer ? currentPlayer->seat : 1;
}

int ChessGame::CurrentColour() const { return currentPlayer ? currentPlayer->colour : CHSWHITE; }

// Brings the current player, whiteToMove and input in line with the engine's side to move, then
// sets the engine thinking if the turn is neither the person's nor part of a two-person game.
void ChessGame::FollowSideToMove() {
  const int side = engine->GetSideToMove();
  whiteToMove = side == CHSWHITE;
  side == CHSWHITE ? SetCurrentToWhite() : SetCurrentToBlack();
  if (BothHuman() || side == personSide) {
    EnableInput(true);
  } else {
    EnableInput(false);
    RequestState(kStateEngine, 0);
  }
}

// Passes the turn by flipping the current player, the core's side to move and the seat together.
// It must run once for each played move, because the core leaves its own turn for ToggleTurn to
// change.
void ChessGame::NextTurn() {
  currentPlayer = currentPlayer == players[0] ? players[1] : players[0];
  engine->GetCore()->ToggleTurn();
  currentSeat = static_cast<int16_t>(1 - currentSeat);
  ContinueTurn(kStateEngine, TheShell() ? TheShell()->GetSpeed(2) : 0);
}

void ChessGame::ContinueTurn(int state, int ticks) {
  if (IsCurrentPlayerHuman()) {
    EnableInput(true);
  } else {
    EnableInput(false);
    RequestState(state, ticks);
  }
}

// Asks for nextState only when the computer's character is silent; while it talks, talkingState is
// requested, which gives the caller a chance to ask again.
void ChessGame::WaitForTalk(int talkingState, int nextState) {
  ChessPlayer *computer = GetComputerPlayer();
  Shell *shell = TheShell();
  Player *p = shell && computer ? shell->GetSeatPlayer(computer->seat) : nullptr;
  const bool talking = p && !computer->IsHuman() && p->IsCharacterTalking();
  RequestState(talking ? talkingState : nextState, 0);
}

// Falls back on seat 0 when neither player has the colour, and GetBlackPlayer on seat 1; either
// can be null before Init.
ChessPlayer *ChessGame::GetWhitePlayer() const {
  for (ChessPlayer *p : players)
    if (p && p->colour == CHSWHITE)
      return p;
  return players[0];
}

ChessPlayer *ChessGame::GetBlackPlayer() const {
  for (ChessPlayer *p : players)
    if (p && p->colour == CHSBLACK)
      return p;
  return players[1];
}

// With two people this returns seat 1, who is human too, so a caller that needs a real computer
// player must test IsHuman, as WaitForTalk does.
ChessPlayer *ChessGame::GetComputerPlayer() const {
  return players[0] && players[0]->IsHuman() ? players[1] : players[0];
}

void ChessGame::SetBusy(bool flag) {
  busy = flag;
  EnableItem(kNewItem, !flag);
  EnableItem(kResignItem, !flag);
  EnableItem(kDrawItem, !flag);
}

void ChessGame::EnableInput(bool flag) {
  // A true flag is only a request: input stays off on the computer's turn, during a draw offer and
  // while busy. Callers must therefore set the current player, drawOffered and busy before
  // calling.
  inputEnabled = flag && IsCurrentPlayerHuman() && !drawOffered && !busy;
  EnableItem(kNewItem, true);
  EnableItem(kRestoreItem, true);
  if (inputEnabled) {
    EnableItem(kSaveItem, true);
    EnableItem(kResignItem, true);
    EnableItem(kDrawItem, true);
  } else {
    EnableItem(kRestoreItem, false);
    EnableItem(kSaveItem, false);
    EnableItem(kResignItem, false);
    EnableItem(kDrawItem, false);
  }
  if (gChessRoom)
    gChessRoom->EnableSaveMenuItem(inputEnabled != 0);
  // Comes last because CanUndo reads the inputEnabled value set above.
  EnableItem(kUndoItem, CanUndo());
}

void ChessGame::DisableFileItems() {
  EnableItem(kRestoreItem, false);
  EnableItem(kSaveItem, false);
  if (gChessRoom)
    gChessRoom->EnableSaveMenuItem(false);
}

void ChessGame::StopEffects() {
  if (gChessRoom) {
    gChessRoom->StopWinAnimation(false);
    if (vokScript *script = Script(); script && script->GetChild())
      script->SetScript(nullptr);
  }
  if (Shell *shell = TheShell()) {
    shell->SilenceCharacters();
    shell->StopAllShellSounds(true);
  }
}

void ChessGame::HideMoveMarkers() {
  if (board) {
    board->HideFromMarker();
    board->HideToMarker();
    board->HideCheckMarker();
  }
  if (gChessPDA) {
    gChessPDA->GetBoard()->HideFromMarker();
    gChessPDA->GetBoard()->HideToMarker();
    gChessPDA->GetBoard()->HideCheckMarker();
  }
}

// The slot order is a contract with DoAction, which unpacks the same seven values.
void ChessGame::PostMove() {
  ChessAction action;
  action.type = kChessMoveAction;
  action.a[0] = moveFrom;
  action.a[1] = moveTo;
  action.a[2] = moveFlags;
  action.a[3] = moveCaptured;
  action.a[4] = moveExtra;
  action.a[5] = movePiece;
  action.a[6] = whiteToMove;
  PostAction(action);
}

void ChessGame::PostAction(ChessAction action) {
  // A person is asked for the new piece here, before the action runs, and the answer goes into the
  // slot that DoAction hands to PromotePawn. An engine move already carries its piece and is not
  // asked about.
  if (action.type == kChessMoveAction && (action.a[2] & MOVE_PROMOTION) && IsCurrentPlayerHuman() && gChessRoom)
    action.a[4] = gChessRoom->AskPromotion(CurrentColour());
  DoAction(action);
}

void ChessGame::PostSimpleAction(int type, int32_t a1) {
  ChessAction action;
  action.type = static_cast<uint8_t>(type);
  action.a[0] = a1;
  DoAction(action);
}

void ChessGame::DoAction(const ChessAction &action) {
  if (board)
    board->HideCheckMarker();
  if (Shell *shell = TheShell())
    shell->StopAllShellSounds(true);
  switch (action.type) {
  case kChessMoveAction: {
    const bool human = IsCurrentPlayerHuman();
    // A person's first move is what starts the game; from then on a changed colour setting no
    // longer takes effect at once.
    if (human)
      gameOver = 0;
    moveFrom = action.a[0];
    moveTo = action.a[1];
    moveFlags = action.a[2];
    moveCaptured = action.a[3];
    moveExtra = action.a[4];
    movePiece = action.a[5];
    whiteToMove = static_cast<uint8_t>(action.a[6] != 0);
    if (!human) {
      // The engine's choice is played on the position only now. If it is refused, the game goes
      // busy and ends after a pause of 60 ticks, with no display queued.
      if (!engine->MakeMove(CurrentColour(), moveFrom, moveTo, moveExtra)) {
        // The engine's own move refused: the game cannot go on.
        DebugPrintf("the engine's move %d-%d was refused\n", moveFrom, moveTo);
        engineToMove = 0;
        SetBusy(true);
        RequestState(kStateGameOver, 60);
        return;
      }
      if (moveFlags & MOVE_PROMOTION) {
        // A promotion without a usable piece is reported and PromotePawn is skipped.
        if (moveExtra == 0 || moveExtra == -1)
          ReportAssert("(cgMoveExtra != 0) && (cgMoveExtra != -1)", kSource, __LINE__);
        else
          engine->PromotePawn(moveTo, moveExtra);
      }
      board->QueueMoveDisplay(false);
      engineToMove = 0;
      RequestState(BothHuman() ? kStatePersonMove : kStateEngineMove, 0);
    } else {
      // There is no MakeMove on this path: a person's move must already stand on the engine before
      // it is posted, so only the chosen promotion piece is left to set.
      if (moveFlags & MOVE_PROMOTION)
        engine->PromotePawn(moveTo, moveExtra);
      board->QueueMoveDisplay(!(gChessPDA && gChessPDA->movePosted));
      RequestState(kStatePersonMove, 0);
    }
    break;
  }
  case kChessResign:
    SetBusy(true);
    engine->GetCore()->Resign(action.a[0]);
    RequestState(kStateGameOver, 60);
    break;
  case kChessOfferDraw:
    RequestState(kStateAnswerDraw, 0);
    break;
  case kChessAnswerDraw:
    if (action.a[0] == 0) {
      // The message answers an offer made through OfferDraw; without one the action passes
      // silently.
      if (drawOffered)
        ShowMessageBox(Text("SID_CHESS_DRAWDECLINED"), Text("SID_CHESS_CHESS"), MB_OK);
      drawOffered = 0;
    } else {
      if (drawOffered && !BothHuman())
        ShowMessageBox(Text("SID_CHESS_DRAWACCEPTED"), Text("SID_CHESS_CHESS"), MB_OK);
      drawOffered = 0;
      // An ending that has already been reached keeps its own result and is not overwritten by an
      // agreed draw.
      if (engine->GetGameState() == CHESS_IN_PROGRESS)
        engine->GetCore()->AgreeDraw();
      SetBusy(true);
      RequestState(kStateGameOver, 60);
    }
    break;
  default:
    break;
  }
}

// Actions other than a move or no action leave the text empty, and snprintf cuts longer text to
// the given size.
void ChessGame::DescribeAction(const ChessAction &action, char *text, int size) {
  if (!text || size <= 0)
    return;
  text[0] = 0;
  if (action.type == kChessNoAction)
    std::snprintf(text, static_cast<size_t>(size), "NONE");
  else if (action.type == kChessMoveAction)
    std::snprintf(text, static_cast<size_t>(size), "MOVE: from = %d, to = %d", static_cast<int16_t>(action.a[0]),
                  action.a[1]);
}

void ChessGame::Resign() {
  if (busy)
    return;
  // The side to move is the one that resigns, so in a two-person game it is the player whose turn
  // it is.
  if (ShowMessageBox(Text("SID_CHESS_CONFIRMRESIGN"), Text("SID_CHESS_CHESS"), MB_YESNO) == IDYES)
    PostSimpleAction(kChessResign, engine->GetSideToMove());
}

void ChessGame::OfferDraw() {
  if (busy)
    return;
  const char *key = BothHuman() ? "SID_CHESS_CONFIRMBOTHDRAW" : "SID_CHESS_CONFIRMDRAW";
  if (ShowMessageBox(Text(key), Text("SID_CHESS_CHESS"), MB_YESNO) == IDYES) {
    // Set before the action is posted, so EnableInput keeps refusing input until the answer clears
    // it.
    drawOffered = 1;
    inputEnabled = 0;
    PostSimpleAction(kChessOfferDraw, engine->GetSideToMove());
  }
}

void ChessGame::AnswerDraw() {
  // Between two people the confirmation in OfferDraw already settles the matter; against the
  // engine, the core decides.
  bool accepted = true;
  if (!BothHuman())
    accepted = engine->GetCore()->AnswerDrawOffer(personSide);
  // Kept because posting the answer clears drawOffered. After a refusal the turn goes on, and the
  // flag must be 0 by then or EnableInput would keep input off.
  const uint8_t wasOffered = drawOffered;
  PostSimpleAction(kChessAnswerDraw, accepted ? 1 : 0);
  drawOffered = 0;
  if (wasOffered && !accepted)
    ContinueTurn(kStateEngine, 0);
}

bool ChessGame::CanUndo() const {
  if (!engine)
    return false;
  // Against the engine, one undo covers a pair of moves. On the person's turn a count of 1 means
  // that the engine opened as White, so there is no move of the person's to take back; between two
  // people one move is enough.
  const int n = engine->GetCore()->moveNumber;
  if (BothHuman())
    return inputEnabled && !gameOver && !busy && n >= 1;
  if (!inputEnabled)
    return false;
  const bool human = IsCurrentPlayerHuman();
  if (!gameOver && !busy) {
    if (n == 0)
      return false;
    return !(human && n == 1);
  }
  return !(human && (n == 0 || n == 1));
}

void ChessGame::Undo() {
  if (!CanUndo())
    return;
  StopEffects();
  ChessCore *core = engine->GetCore();
  if (!core->HasTakeBack())
    return;
  if (!BothHuman() && gChessRoom && gChessRoom->limitUndoAtExpert && core->GetLevel() == 2) {
    ShowMessageBox(Text("SID_CHESS_CANNOTUNDO"), Text("SID_CHESS_CHESS"), MB_OK);
    return;
  }
  // Holds the position from before the undo, so it must be copied before UndoMoveDisplay runs.
  for (int s = 0; s < 64; ++s)
    board->previousPosition[s] = engine->GetSquare(s);
  if (const ChessUndo *undo = core->GetLastUndo())
    board->UndoMoveDisplay(*undo);
  // Against the engine a second move goes back, the person's own after the engine's reply, so the
  // person is to move again. Between two people only one goes back and the turn passes to the
  // other seat.
  if (!BothHuman()) {
    if (const ChessUndo *undo = core->GetLastUndo())
      board->UndoMoveDisplay(*undo);
  } else {
    currentSeat = static_cast<int16_t>(1 - currentSeat);
    currentPlayer = players[currentSeat];
  }
  if (gChessPDA)
    gChessPDA->Rebuild();
  if (core->GetLastFrom() < 0)
    restoredFrom_ = restoredTo_ = -1; // back before every move: no last move to mark
  ShowLastMoveMarkers();
  board->UpdateCheckMarker();
  // With nothing left to take back, the game stands at its starting position, so the turn comes
  // from the recorded start side, and the engine is asked to move if that side is not the
  // person's.
  if (!core->HasTakeBack()) {
    core->SetUpPosition();
    // Back at a restored or set-up position the game is still the one in progress.
    gameOver = overAtStart_;
    core->GetStartSide() == CHSWHITE ? SetCurrentToWhite() : SetCurrentToBlack();
    if (BothHuman() || core->GetStartSide() == personSide) {
      EnableInput(true);
    } else {
      EnableInput(false);
      RequestState(kStateEngine, 0);
    }
  } else {
    EnableInput(BothHuman() || engine->GetSideToMove() == personSide);
  }
}

// Queues one step for the animation, which NextAnimationStep hands out in order. The first value
// is the kind: 0 remove, 1 move, 2 change, 3 sound. Once the queue is full, a step is reported and
// dropped.
void ChessGame::AddMoveStep(int32_t piece, int32_t from, int32_t to, bool flag, int32_t extra) {
  if (animLen >= MAX_CHESS_ANIM) {
    ReportAssert("animLen < MAX_CHESS_ANIM", kSource, __LINE__);
    return;
  }
  anim[animLen++] = {1, piece, from, to, extra, static_cast<uint8_t>(flag)};
}

void ChessGame::AddRemoveStep(int32_t square, bool flag) {
  if (animLen >= MAX_CHESS_ANIM) {
    ReportAssert("animLen < MAX_CHESS_ANIM", kSource, __LINE__);
    return;
  }
  // A removal has no from or to; its square travels in the fifth slot, which a move uses for its
  // extra value.
  anim[animLen++] = {0, 0, 0, 0, square, static_cast<uint8_t>(flag)};
}

void ChessGame::AddChangeStep(int32_t newPiece, int32_t square, bool flag) {
  if (animLen >= MAX_CHESS_ANIM) {
    ReportAssert("animLen < MAX_CHESS_ANIM", kSource, __LINE__);
    return;
  }
  // The square takes the slot of a move's destination, and the new piece goes in the extra slot.
  anim[animLen++] = {2, 0, 0, square, newPiece, static_cast<uint8_t>(flag)};
}

void ChessGame::AddSoundStep(int32_t sound, int32_t second, bool wait) {
  if (animLen >= MAX_CHESS_ANIM) {
    ReportAssert("animLen < MAX_CHESS_ANIM", kSource, __LINE__);
    return;
  }
  // The sound number goes in the extra slot and the second number in the slot of a move's
  // destination.
  anim[animLen++] = {3, 0, 0, second, sound, static_cast<uint8_t>(wait)};
}

// Returns null once every queued step has been handed out. The pointer refers to the queue itself,
// so it must be used before the queue is filled anew.
const ChessAnimStep *ChessGame::NextAnimationStep() { return animNext < animLen ? &anim[animNext++] : nullptr; }

void ChessGame::PlayCheckSound(int nextState) {
  ChessCore *core = engine->GetCore();
  int sound = 0;
  if (core->LastMoveGaveCheck()) {
    sound = kCheckSound;
    board->UpdateCheckMarker();
  }
  // Tested after check, so a mating move plays the mate sound in place of the check sound, while
  // the check marker is still updated.
  if (core->LastMoveMated())
    sound = kMateSound;
  vokScript *script = Script();
  if (!sound || !TheShell() || !script) {
    RequestState(nextState, 0);
    return;
  }
  // With a sound to play, the next state is named without a delay in ticks, and the script is
  // passed to PlaySound along with the sound.
  script->SetNextState(nextState);
  script->ClearTicks();
  TheShell()->PlaySound(sound, script, 0, -1, -1, 0);
}

void ChessGame::CommentOnResult() {
  const int s = engine->GetGameState();
  const bool personWhite = personSide == 0;
  // States 1 and 10 are wins for White, 2 and 9 for Black, the same split as in FinishGame. Every
  // other result gets the neutral comment.
  const bool personWins = personWhite ? (s == 1 || s == 10) : (s == 2 || s == 9);
  const bool personLoses = personWhite ? (s == 2 || s == 9) : (s == 1 || s == 10);
  Comment(personWins ? 1167 : personLoses ? 1091 : 1126, Script(), -1, 0.0, 1.0, true);
}

void ChessGame::FinishGame() {
  SetBusy(true);
  const int s = engine->GetGameState();
  if (gChessRoom)
    CountUp(gChessRoom->gamesFinished);
  if (gApplication && gApplication->GetWindow())
    gApplication->GetWindow()->InvalidateAll();
  bool personWins = false;
  if (s == 1 || s == 2 || s == 9 || s == 10) {
    const int winner = (s == 1 || s == 10) ? CHSWHITE : CHSBLACK;
    for (ChessPlayer *p : players)
      if (p)
        p->RecordResult(p->colour == winner ? 1 : 2);
    ChessPlayer *person = players[0] && players[0]->IsHuman() ? players[0] : players[1];
    personWins = person && person->IsHuman() && person->colour == winner;
  } else {
    for (ChessPlayer *p : players)
      if (p)
        p->RecordResult(3);
  }
  // The winning state is only for a person who beat the engine; a loss, a draw or a two-person
  // game goes straight to the dialog.
  RequestState(personWins && !BothHuman() ? kStateWin : kStateGameOverDialog, 0);
}

void ChessGame::ShowGameOverDialog() {
  // The dialog is created once and kept until the game is destroyed; its controls are built again
  // for each showing.
  if (!capturesDialog) {
    capturesDialog = new ChessCapturesDialog(0, 1);
    capturesDialog->SetPicture(3000261, 0);
    capturesDialog->Center(0, 0);
  }
  capturesDialog->gameOverMode = true;
  capturesDialog->CreateControls();
  capturesDialog->ShowDialog();
}

void ChessGame::StoreState(uint8_t *blob) {
  ChessRecord r;
  ChessCore *core = engine->GetCore();
  for (int s = 0; s < 64; ++s) {
    r.board[s] = engine->GetSquare(s);
    // A piece code with no letter in the record is reported, but storing goes on.
    if (!ChessRecordLetter(r.board[s]))
      ReportAssert("false", kSource, __LINE__);
  }
  // Through LastFrom and LastTo, a game that is restored and saved again before any move still
  // keeps its last move.
  r.lastFrom = LastFrom();
  r.lastTo = LastTo();
  r.personIsBlack = personSide == 1;
  r.sideToMove = static_cast<uint8_t>(engine->GetSideToMove());
  r.castled[0] = core->HasCastledKingSide(CHSWHITE);
  r.castled[1] = core->HasCastledQueenSide(CHSWHITE);
  r.castled[2] = core->HasCastledKingSide(CHSBLACK);
  r.castled[3] = core->HasCastledQueenSide(CHSBLACK);
  r.epSquare = static_cast<int8_t>(core->GetEpSquare());
  // The record counts rooks before bishops, unlike the order of the piece letters in FEN parsing.
  // RestoreState must use this same order, or the two counts would change places.
  const int order[5] = {CHESS_PAWN, CHESS_KNIGHT, CHESS_ROOK, CHESS_BISHOP, CHESS_QUEEN};
  for (int i = 0; i < 5; ++i) {
    r.whiteCaptured[i] = static_cast<int8_t>(core->GetWhiteCaptured(order[i]));
    r.blackCaptured[i] = static_cast<int8_t>(core->GetBlackCaptured(order[i]));
  }
  r.gamesFinished = gChessRoom ? gChessRoom->gamesFinished : 0;
  r.currentSeat = static_cast<uint8_t>(currentSeat);
  r.gameOver = gameOver;
  r.seatColour[0] = static_cast<uint8_t>(players[0] ? players[0]->colour : 0);
  r.seatColour[1] = static_cast<uint8_t>(players[1] ? players[1]->colour : 1);
  WriteChessRecord(r, blob);
}

void ChessGame::LoadBoard(const ChessRecord &r) {
  engine->SetBoard(r.board);
  for (int s = 0; s < 64; ++s)
    board->previousPosition[s] = engine->GetSquare(s);
  board->ResetPieces();
  if (gChessPDA)
    gChessPDA->Rebuild();
  HideMoveMarkers();
}

bool ChessGame::AfterRestore() {
  StopEffects();
  if (!RestoreState(record)) {
    // A refused record leaves nothing to continue, so a new game starts in its place.
    NewGame();
    return false;
  }
  if (Shell *shell = TheShell())
    for (int seat = 0; seat < 2; ++seat)
      if (Character *c = shell->GetCharacter(seat); c && !shell->IsPlayerEmpty(seat))
        c->Show(false, 0);
  ContinueTurn(kStateEngine, 0);
  return true;
}

bool ChessGame::RestoreState(const uint8_t *blob) {
  ChessRecord r;
  const char *field = "";
  // Both tests come before anything is changed, so a refused record leaves the current game as it
  // was.
  if (!ReadChessRecord(blob, kChessRecordSize, r, &field) || !CheckChessSave(r, &field)) {
    DebugPrintf("chess record refused: %s\n", field);
    return false;
  }
  StopEffects();
  LoadBoard(r);
  ChessCore *core = engine->GetCore();
  core->NewGame();
  // Set again after the core's NewGame, so that the saved board is the one the following lines
  // build on.
  engine->SetBoard(r.board);
  core->SetStartSide(r.sideToMove);
  // Castling already done, the en-passant square and the captured pieces cannot be read off the
  // board, so they are put back from the record, with Refresh after all of them.
  core->SetCastled(CHSWHITE, 0, r.castled[0]);
  core->SetCastled(CHSWHITE, 1, r.castled[1]);
  core->SetCastled(CHSBLACK, 0, r.castled[2]);
  core->SetCastled(CHSBLACK, 1, r.castled[3]);
  core->SetEpSquare(r.epSquare);
  const int order[5] = {CHESS_PAWN, CHESS_KNIGHT, CHESS_ROOK, CHESS_BISHOP, CHESS_QUEEN};
  for (int i = 0; i < 5; ++i) {
    core->SetWhiteCaptured(order[i], r.whiteCaptured[i]);
    core->SetBlackCaptured(order[i], r.blackCaptured[i]);
  }
  core->Refresh();
  core->SetLevel(ChessLevelOfSkill(Settings().skillLevel));
  whiteToMove = r.sideToMove == CHSWHITE;
  if (gChessRoom)
    gChessRoom->gamesFinished = r.gamesFinished;
  currentSeat = r.currentSeat;
  gameOver = overAtStart_ = r.gameOver;
  for (int seat = 0; seat < 2; ++seat)
    players[seat]->SetUp(seat, r.seatColour[seat]);
  ChessPlayer *person = players[0]->IsHuman() ? players[0] : players[1];
  // The person's side follows the colour of the human seat in the record, not the current setting;
  // with two people it is seat 0's colour.
  personSide = person->colour;
  OrientBoard();
  // The stored colour is made to match the restored game. Otherwise ApplySettings would see a
  // difference from personSide and, while gameOver is set, swap the colours and start a new game.
  if (uint8_t *block = ChessSettingsBlock()) {
    ChessSettings s = ReadChessSettings(block);
    s.playerIsWhite = personSide == CHSWHITE;
    WriteChessSettings(s, block);
    if (TheShell())
      TheShell()->SaveMainPlayer();
  }
  // Must be set before SetUpViews, whose markers take the last move from here while the engine's
  // record is empty.
  restoredFrom_ = r.lastFrom;
  restoredTo_ = r.lastTo;
  if (r.lastFrom >= 0) {
    board->ShowLastMove(r.lastFrom, r.lastTo);
    if (gChessPDA)
      gChessPDA->ShowLastMove(r.lastFrom, r.lastTo);
  }
  // The side to move decides who is current, which replaces the seat taken from the record above.
  // It has to come before EnableInput, which asks about the current seat.
  r.sideToMove == CHSWHITE ? SetCurrentToWhite() : SetCurrentToBlack();
  SetUpViews();
  EnableInput(IsCurrentPlayerHuman());
  board->UpdateCheckMarker();
  return true;
}

// Takes only the board and the side to move from the record, and leaves the colours, counters and
// settings stored in it unused.
bool ChessGame::SetPosition(const uint8_t *blob) {
  ChessRecord r;
  const char *field = "";
  if (!ReadChessRecord(blob, kChessRecordSize, r, &field)) {
    DebugPrintf("chess position refused: %s\n", field);
    return false;
  }
  // A set-up position counts as a game in progress at once, so a changed colour setting does not
  // restart it, and undoing back to it keeps it that way.
  gameOver = overAtStart_ = 0;
  restoredFrom_ = restoredTo_ = -1; // a set-up position has no last move
  LoadBoard(r);
  ChessCore *core = engine->GetCore();
  core->SetUpPositionForSide(r.sideToMove);
  // A position with both kings in check, or one that is already decided, gets no turn and goes to
  // the game-over state after a short pause.
  if (!core->BothKingsInCheck() && engine->GetGameState() == CHESS_IN_PROGRESS) {
    FollowSideToMove();
  } else {
    SetBusy(true);
    RequestState(kStateGameOver, 60);
  }
  HideMoveMarkers();
  board->UpdateCheckMarker();
  // No move has been played from this position yet, so there is nothing to take back.
  EnableItem(kUndoItem, false);
  return true;
}

void ChessGame::SetEngineSideToMove(int side) { engine->SetSideToMove(side); }
int ChessGame::GetEngineSideToMove() const { return engine->GetSideToMove(); }
