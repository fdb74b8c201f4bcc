/*
 * Draws the pachisi table and turns mouse and keyboard input into calls on it. Sync copies the
 * table's state into views made once in the constructor, while glides and drags temporarily
 * override where a piece is drawn. HandleEvent covers the whole screen and sends rolls, moves and
 * undo to the table, which decides what is legal. Finished glides and the home animation cue the
 * room script, so the turn flow can wait for them.
 */
#include "pachisi/PachisiDisplay.h"
#include "pachisi/PachisiRoom.h"
#include "pachisi/rules/PachisiTable.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokevent.h"
#include "voklib/vokmotion.h"
#include "voklib/vokplane.h"
#include "voklib/vokrect.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"

#include <algorithm>
#include <cstdlib>

using namespace pach;

namespace {
const int kInputPriority = 5000;
const int kDragPriority = 210;
const int kGlideStep = 25; // pixels a step of a glide
const int kHomeTicksPerCel = 4, kHomeIdle = -1, kHomeDone = -2;

vokView *NewView(int view, int x, int y, int priority) {
  vokView *v = new vokView;
  v->Init(view, x, y, priority, -1);
  v->Hide();
  return v;
}

vokActor *NewActor(int view, int x, int y, int priority) {
  auto *a = new vokActor;
  a->Init(view, x, y, priority, -1);
  a->Hide();
  return a;
}

// Brings a view to the wanted state and calls a setter only for what differs, so Sync can run
// often without needless changes. A view to be hidden keeps its old picture and position, and
// these are corrected when it is next shown.
void Place(vokView *v, int view, int cel, int x, int y, int priority, bool shown) {
  if (!v)
    return;
  if (!shown) {
    if (v->IsShown())
      v->Hide();
    return;
  }
  if (v->GetView() != view)
    v->SetView(view);
  if (v->GetCel() != cel)
    v->SetCel(cel);
  if (v->GetPriority() != priority)
    v->SetPriority(priority);
  if (v->GetX() != x || v->GetY() != y)
    v->SetPosition(x, y);
  if (!v->IsShown())
    v->Show();
}

void WakeScript() {
  if (vokScript *script = roomPachisi ? roomPachisi->GetScript() : nullptr)
    script->SetTicks(0);
}
} // namespace

void PachisiPassButton::DoClick() {
  if (roomPachisi && roomPachisi->theTable)
    roomPachisi->theTable->Pass();
}

// The table must be ready to answer queries by now, because the closing Sync reads players, dice
// and dice area. Pieces, markers and dice start hidden at 0, 0 and get their real places later.
PachisiDisplay::PachisiDisplay(PachisiTable &table) : table_(table) {
  board_ = NewView(2067, 111, 9, 1);
  board_->Show();
  centre_ = NewView(2180, 244, 144, 200);
  centre_->Show();
  home_ = NewView(2183, 244, 144, 205);
  for (int c = 0; c < 4; ++c)
    corners_[c] = NewView(kCornerViews[c], CornerPoint(c).x, CornerPoint(c).y, 50);
  for (auto &seat : pieces_)
    for (vokActor *&v : seat) {
      v = NewActor(2068, 0, 0, 70);
      v->SetPixelHitTest(true);
    }
  for (vokView *&m : markers_)
    m = NewView(2068, 0, 0, 30);
  dice_[0] = NewView(2033, 0, 0, 61);
  dice_[1] = NewView(2034, 0, 0, 60);
  area_ = new vokRect;
  area_->Init(75, 76, 155, 40, 20, -1);
  area_->SetFrameColor(0, 0, 0);
  area_->SetFillColor(0, 0, 0);
  area_->Attach();
  area_->Show();
  // The display itself is an input layer of 640 by 480. Its priority lies far above those of the
  // views, which go up to 210.
  Init(0, 0, kInputPriority, -1);
  SetSize(640, 480);
  Attach();
  Show();
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    pass_ = static_cast<PachisiPassButton *>(
        plane->AddButton(new PachisiPassButton, -1, 3009011, 168, 99, 60, "", 31, 31, 31, 31, 13));
    if (pass_) {
      pass_->SetCels(0, 1, 1, 0);
      pass_->Hide();
    }
  }
  Sync();
}

// The views and the dice area are deleted here, but the pass button was handed to the main plane
// and is taken out through it.
PachisiDisplay::~PachisiDisplay() {
  for (vokView *v : {board_, centre_, home_, dice_[0], dice_[1]})
    delete v;
  for (vokView *v : corners_)
    delete v;
  for (auto &seat : pieces_)
    for (vokActor *v : seat)
      delete v;
  for (vokView *v : markers_)
    delete v;
  delete area_;
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr)
    if (pass_)
      plane->RemoveButton(pass_);
}

