/*
 * Draws the Bumper board from the shared gBumperState and turns clicks and keys into moves of
 * gBumperGame. Init creates the views and has to run before the rest; Refresh then sets them from
 * the current position. A mouse press goes through HandleEvent, which finds the space under the
 * pointer, keeps the picked space in the state and hands a finished pair of spaces to TryMove. The
 * deck, the swap-or-bump choice and the debug cards arrive through ButtonPressed instead. Since
 * the pick and the open question live in the state and not here, a Refresh can redraw them at any
 * time.
 */
#include "bumper/BumperDisplay.h"
#include "bumper/BumperGame.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperPlayerDisplay.h"
#include "bumper/BumperRoom.h"
#include "bumper/BumperTicketDisplay.h"
#include "bumper/rules/BumperState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "shell/shelloptions.h"
#include "voklib/vokactor.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcycle.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "win32/msgbox.h"

using namespace bumper;

namespace {
// kPieceView and kDeckView are the first of a run of views: the player's colour is added, so
// colour 2 has pieces in view 3017032 and the deck in 3017012.
const int kRoomPicture = 3017000, kHighlightView = 3017001, kCornerView = 3017002, kTurboMarkerView = 3017003,
          kTurnIndicatorView = 3017004, kHitAreaView = 3017005, kDeckView = 3017010, kPieceView = 3017030,
          kBumpEffectView = 3017050, kFinishEffectView = 3017060, kChoicePanelView = 3017070, kSwapView = 3017071,
          kBumpView = 3017072, kSwapEffectView = 3017073, kCancelView = 3017074, kDebugButtonView = 3100010;
const int kPickSound = 3017010;
const char *const kSource = "Board/bumperdisplay";

// Null while there is no shell. The helpers below then return null views, which is why the views
// are tested before use.
vokPlane *MainPlane() { return gShell ? gShell->GetMainPlane() : nullptr; }

vokView *NewView(int view, int cel, int priority, int id = -1) {
  vokPlane *plane = MainPlane();
  return plane ? plane->AddView(nullptr, id, view, 0, 0, priority, cel, 255, false) : nullptr;
}

// The cast relies on the plane returning the very actor it was given.
vokActor *NewActor(int view, int priority, int id = -1) {
  vokPlane *plane = MainPlane();
  return plane ? static_cast<vokActor *>(plane->AddView(new vokActor, id, view, 0, 0, priority, 0, 255, false))
               : nullptr;
}

vokButton *NewButton(int id, int view, int x, int y, int priority, const char *label) {
  vokPlane *plane = MainPlane();
  return plane ? plane->AddButton(nullptr, id, view, x, y, priority, label, 31, 31, 31, 31, 0) : nullptr;
}

void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound);
}

// A negative seat means that nobody is on turn and counts as not human.
bool IsHumanSeat(int seat) {
  Shell *shell = GetProductShell();
  return seat >= 0 && shell && shell->IsPlayerHuman(seat);
}

void SetShown(vokView *view, bool shown) {
  if (view)
    view->SetVisible(shown);
}

// Track spaces are ruled out first, so the kind is asked only for spaces off the track.
bool IsPitSpace(int space) { return !BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == kPit; }
bool IsFinishSpace(int space) { return !BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == kFinish; }
} // namespace

// Panels and tickets belong to this object. The views were added through the plane and are not
// deleted here.
BumperDisplay::~BumperDisplay() {
  for (BumperPlayerDisplay *&panel : panels_) {
    delete panel;
    panel = nullptr;
  }
  delete tickets_;
}

// The place follows the player's colour, not the seat. Without a state the seat number serves as
// the colour, and the mask keeps the index in 0 to 3.
BumperPoint BumperDisplay::GetPanelPosition(int player) {
  const int colour = gBumperState ? gBumperState->GetPlayerColor(player) : player;
  return bumpertrack::PanelPosition(colour & 3);
}

