/*
 * Draws the table's bones, branch markers, pass button and count, and turns the mouse into calls
 * on the table. Bone, view and flight with the same index belong together. A tick steps the
 * flights first and then copies the model to the views, where a bone in flight is shown at its
 * flight's place and not at the model's. A landing wakes the room script, so the game can go on. A
 * drag remembers where it began, so a refused drop can be undone.
 */
#include "dominoes/DominoesDisplay.h"
#include "dominoes/DomButton.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <cmath>
#include "voklib/vokview.h"

#include <cstdlib>

namespace {
// Used for the views of flying bones as well as for a dragged bone.
const int kDragPriority = 1120;
const int kStepSize = 25, kCycleSpeed = 4; // a flight's step in pixels; ticks a back's cel
const int kTextFont = 73;
const int kInputPriority = 5000;

vokView *NewView() {
  vokView *view = new vokView;
  view->Init(dom::kFaceView, 0, 0, 1, -1);
  view->Hide();
  return view;
}
} // namespace

DominoesDisplay::DominoesDisplay(DominoesTable &table) : table_(table) {
  for (vokView *&view : views_)
    view = NewView();
  for (vokView *&marker : markers_)
    marker = NewView();
  // First in the plane's cast, so a bone drawn over a plaque or a character takes the click.
  Init(0, 0, kInputPriority, -1);
  SetSize(640, 480);
  Attach();
  Show();
  // Without a main plane there is no button and no count, so pass_ and count_ are tested for null
  // wherever they are used.
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    pass_ = static_cast<DomButton *>(
        plane->AddButton(new DomButton, -1, dom::kPassButtonView, 560, 358, 5, "", 31, 31, 31, 31, 13));
    if (pass_) {
      pass_->SetCels(0, 1, 1, 0);
      pass_->Hide();
    }
    count_ = plane->AddText(nullptr, -1, "", kTextFont, 130, 24, 16, 2, 1, kAlignLeft | kAlignMiddle, -1);
    if (count_)
      count_->Hide();
  }
}

DominoesDisplay::~DominoesDisplay() {
  for (vokView *&view : views_) {
    delete view;
    view = nullptr;
  }
  for (vokView *&marker : markers_) {
    delete marker;
    marker = nullptr;
  }
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr) {
    if (pass_)
      plane->RemoveButton(pass_);
  }
}

vokView *DominoesDisplay::ViewOf(const Bone *bone) const {
  for (int i = 0; i < 28; ++i)
    if (table_.Bones()[i] == bone)
      return views_[i];
  return nullptr;
}

// Compares before each set, so an unchanged view is left alone. The view of a hidden bone keeps
// its last position, and StartFlight may later start from there.
void DominoesDisplay::SyncView(vokView *view, const Bone &bone) {
  if (!view)
    return;
  if (!bone.IsShown()) {
    if (view->IsShown())
      view->Hide();
    return;
  }
  if (view->GetView() != bone.GetView())
    view->SetView(bone.GetView());
  if (view->GetCel() != bone.GetCel())
    view->SetCel(bone.GetCel());
  if (view->GetPriority() != bone.GetPriority())
    view->SetPriority(bone.GetPriority());
  if (view->GetX() != bone.GetLeft() || view->GetY() != bone.GetTop())
    view->SetPosition(bone.GetLeft(), bone.GetTop());
  if (!view->IsShown())
    view->Show();
}

void DominoesDisplay::Tick() {
  for (int i = 0; i < 28; ++i)
    StepFlight(i);
  Sync();
}

void DominoesDisplay::StepFlight(int index) {
  Flight &flight = flights_[index];
  Bone *bone = table_.Bones()[index];
  if (!flight.active || !bone || !bone->IsFlying())
    return;
  ++flight.tick;
  // The cel turns on ticks 4, 8, 12 and so on, whatever the flight's speed, and wraps to 0 after
  // the last rotated back.
  if (bone->IsCycling() && bone->GetView() == dom::kRotatedBackView && flight.tick % kCycleSpeed == 0)
    bone->SetView(dom::kRotatedBackView, (bone->GetCel() + 1) % dom::kNumRotatedBacks);
  // At speed 3 the flight waits two ticks and moves on the third; at 0 or 1 it moves on every
  // tick.
  if (++flight.wait < flight.speed)
    return;
  flight.wait = 0;
  flight.x += flight.stepX;
  flight.y += flight.stepY;
  const int x = static_cast<int>(flight.x), y = static_cast<int>(flight.y);
  // Less than one step away on both axes counts as landed. The Sync that follows in the same tick
  // closes the gap by drawing the bone at the model's place.
  if (std::abs(x - bone->GetLeft()) < kStepSize && std::abs(y - bone->GetTop()) < kStepSize) {
    flight.active = false;
    bone->SetFlying(false);
    // The script may be waiting for this landing, so its ticks go to 0.
    if (vokScript *script = roomDom ? roomDom->GetScript() : nullptr)
      script->SetTicks(0);
  }
}

void DominoesDisplay::Sync() {
  for (int i = 0; i < 28; ++i) {
    Bone *bone = table_.Bones()[i];
    vokView *view = views_[i];
    if (!bone || !view)
      continue;
    const Flight &flight = flights_[i];
    SyncView(view, *bone);
    // Must come after SyncView, which has just put the view at the bone's final place and
    // priority.
    if (flight.active && bone->IsFlying() && view->IsShown()) {
      view->SetPosition(static_cast<int>(flight.x), static_cast<int>(flight.y));
      view->SetPriority(kDragPriority);
    }
  }
  for (int b = 0; b < 4; ++b)
    SyncView(markers_[b], table_.Layout().Branch(b).GetMarker());
  if (pass_) {
    // The enabled state is copied only while the button is on show; a hidden button catches up
    // when it next appears.
    const DomPassButton &p = table_.PassButton();
    if (p.shown && p.attached) {
      if (pass_->IsEnabled() != p.enabled)
        pass_->SetEnabled(p.enabled);
      if (!pass_->IsShown())
        pass_->Show();
    } else if (pass_->IsShown()) {
      pass_->Hide();
    }
  }
  if (count_) {
    if (table_.IsTableCountShown() && table_.GetGameType() == dom::kFives) {
      if (table_.GetTableCountText() != count_->GetText())
        count_->SetText(table_.GetTableCountText().c_str());
      if (!count_->IsShown())
        count_->Show();
    } else if (count_->IsShown()) {
      count_->Hide();
    }
  }
}