// Safe to repeat for pieces, corners and dice, which just take the table's current values. The
// home animation is different: each call while it is shown counts as one of its ticks.
void PachisiDisplay::Sync() {
  for (int s = 0; s < 4; ++s) {
    PachisiPlayer *player = table_.Player(s);
    if (!player)
      continue;
    for (int k = 0; k < 4; ++k) {
      PachisiPiece &piece = player->pieces[k];
      vokActor *v = pieces_[s][k];
      const int view = kPieceViews[player->colour & 3];
      if (!player->active) {
        Place(v, view, 0, 0, 0, 70, false);
        continue;
      }
      // A dragged piece stays where the mouse put it. Placing it by its square would pull it back
      // in the middle of the drag.
      if (&piece == dragged_) {
        Place(v, view, 1, v->GetX(), v->GetY(), kDragPriority, true);
        continue;
      }
      int x = 0, y = 0, priority = 70;
      table_.GetPiecePosition(s, k, piece.square, true, &x, &y, &priority);
      // A gliding piece is moved by its motion, which cues the room script on arrival.
      if (gliding_[s][k] && v->GetMotion())
        x = v->GetX(), y = v->GetY(), priority = kDragPriority;
      else
        gliding_[s][k] = false;
      Place(v, view, 0, x, y, priority, true);
      // Remembers the last drawn place as the start of the next glide, since the piece's square
      // already names the destination when StartGlide runs.
      drawnX_[s][k] = x, drawnY_[s][k] = y, drawnOnce_[s][k] = true;
    }
    if (player->active)
      Place(corners_[player->colour & 3], kCornerViews[player->colour & 3], player->cornerLit ? 1 : 0,
            CornerPoint(player->colour).x, CornerPoint(player->colour).y, 50, true);
  }
  // Corners of colours nobody plays stay dark.
  for (int c = 0; c < 4; ++c)
    if (table_.GetSeatOfColour(c) < 0)
      Place(corners_[c], kCornerViews[c], 0, CornerPoint(c).x, CornerPoint(c).y, 50, true);
  const bool blueDice = table_.GetCurrentSeat() == 0 || table_.GetCurrentSeat() == 3;
  for (int d = 0; d < 2; ++d) {
    const PachisiDieState &die = table_.Die(d);
    vokView *v = dice_[d];
    if (!die.shown || die.value == 0) {
      Place(v, 2033, 0, 0, 0, 61 - d, false);
      continue;
    }
    // Values 1 to 6 are faces, with the cel one below the value: a 5 shows cel 4. Other values
    // have a picture of their own, shifted by 12 and 3.
    if (die.value >= 1 && die.value <= 6)
      Place(v, blueDice ? 2034 : 2033, die.value - 1, die.homeX, die.homeY, 61 - d, true);
    else
      Place(v, die.value == 10 ? 2192 : 2193, 0, die.homeX + 12, die.homeY + 3, 61 - d, true);
    if (v->GetAlpha() != die.alpha)
      v->SetAlpha(die.alpha);
  }
  if (area_ && (area_->GetLeft() != table_.DiceAreaX() || area_->GetTop() != table_.DiceAreaY()))
    area_->SetPosition(table_.DiceAreaX(), table_.DiceAreaY());
  if (pass_) {
    // The button follows the dice area: with the area at 75, 76 it stands at 88, 135.
    const int px = table_.DiceAreaX() + 13, py = table_.DiceAreaY() + 59;
    if (pass_->GetLeft() != px || pass_->GetTop() != py)
      pass_->SetPosition(px, py);
    if (table_.IsPassButtonShown() != pass_->IsShown())
      table_.IsPassButtonShown() ? pass_->Show() : pass_->Hide();
  }
  // The home animation steps a cel every 4 ticks to its last cel, cues the room script there
  // and stays on that cel until the table takes it away.
  if (table_.IsHomeAnimationShown()) {
    if (homeTick_ == kHomeIdle)
      homeTick_ = 0;
    Place(home_, table_.HomeAnimationView(), 0, 244, 144, 205, true);
    // The last cel belongs to the view just set, so it can be read only after Place.
    const int last = std::max(home_->LastCel(), 0);
    // With a last cel of 5, ticks 0 to 3 show cel 0 and tick 20 reaches cel 5. The script is then
    // cued once, because kHomeDone keeps later calls out of that branch.
    const int cel = homeTick_ == kHomeDone ? last : std::min(homeTick_ / kHomeTicksPerCel, last);
    home_->SetCel(cel);
    if (homeTick_ != kHomeDone && cel >= last) {
      homeTick_ = kHomeDone;
      WakeScript();
    } else if (homeTick_ != kHomeDone) {
      ++homeTick_;
    }
  } else {
    homeTick_ = kHomeIdle;
    Place(home_, 2183, 0, 244, 144, 205, false);
  }
}