// Chooses the point by the kind of space: in the pit by piece number, in the finish by slot, on
// the rest of the board by display index, lane and point. The view is filled in before the early
// returns, so a caller that asks for it gets a value even without a state.
BumperPoint BumperDisplay::GetPiecePoint(int player, int pieceIndex, int space, int lane, int point, int *view) {
  BumperState *state = gBumperState;
  const int colour = state ? state->GetPlayerColor(player) : 0;
  if (view)
    *view = kPieceView + colour;
  if (!state)
    return {0, 0, 0};
  if (IsPitSpace(space))
    return bumpertrack::PitPoint(colour, pieceIndex);
  if (IsFinishSpace(space)) {
    int slot = 0;
    // With lane -1 the caller names the finish slot itself through point.
    if (lane == -1) {
      slot = point;
    } else {
      // Otherwise the slot is the number of the player's lower-numbered pieces on the same finish
      // space. With pieces 0 and 2 home and piece 1 still out, piece 2 gets slot 1, so no two
      // pieces share a slot.
      for (int k = 0; k < pieceIndex && k < 4; ++k)
        slot += state->live.players[state->CheckPlayer(player)].pieceSpace[k] == space;
    }
    return bumpertrack::FinishPoint(BumperState::GetSpaceColor(space), slot);
  }
  if (space < 0)
    return {0, 0, 0};
  return bumpertrack::TrackPoint(state->GetDisplayIndex(space), lane, point);
}

void BumperDisplay::Init() {
  Shell *shell = GetProductShell();
  if (gShell && shell)
    gShell->SetWindowTitle(shell->GetString("SID_BUMPER_BUMPER"));
  if (gBumperRoom)
    gBumperRoom->SetPicture(kRoomPicture);
  for (int seat = 0; seat < 4; ++seat) {
    panels_[seat] = new BumperPlayerDisplay;
    panels_[seat]->Init(seat);
  }
  turnIndicator_ = NewActor(kTurnIndicatorView, 1);
  if (turnIndicator_)
    turnIndicator_->SetCycleSpeed(30);
  tickets_ = new BumperTicketDisplay;
  tickets_->Init();
  deckButton_ = NewButton(kDeckButton, kDeckView, 0, 0, 2000, "");
  static const char *const kLabels[13] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "B"};
  for (int i = 0; i < 13; ++i) {
    // Two rows of six, then the bump card after the 12. Card 8 (i = 7) is at x = 1 * 20 + 71 = 91,
    // y = 1 * 25 + 379 = 404; card 12 ends the row at 171 and the B follows at 191.
    const int x = i < 12 ? (i % 6) * 20 + 71 : 191, y = i < 12 ? (i / 6) * 25 + 379 : 404;
    debugCardButtons_[i] = NewButton(kFirstDebugCard + i, kDebugButtonView, x, y, 0, kLabels[i]);
    if (debugCardButtons_[i])
      debugCardButtons_[i]->Hide();
  }
  // The loop number is the display index and also the cel, so hit area i and highlight i belong to
  // the same space. The first 60 are the track.
  for (int i = 0; i < 80; ++i) {
    if (vokPlane *plane = MainPlane())
      hitAreas_[i] = plane->AddView(nullptr, -1, kHitAreaView, 0, 0, 1, i, 0, true);
    // Highlights of turbo spaces need priority 101 to lie above the corner views, which have 100.
    const bool turbo = i < 60 && BumperState::IsTurboSpace(i);
    highlights_[i] = NewView(kHighlightView, i, turbo ? 101 : 1);
  }
  for (int side = 0; side < 4; ++side) {
    cornerViews_[side] = NewView(kCornerView, side, 100);
    turboMarkers_[side] = NewView(kTurboMarkerView, side, 101);
  }
  bumpEffect_ = NewView(kBumpEffectView, 0, 1000, 0);
  finishEffect_ = NewActor(kFinishEffectView, 1, 0);
  if (finishEffect_)
    finishEffect_->SetCycleSpeed(7);
  for (vokView *&effect : swapEffects_)
    effect = NewView(kSwapEffectView, 0, 1000);
  // The panel has priority 2000 and its three buttons 2001, so that it does not cover them.
  choicePanel_ = NewView(kChoicePanelView, 0, 2000);
  swapButton_ = NewButton(kSwapButton, kSwapView, 0, 0, 2001, "");
  bumpButton_ = NewButton(kBumpButton, kBumpView, 0, 0, 2001, "");
  cancelButton_ = NewButton(kCancelButton, kCancelView, 0, 0, 2001, "");
}