void DominoesDisplay::StartFlight(Bone *bone) {
  for (int i = 0; i < 28; ++i)
    if (table_.Bones()[i] == bone) {
      vokView *view = views_[i];
      bone->SetFlying(true);
      // From where its picture stands (shown or not) to the model's place.
      Flight &flight = flights_[i];
      flight.active = true;
      // The model already holds the destination, so the start has to come from the view; without a
      // view the flight starts where it ends.
      flight.x = static_cast<float>(view ? view->GetX() : bone->GetLeft());
      flight.y = static_cast<float>(view ? view->GetY() : bone->GetTop());
      flight.speed = std::max(0, bone->GetSpeed());
      const float dx = static_cast<float>(bone->GetLeft()) - flight.x, dy = static_cast<float>(bone->GetTop()) - flight.y;
      // The longer axis sets the number of steps: dx 110 and dy -40 give 110 / 25 + 0.5 = 4.9, so
      // 4 steps of 27.5 and -10. A distance under 12.5 pixels gives 0 steps, which is raised to 1
      // to avoid dividing by zero; speed 0 also covers the whole way in one step.
      int steps = static_cast<int>(std::max(std::fabs(dx), std::fabs(dy)) / kStepSize + 0.5f);
      if (steps == 0 || flight.speed == 0)
        steps = 1;
      flight.stepX = dx / static_cast<float>(steps);
      flight.stepY = dy / static_cast<float>(steps);
      flight.wait = flight.tick = 0;
      return;
    }
}

// Unlike a landing, this does not wake the script. The next Sync draws the bone at the model's
// place.
void DominoesDisplay::StopFlight(Bone *bone) {
  for (int i = 0; i < 28; ++i)
    if (table_.Bones()[i] == bone)
      flights_[i].active = false;
  bone->SetFlying(false);
}

bool DominoesDisplay::IsFlying() const {
  for (const Flight &f : flights_)
    if (f.active)
      return true;
  return false;
}

Bone *DominoesDisplay::BoneAt(int x, int y) const {
  Bone *best = nullptr;
  for (int i = 0; i < 28; ++i) {
    Bone *bone = table_.Bones()[i];
    if (!bone || !bone->IsShown() || bone->IsFlying())
      continue;
    bool on;
    // These two views are hit by their plain rectangle, with the right and bottom edges outside
    // it; the others ask the bone itself.
    if (bone->GetView() == dom::kFaceView || bone->GetView() == dom::kHiddenHandView)
      on = x >= bone->GetLeft() && x < bone->GetRight() && y >= bone->GetTop() && y < bone->GetBottom();
    else
      on = bone->ContainsPoint(x, y);
    // The comparison is strict, so between equal priorities the bone with the lower index wins.
    if (on && (!best || bone->GetPriority() > best->GetPriority()))
      best = bone;
  }
  return best;
}

void DominoesDisplay::HandleEvent(vokEvent *event) {
  if (!event || event->claimed)
    return;
  // While a drag is on, other events are ignored here without being claimed, and only the left
  // button's release ends it.
  if (dragged_) {
    if (event->type == kEventMouseMoved) {
      dragged_->MoveTo(event->x - dragDx_, event->y - dragDy_);
      event->claimed = true;
      Sync();
    } else if (event->type == kEventMouseReleased && (event->modifiers & kModLeftButton)) {
      Bone *bone = dragged_;
      dragged_ = nullptr;
      event->claimed = true;
      // DropBone is given nothing but the bone, so the bone must already stand at the drop point.
      bone->MoveTo(event->x - dragDx_, event->y - dragDy_);
      if (!table_.DropBone(bone)) {
        table_.Host().PlayRefusal();
        bone->MoveTo(dragX_, dragY_);
        bone->SetPriority(dragPriority_);
      }
      Sync();
    }
    return;
  }
  if (event->type != kEventMousePressed)
    return;
  Bone *bone = BoneAt(event->x, event->y);
  if (!bone || !table_.AcceptsClicks(bone))
    return;
  event->claimed = true;
  DomPlayer *hand = table_.GetCurrentHand();
  // Until the deal is complete, an accepted press on any bone counts as a click on the pile.
  if (!table_.IsDealComplete() || dom::IndexOf(table_.Boneyard(), bone) >= 0) {
    table_.ClickPileBone(bone);
    return;
  }
  if (dom::IndexOf(hand->List(), bone) < 0)
    return;
  // A right press gives the bone to the table at once, without a drag.
  if (event->modifiers & kModRightButton) {
    table_.ClickHandBone(bone);
    return;
  }
  dragged_ = bone;
  dragX_ = bone->GetLeft();
  dragY_ = bone->GetTop();
  dragPriority_ = bone->GetPriority();
  // The offset keeps the grabbed point under the pointer: a press at x 110 on a bone at 100 stores
  // 10, and a pointer at 150 then puts the bone at 140.
  dragDx_ = event->x - bone->GetLeft();
  dragDy_ = event->y - bone->GetTop();
  bone->SetPriority(kDragPriority);
}