// Starts from the first cel again, even when the previous run is already done.
void PachisiDisplay::StartHomeAnimation(int) { homeTick_ = 0; }

// The framework's motion: 25 pixels a step every GetSpeed(0) / 2 ticks; a jump when that is
// 0 or when the piece was never drawn (no place to start from).
void PachisiDisplay::StartGlide(PachisiPiece *piece) {
  // The piece's square must already be the destination, as the end point is read from it.
  if (!piece || !piece->owner)
    return;
  const int s = piece->owner->seat, k = piece->index;
  vokActor *actor = pieces_[s][k];
  int x, y;
  table_.GetPiecePosition(s, k, piece->square, true, &x, &y, nullptr);
  // The halving is in whole numbers: a speed of 5 gives 2 ticks a step, while a speed of 1 gives 0
  // and so a jump.
  const int ticks = GetProductShell() ? GetProductShell()->GetSpeed(0) / 2 : 0;
  if (ticks <= 0 || !drawnOnce_[s][k]) {
    // With the motion and the flag cleared, Sync draws the piece on its new square. No motion will
    // arrive to cue the script, so it is woken by hand.
    actor->SetMotion(nullptr);
    gliding_[s][k] = false;
    Sync();
    WakeScript();
    return;
  }
  actor->SetPosition(drawnX_[s][k], drawnY_[s][k]);
  actor->SetMoveSpeed(ticks);
  actor->SetStepSize(kGlideStep);
  gliding_[s][k] = true;
  actor->SetMotion(new vokMotionTo(roomPachisi ? roomPachisi->GetScript() : nullptr, x, y, false));
}

// The actors stop where they are. With their flags cleared, the next Sync puts them on their
// squares.
void PachisiDisplay::StopGlides() {
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 4; ++k) {
      gliding_[s][k] = false;
      if (pieces_[s][k])
        pieces_[s][k]->SetMotion(nullptr);
    }
}

// The flag alone is not enough: it stays set after a motion has ended until the next Sync clears
// it.
bool PachisiDisplay::IsGliding() const {
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 4; ++k)
      if (gliding_[s][k] && pieces_[s][k] && pieces_[s][k]->GetMotion())
        return true;
  return false;
}

// Finds the topmost shown piece under the point. At equal priority the later one wins, so a higher
// seat, or a higher index within a seat, is preferred.
PachisiPiece *PachisiDisplay::PieceAt(int x, int y) const {
  PachisiPiece *best = nullptr;
  int bestPriority = -1;
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 4; ++k) {
      vokView *v = pieces_[s][k];
      if (v && v->IsShown() && v->Contains(x, y) && v->GetPriority() >= bestPriority) {
        best = &table_.Player(s)->pieces[k];
        bestPriority = v->GetPriority();
      }
    }
  return best;
}

// A piece can be taken only in input state 3, by a human whose turn it is, while it is not home
// and at least one die has a value left.
bool PachisiDisplay::TakesPiece(PachisiPiece *piece) const {
  return piece && table_.GetInputState() == 3 && piece->owner == table_.GetCurrentPlayer() && !piece->IsHome() &&
         (table_.Die(0).value != 0 || table_.Die(1).value != 0) && piece->owner->IsHuman();
}

void PachisiDisplay::HideMarkers() {
  for (vokView *m : markers_)
    if (m->IsShown())
      m->Hide();
}

int PachisiDisplay::CountShownMarkers() const {
  int n = 0;
  for (vokView *m : markers_)
    n += m->IsShown();
  return n;
}

// Old markers go first, so calling this with null or with a piece that can't be taken simply
// clears them. During a drag only the dragged piece gets markers.
void PachisiDisplay::ShowMarkers(PachisiPiece *piece) {
  HideMarkers();
  if (!TakesPiece(piece) || (dragged_ && dragged_ != piece))
    return;
  int used = 0;
  for (const auto &m : piece->owner->legalMoves) {
    if (m.IsEmpty() || m.from != piece->square)
      continue;
    // Moves beyond the marker array are reported and left unmarked, which keeps the index inside
    // markers_.
    if (used >= kMaxMarkers) {
      table_.Host().Assert("j < 12", __LINE__);
      break;
    }
    int x, y, priority;
    table_.GetPiecePosition(piece->owner->seat, piece->index, m.to, false, &x, &y, &priority);
    const bool wide = IsWideCell(m.to); // home slots count as tall cells
    if (wide)
      x -= 1;
    else
      y -= 6;
    // Markers on home squares get 210, because the centre picture at 200 would cover them at the
    // usual 30.
    Place(markers_[used++], kPieceViews[piece->owner->colour & 3], wide ? 4 : 5, x, y, m.to >= kHome ? 210 : 30, true);
  }
}