// Both the current player and the owner of the turn must be human. The two debug switches are
// asked first and override the seats.
bool BumperDisplay::IsPersonsTurn() const {
  BumperState *state = gBumperState;
  if (!state)
    return false;
  if (IsForceAllHumans())
    return true;
  if (IsForceAllAIs())
    return false;
  return IsHumanSeat(state->live.currentPlayer) && IsHumanSeat(state->live.turnPlayer);
}

bool BumperDisplay::IsDeckEnabled() const { return deckButton_ && deckButton_->IsEnabled(); }

void BumperDisplay::DisableDeck() {
  if (deckButton_)
    deckButton_->Disable();
}

void BumperDisplay::HideDiscard() { SetShown(tickets_ ? tickets_->discardView : nullptr, false); }

// Seats beyond the number of players are hidden; without a state that is all four.
void BumperDisplay::RefreshPieces() {
  BumperState *state = gBumperState;
  const int n = state ? state->GetNumPlayers() : 0;
  for (int seat = 0; seat < 4; ++seat)
    if (panels_[seat]) {
      if (seat < n)
        panels_[seat]->Refresh();
      else
        panels_[seat]->Hide();
    }
}

void BumperDisplay::RefreshAllPanels() { RefreshPieces(); }

// Sets the whole board from the position, whatever was shown before, so it can follow any change
// or a stopped animation.
void BumperDisplay::Refresh() {
  BumperState *state = gBumperState;
  if (!state)
    return;
  const BumperPosition &live = state->live;
  RefreshPieces();
  if (tickets_)
    tickets_->Refresh();
  // A person may draw only with no card in hand, no rest of a split card left to play, the game
  // still running and a human on turn.
  bool personDraws = live.currentCard == 0 && live.splitRemainder == 0 && !state->IsGameOver() &&
                     live.turnPlayer >= 0 && IsHumanSeat(live.turnPlayer);
  // The debug switches replace the whole result, not just the human test.
  if (IsForceAllHumans())
    personDraws = true;
  if (IsForceAllAIs())
    personDraws = false;
  // After the game the deck shows the winner's colour. With a negative player it keeps its view.
  const int deckPlayer = state->IsGameOver() ? state->GetWinner() : live.turnPlayer;
  if (deckButton_ && deckPlayer >= 0)
    deckButton_->SetView(kDeckView + (state->GetPlayerColor(state->CheckPlayer(deckPlayer)) & 3));
  // Hidden first, then shown again below only if a draw is allowed and the special debug mode is
  // on.
  for (vokButton *button : debugCardButtons_)
    if (button)
      button->Hide();
  if (deckButton_)
    deckButton_->SetEnabled(personDraws);
  // The menu item has to follow the deck button, since both offer the draw.
  if (gBumperRoom)
    gBumperRoom->EnableMenuItem(3418002, personDraws);
  if (personDraws && IsSpecialDebugOn())
    for (vokButton *button : debugCardButtons_)
      if (button)
        button->Show();
  if (turnIndicator_) {
    if (live.turnPlayer < 0 || state->IsGameOver()) {
      // The cycle is removed before hiding, so the flashing does not go on unseen.
      turnIndicator_->SetCycle(nullptr);
      turnIndicator_->Hide();
    } else {
      const BumperPoint q = GetPanelPosition(live.turnPlayer);
      // The marker sits slightly outside the panel: for a panel at (100, 50) it goes to (93, 45).
      turnIndicator_->SetPosition(q.x - 7, q.y - 5);
      turnIndicator_->Show();
      turnIndicator_->SetCycle(new vokCycleFlash(0, true, true, nullptr, 128));
    }
  }
  // The test for -1 is needed because a display index can have no space and then also gives -1;
  // without a pick those highlights would light up.
  for (int i = 0; i < 80; ++i)
    SetShown(highlights_[i], live.selectedSpace != -1 && state->GetSpaceFromDisplayIndex(i) == live.selectedSpace);
  for (int side = 0; side < 4; ++side) {
    if (cornerViews_[side])
      cornerViews_[side]->SetCel(BumperState::GetColorOrder(side));
    if (!turboMarkers_[side])
      continue;
    if (!state->GetTurboSpaces()) {
      turboMarkers_[side]->Hide();
      continue;
    }
    const bool empty = state->GetOwnerOfPieceOnSpace(BumperState::GetTrackSpace(side, 0), -1) == -1;
    // Two cels for each colour, occupied and then empty: colour 3 uses cel 6 with a piece on the
    // space and 7 without.
    turboMarkers_[side]->SetCel(2 * BumperState::GetColorOrder(side) + (empty ? 1 : 0));
    turboMarkers_[side]->Show();
  }
  // Effects belong to running animations, so one that was cut short leaves nothing on the board.
  SetShown(bumpEffect_, false);
  SetShown(finishEffect_, false);
  SetShown(swapEffects_[0], false);
  SetShown(swapEffects_[1], false);
  vokView *choice[4] = {choicePanel_, swapButton_, bumpButton_, cancelButton_};
  if (!live.swapQuestionShown) {
    for (vokView *view : choice)
      SetShown(view, false);
    return;
  }
  // The choice appears beside the piece on the target space of the pending move.
  const BumperPoint p = GetPiecePoint(live.currentPlayer, state->GetPieceOnSpace(live.pendingSwapTo, -1),
                                      live.pendingSwapTo, 0, 1);
  // Near the right and lower edges the choice is moved back. A piece at (560, 400) gives (570,
  // 390), which becomes (470, 340).
  int x = p.x + 10, y = p.y - 10;
  if (x > 535)
    x -= 100;
  if (y > 380)
    y -= 50;
  for (vokView *view : choice)
    if (view) {
      view->SetPosition(x, y);
      view->Show();
    }
}

// Stops the room's script, the characters' speech and the pieces' movement. The position is not
// touched and nothing is redrawn, so the caller refreshes if the board must match it.
void BumperDisplay::StopAnimations() {
  if (vokScript *script = gBumperRoom ? gBumperRoom->GetScript() : nullptr) {
    if (script->GetChild())
      script->SetScript(nullptr);
    script->ClearTicks();
  }
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
  for (BumperPlayerDisplay *panel : panels_)
    if (panel)
      panel->StopPieces();
}

void BumperDisplay::ButtonPressed(int id) {
  BumperState *state = gBumperState;
  if (!state || !gBumperGame)
    return;
  BumperPosition &live = state->live;
  const bool scriptRuns = gBumperRoom && gBumperRoom->IsScriptBusy();
  switch (id) {
  case kDeckButton:
    // Disabled at once, so that a second press does not ask for another draw before the next
    // Refresh.
    DisableDeck();
    // HandleEvent ignores the mouse while the game is fresh, so the first draw has to end that
    // state.
    state->SetFreshGame(false);
    if (!scriptRuns)
      gBumperGame->MakeMove(live.currentPlayer, -1, -1, false);
    return;
  case kSwapButton:
  case kBumpButton:
    // The choice goes away before the move starts, so that it does not cover the animation.
    for (vokView *view : {static_cast<vokView *>(choicePanel_), static_cast<vokView *>(swapButton_),
                          static_cast<vokView *>(bumpButton_), static_cast<vokView *>(cancelButton_)})
      SetShown(view, false);
    // Both buttons play the same pending move; the last argument alone tells a bump from a swap.
    gBumperGame->MakeMove(live.currentPlayer, live.pendingSwapFrom, live.pendingSwapTo, id == kBumpButton);
    return;
  case kCancelButton:
    // The pick and both question flags are cleared before Refresh, which would otherwise show the
    // choice again. The card stays in hand and the turn goes on.
    live.selectedSpace = live.selectedPiece = -1;
    live.swapQuestionPending = live.swapQuestionShown = false;
    Refresh();
    if (gBumperRoom)
      gBumperRoom->ContinueTurn(0);
    return;
  default:
    if (id >= kFirstDebugCard && id <= kFirstDebugCard + 12) {
      state->SetFreshGame(false);
      // Turns the button id into the card number: 2000 gives 1 and 2012 gives 13, the bump card.
      gBumperGame->MakeMove(live.currentPlayer, -1, id - 1999, false);
    }
    return;
  }
}