// A drag in progress comes first and keeps events from the hover, key and dice handling below.
// Claimed events are left alone.
void PachisiDisplay::HandleEvent(vokEvent *event) {
  if (!event || event->claimed)
    return;
  const bool right = (event->modifiers & kModRightButton) != 0;
  if (dragged_) {
    if (event->type == kEventMouseMoved) {
      // The grab offset keeps the piece under the same spot of the pointer: gripped 10 pixels from
      // its left edge, it is drawn at 310 when the mouse is at 320.
      pieces_[dragged_->owner->seat][dragged_->index]->SetPosition(event->x - dragDx_, event->y - dragDy_);
      ShowMarkers(dragged_);
      event->claimed = true;
    } else if (event->type == kEventMouseReleased && !right) {
      PachisiPiece *piece = dragged_;
      // Cleared before the Sync below, which would otherwise still treat the piece as dragged and
      // leave it at the mouse.
      dragged_ = nullptr;
      if (gShell && gShell->GetMainPlane())
        gShell->GetMainPlane()->SetDragging(nullptr);
      event->claimed = true;
      HideMarkers();
      const int square = table_.GetSquareAt(event->x, event->y);
      // TakesPiece is asked again because the turn or the input state may have changed since the
      // piece was picked up.
      if (square != -1 && TakesPiece(piece) && table_.IsLegalDestination(piece, square)) {
        table_.PostMove(GMPA_MOVEPIECE, piece->square, square);
      } else {
        table_.Host().PlaySound(3030);
        table_.PlacePieces();
      }
      Sync();
    }
    return;
  }
  if (event->type == kEventMouseMoved) {
    PachisiPiece *piece = PieceAt(event->x, event->y);
    // Markers are rebuilt only when the pointer reaches another piece. Off all pieces they are
    // cleared on each move.
    if (piece != hovered_ || !piece) {
      hovered_ = piece;
      ShowMarkers(piece);
    }
    return;
  }
  if (event->type == kEventKeyTyped || event->type == kEventKeyDown) {
    if (event->type != kEventKeyTyped)
      return;
    // The space bar does not roll while a mouse press on the dice area is waiting for its release,
    // so the two can't both roll.
    if (event->key == ' ' && !areaPressed_ && (table_.GetInputState() == 1 || table_.GetInputState() == 2)) {
      table_.RollForHuman();
      event->claimed = true;
    } else if (event->key == 26 && roomPachisi && roomPachisi->IsMenuItemEnabled(kUndoItem)) {
      // Key code 26 is Ctrl+Z, obeyed only while the room's undo menu item is enabled.
      table_.Undo();
      event->claimed = true;
    }
    return;
  }
  // The right and bottom limits are exclusive: an area at x 75 takes 75 to 149.
  const bool onArea = area_ && event->x >= table_.DiceAreaX() && event->x < table_.DiceAreaX() + 75 &&
                      event->y >= table_.DiceAreaY() && event->y < table_.DiceAreaY() + 76;
  if (event->type == kEventMousePressed) {
    PachisiPiece *piece = PieceAt(event->x, event->y);
    if (TakesPiece(piece)) {
      event->claimed = true;
      // The right button lets the table choose the move, and no drag begins.
      if (right) {
        table_.AutoMovePiece(piece);
        Sync();
        return;
      }
      dragged_ = piece;
      vokView *v = pieces_[piece->owner->seat][piece->index];
      dragDx_ = event->x - v->GetX();
      dragDy_ = event->y - v->GetY();
      v->SetPriority(kDragPriority);
      v->SetCel(1);
      if (gShell && gShell->GetMainPlane())
        gShell->GetMainPlane()->SetDragging(this);
      ShowMarkers(piece);
      return;
    }
    // Pressing only arms the roll, and the dice are thrown on release. A right press is claimed
    // but arms nothing.
    if (onArea && (table_.GetInputState() == 1 || table_.GetInputState() == 2)) {
      event->claimed = true;
      if (!right)
        areaPressed_ = true;
    }
    return;
  }
  // The armed press ends with the next release, wherever the pointer is by then. A right release
  // disarms it without rolling.
  if (event->type == kEventMouseReleased && areaPressed_) {
    areaPressed_ = false;
    event->claimed = true;
    if (!right)
      table_.RollForHuman();
  }
}