// Reason 0 means that there is nothing to explain, so it is reported and no message appears.
// Another value out of range is reported too, but the player still gets a message, with the
// general text if there is no key.
void BumperDisplay::ShowIllegalMove(int reason) {
  if (reason == 0 || reason < 0 || reason > kLastReason) {
    ReportAssert("false", kSource, __LINE__);
    if (reason == 0)
      return;
  }
  const char *key = ReasonKey(reason);
  ShowMessageBox(BumperText(key ? key : "SID_BUMPER_ILLEGAL_BAD_MOVE"), BumperText("SID_GENERIC_INVALIDPLAY"), 0);
}

// The space under the pointer: a car's first (the one drawn on top), then the turbo spaces'
// hit areas, then every hit area. A car's picture covers much of the spaces beside it (the
// home stretch's most of all), so with a car picked a legal destination under the pointer
// wins over a car that stands on no legal destination.
int BumperDisplay::SpaceUnderPointer(const vokEvent *event, bool *onPiece) {
  BumperState *state = gBumperState;
  *onPiece = false;
  int best = -1, bestPriority = -1, pitPiece = -1;
  const int n = state->GetNumPlayers(), pieces = state->GetPiecesPerPlayer();
  for (int p = 0; p < n; ++p)
    for (int k = 0; k < pieces; ++k) {
      vokActor *actor = panels_[p] ? panels_[p]->GetPieceActor(k) : nullptr;
      // Of overlapping cars the one with the highest priority wins; at equal priority the first
      // one found stays.
      if (!actor || actor->IsHidden() || !actor->OnMe(event) || actor->GetPriority() <= bestPriority)
        continue;
      bestPriority = actor->GetPriority();
      best = state->live.players[p].pieceSpace[k];
      if (IsPitSpace(best))
        pitPiece = k;
    }
  const int space = SpaceOfHitArea(event);
  const int P = state->live.currentPlayer, F = state->live.selectedSpace;
  const bool destinationWins = best != -1 && F != -1 && space != -1 && space != best &&
                               !state->IsLegalMove(P, F, best) && state->IsLegalMove(P, F, space);
  if (best == -1 || destinationWins)
    return space;
  // All of a player's pit cars stand on one space, so the piece number is needed to tell which was
  // clicked. Only a press stores it; moving the pointer must not change the pick.
  if (pitPiece != -1 && event->type == kEventMousePressed)
    state->live.selectedPiece = pitPiece;
  *onPiece = true;
  return best;
}

// The first pass looks at turbo spaces alone, so they win where areas overlap. The second takes
// all areas from 79 down, so the higher index wins. An area without a space in this game is passed
// over and the search goes on.
int BumperDisplay::SpaceOfHitArea(const vokEvent *event) const {
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 79; i >= 0; --i) {
      if (pass == 0 && !(i < 60 && BumperState::IsTurboSpace(i)))
        continue;
      if (hitAreas_[i] && hitAreas_[i]->OnMe(event)) {
        const int space = gBumperState->GetSpaceFromDisplayIndex(i);
        if (space != -1)
          return space;
      }
    }
  return -1;
}

// Lights the picked space, and the space under the pointer if the picked car may go there. With
// nothing picked all highlights go dark.
void BumperDisplay::ShowMarks(int picked, int pointer) {
  BumperState *state = gBumperState;
  for (int i = 0; i < 80; ++i) {
    const int space = state->GetSpaceFromDisplayIndex(i);
    bool shown = picked != -1 && space == picked;
    if (!shown && picked != -1 && pointer != -1 && space == pointer && state->IsLegalMove(state->live.currentPlayer, picked, pointer))
      shown = true;
    SetShown(highlights_[i], shown);
  }
}

// The rules fill in the reason when they refuse. The pick is kept then, so the player can try
// another destination, and Refresh puts its highlight back.
void BumperDisplay::TryMove(int from, int to) {
  BumperState *state = gBumperState;
  int reason = 0;
  if (state->IsLegalMove(state->live.currentPlayer, from, to, &reason)) {
    gBumperGame->MakeMove(state->live.currentPlayer, from, to, false);
    return;
  }
  ShowIllegalMove(reason);
  Refresh();
}

// The early returns are in a fixed order: game state, open question, deck, running script, keys,
// turn, card. What remains is a press by a person with a card to play, which becomes a new pick, a
// move or a message.
void BumperDisplay::HandleEvent(vokEvent *event) {
  BumperState *state = gBumperState;
  if (!state || !gBumperGame || !event || event->claimed)
    return;
  const int type = event->type;
  if (type != kEventMousePressed && type != kEventMouseMoved && type != kEventKeyTyped)
    return;
  BumperPosition &live = state->live;
  // Keys pass this test, so the space bar can make the first draw.
  if (type != kEventKeyTyped && (state->IsGameOver() || state->IsFreshGame())) {
    // Before the first draw only the deck works (the button reports itself).
    return;
  }
  // While the question is open only its own buttons act, and they report through ButtonPressed.
  if (live.swapQuestionShown)
    return;
  const int P = live.currentPlayer;
  // Asked before the script test, so a press on the deck is answered even while another player's
  // move is running.
  if (type == kEventMousePressed && deckButton_ && !deckButton_->IsHidden() && deckButton_->OnMe(event) &&
      !IsPersonsTurn()) {
    ShowIllegalMove(kNotYourTurn);
    event->claimed = true;
    return;
  }
  if (gBumperRoom && gBumperRoom->IsScriptBusy())
    return;
  if (type == kEventKeyTyped) {
    HandleKey(event);
    return;
  }
  // Pointer moves go on, since they change only highlights.
  if (type == kEventMousePressed && !IsPersonsTurn())
    return;
  bool onPiece = false;
  const int S = SpaceUnderPointer(event, &onPiece);
  // Without a card, a press on a car brings the reminder to draw; one elsewhere is left unclaimed
  // for others.
  if (live.currentCard == 0 && live.splitRemainder == 0) {
    if (type == kEventMousePressed && onPiece) {
      ShowIllegalMove(kMustDrawFirst);
      event->claimed = true;
    }
    return;
  }
  // A reference into the state: assigning F changes the stored pick that Refresh draws.
  int &F = live.selectedSpace;
  if (type == kEventMouseMoved) {
    ShowMarks(F, S);
    return;
  }
  // From here on the press counts as used, even if the move is refused.
  event->claimed = true;
  const int card = live.currentCard;
  const int ownerOfS = S == -1 ? -1 : state->GetOwnerOfPieceOnSpace(S, -1);
  int from = -1, to = -1;
  // A quick move from any space while nothing is picked: the rules tell why one from an
  // empty space or another's car cannot be made.
  if (event->modifiers == kModRightButton && S != -1 && (F == -1 || ownerOfS == P)) {
    // Counts the legal destinations of the clicked space. Exactly one is played at once, several
    // make it the pick, and none brings a message.
    int targets = 0, only = -1;
    // Keeps the last legal destination, which is the wanted one only when the count is 1.
    auto test = [&](int d) {
      int reason = 0;
      if (state->IsLegalMove(P, S, d, &reason)) {
        ++targets;
        only = d;
      }
      return reason;
    };
    // Ownership does not depend on the destination, so the first such answer ends the search with
    // a single message.
    for (int d = 0; d < kTrackSpaces; ++d)
      if (test(d) == kNotYourPiece) {
        ShowIllegalMove(kNotYourPiece);
        live.selectedPiece = -1;
        return;
      }
    // The loop above covers the track; this one adds the player's own spaces off it.
    for (int kind = kPit; kind <= kFinish; ++kind)
      test(state->GetPlayerSpace(P, kind));
    if (targets == 1) {
      from = S, to = only;
    } else if (targets >= 2) {
      Play(kPickSound);
      F = S;
    } else {
      int reason = kOtherPit;
      // The pit is tested before the card, so a car in its pit gets a pit reason even with a 7 or
      // 13.
      if (IsPitSpace(S))
        reason = BumperState::IsPitCard(card) ? kOtherPit : kBadStart;
      else if (card == 7 && !BumperState::IsTrack(S))
        reason = kSwapCarNotOnTrack;
      else if (card == 13 && !BumperState::IsTrack(S))
        reason = kMustBumpFromStart;
      else if (card == 13)
        reason = kMustBumpOpponent;
      ShowIllegalMove(reason);
      F = -1;
    }
  } else if (event->modifiers == kModRightButton && S == -1 && F == -1) {
    ShowIllegalMove(kOtherPit);
  } else if (S != -1 && F != -1 && state->GetTurboSpaces() && BumperState::IsTurboSpace(S) && ownerOfS == P &&
             state->IsLegalMove(P, F, S)) {
    from = F, to = S;
    Play(kPickSound);
  } else if (S != -1 && ownerOfS == P && !IsFinishSpace(S)) {
    // Cards that cannot start from this place are refused before the pick changes: a 13 needs a
    // car in the pit, a 7 one on the track.
    if (card == 13 && !IsPitSpace(S)) {
      ShowIllegalMove(kMustBumpFromStart);
      live.selectedPiece = -1;
      return;
    }
    if (card == 7 && !BumperState::IsTrack(S)) {
      ShowIllegalMove(kSwapCarNotOnTrack);
      live.selectedPiece = -1;
      return;
    }
    F = S;
    Play(kPickSound);
    // The piece number matters only in the pit; elsewhere the space identifies the car.
    if (!IsPitSpace(S))
      live.selectedPiece = -1;
  } else if (F == -1 || S == -1) {
    // No pick or no space, so no move. Own cars outside the finish were handled above, so an own
    // car here has already finished.
    if (S != -1)
      ShowIllegalMove(ownerOfS == -1 ? kNotAllowedThisWay : ownerOfS != P ? kNotYourPiece : kAlreadyFinished);
    F = -1;
    live.selectedPiece = -1;
  } else {
    from = F, to = S;
    Play(kPickSound);
  }
  // Only the pick may have changed, so a redraw is enough.
  if (from == -1) {
    Refresh();
    return;
  }
  TryMove(from, to);
}

// Expects an unclaimed key event. The space bar acts as a press on the deck, and the deck's
// enabled state, set by Refresh, stands for the test whether a person may draw.
void BumperDisplay::HandleKey(vokEvent *event) {
  if (!event || event->type != kEventKeyTyped || event->claimed) {
    ReportAssert("event.type == KEY_PRESS && !event.claimed", kSource, __LINE__);
    return;
  }
  if (event->key == ' ' && IsDeckEnabled()) {
    event->claimed = true;
    ButtonPressed(kDeckButton);
  }
}
