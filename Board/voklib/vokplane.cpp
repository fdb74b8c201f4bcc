/*
 * Keeps a rectangle of a window together with the features that are drawn and receive events in
 * it. Features and their dirty rectangles use plane coordinates, and InWindow shifts them by the
 * plane's corner for the window. The cast is sorted by descending priority: events walk it from
 * the front, drawing from the back. A modal plane remembers the one shown before it, so that
 * hiding or deleting it can restore the shell's chain. Teardown deletes the controls first, then
 * what is left in the cast, then the background view and last an owned window.
 */
#include "voklib/vokplane.h"
#include "platform/FrameBuffer.h"
#include "platform/FrameworkHost.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/cliprect.h"
#include "platform/globals.h"
#include "voklib/vokbutton.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokprop.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "voklib/vokview.h"

#include <algorithm>
#include <cstdlib>

namespace {
const int kMinimumSnapshot = 20;

RECT InWindow(const RECT &r, const vokPlane *p) { return OffsetRect(r, p->GetLeft(), p->GetTop()); }
} // namespace

vokPlane::vokPlane(bool modal, vokPlane *parent, int width, int height)
    : bottom_(height), right_(width), modal_(modal), parent_(parent) {
  if (gShell)
    gShell->AddPlane(this);
  if (parent_) {
    // A child shares its parent's window; a plane without a parent makes one and has to delete it.
    window_ = parent_->GetWindow();
  } else if (gApplication) {
    window_ = gApplication->NewWindow();
    ownsWindow_ = window_ != nullptr;
    gApplication->SetWindow(window_);
    if (window_)
      window_->Create(width, height);
  }
}

vokPlane::~vokPlane() {
  DeleteAllControls();
  // Done while window_ is still valid, so the area the plane covered gets repainted.
  InvalidateAll();
  if (gShell) {
    // Deleted while shown beneath another modal plane: that one inherits what came before.
    if (modal_ && gShell->GetModalPlane() == this)
      gShell->SetModalPlane(previousModal_);
    else if (modal_)
      gShell->ReplacePreviousModal(this, previousModal_);
    if (gShell->GetDragPlane() == this)
      gShell->SetDragPlane(nullptr);
    gShell->RemovePlane(this);
  }
  DeleteCastAndProps(true);
  DeleteBackgroundView();
  if (ownsWindow_) {
    // The application must not keep pointing at the deleted window, but a different current one is
    // left alone.
    if (gApplication && gApplication->GetWindow() == window_)
      gApplication->SetWindow(nullptr);
    delete window_;
  }
}

void vokPlane::DeleteCastAndProps(bool report) {
  // The background view has its own deleter, so it leaves the cast before the loop below could
  // delete it.
  if (m_poBackground)
    cast_.Remove(m_poBackground);
  if (report)
    VOK_ASSERT_AS(cast_.Size() == 0, "cast.Size() == 0");
  // The first entry is read afresh each round, so a destructor may take other members out of the
  // cast. Each member is unlinked from both lists and from the plane before it is deleted.
  while (vokObject *member = cast_.At(0)) {
    cast_.Remove(member);
    props_.Remove(member);
    static_cast<vokFeature *>(member)->SetPlane(nullptr);
    delete member;
  }
  std::free(snapshot_);
  snapshot_ = nullptr;
  // The zero count also ends the loop in HandleEvent when a handler clears the plane.
  snapshotCapacity_ = snapshotCount_ = 0;
  if (report)
    VOK_ASSERT_AS(props_.Size() == 0, "props.Size() == 0");
  while (vokObject *prop = props_.At(0)) {
    props_.Remove(prop);
    delete prop;
  }
}

void vokPlane::DeleteBackgroundView() {
  vokView *view = m_poBackground;
  m_poBackground = nullptr;
  if (view) {
    cast_.Remove(view);
    view->SetPlane(nullptr);
    delete view;
  }
}

bool vokPlane::IsInCast(const vokFeature *feature) const { return cast_.Contains(feature); }

vokFeature *vokPlane::GetCastMember(int index) const { return static_cast<vokFeature *>(cast_.At(index)); }

void vokPlane::Doit() {
  for (int i = 0; i < props_.Size(); ++i)
    static_cast<vokProp *>(props_.At(i))->Doit();
}

bool vokPlane::OnMe(const vokEvent *e) const {
  // Compared with the plane's own corners, so the event must not be in plane coordinates yet; all
  // four edges count as inside.
  return shown_ && left_ <= e->x && e->x <= right_ && top_ <= e->y && e->y <= bottom_;
}

// The rectangle is in plane coordinates: the plane's position takes it to the frame
// buffer, and only the part the background covers is filled (right and bottom outside).
void vokPlane::FillBackground(RECT r) {
  FrameBuffer *fb = window_ ? window_->GetFrameBuffer() : nullptr;
  RECT inside = IntersectRects(r, backgroundRect_);
  if (!fb || IsRectEmpty(inside))
    return;
  RECT w = InWindow(inside, this);
  // FillRect takes the last pixel, not the edge: a width of 640 from 0 ends at 639.
  fb->FillRect(w.left, w.top, w.right - 1, w.bottom - 1, color_, kPixelBlend);
}

void vokPlane::ButtonPressed(int id) {
  if (gCurrentRoom)
    gCurrentRoom->ButtonPressed(id);
}
void vokPlane::ButtonRightPressed(int id) {
  if (gCurrentRoom)
    gCurrentRoom->ButtonRightPressed(id);
}
void vokPlane::CheckBoxChanged(int id) {
  if (gCurrentRoom)
    gCurrentRoom->CheckBoxChanged(id);
}
void vokPlane::ListSelectionChanged(int id) {
  if (gCurrentRoom)
    gCurrentRoom->ListSelectionChanged(id);
}

void vokPlane::TakeWindow(VWindow *window) {
  // Handing over the window that is already owned must not delete it.
  if (ownsWindow_ && window_ != window) {
    if (gApplication && gApplication->GetWindow() == window_)
      gApplication->SetWindow(nullptr);
    delete window_;
  }
  window_ = window;
  ownsWindow_ = window != nullptr;
}

void vokPlane::Show() {
  if (window_ && !window_->IsFullScreen() && gFramework.showWindowOnCreate)
    window_->Show();
  if (gShell) {
    gShell->RemovePlane(this);
    gShell->AddPlane(this);
  }
  // Only the change from hidden to shown counts: a second Show could otherwise record this plane
  // as its own predecessor.
  if (modal_ && !shown_ && gShell) {
    if (!previousModal_)
      previousModal_ = gShell->GetModalPlane();
    gShell->SetModalPlane(this);
  }
  shown_ = true;
  InvalidateAll();
}

// A highlighted button would stay lit under a pointer that can no longer leave it.
void vokPlane::Hide() {
  if (!shown_)
    return;
  vokList &buttons = controls_[kControlButtons];
  for (int i = 0; i < buttons.Size(); ++i)
    if (auto *button = dynamic_cast<vokButton *>(static_cast<vokFeature *>(buttons.At(i)));
        button && button->GetState() == vokButton::kHighlighted)
      button->SetState(vokButton::kNormal);
  if (gShell) {
    if (gShell->GetDragPlane() == this)
      gShell->SetDragPlane(nullptr);
    if (modal_) {
      if (gShell->GetModalPlane() == this)
        gShell->SetModalPlane(previousModal_);
      else
        gShell->ReplacePreviousModal(this, previousModal_);
    }
  }
  // Cleared so that the next Show reads the modal plane of that time.
  previousModal_ = nullptr;
  shown_ = false;
  mouseX_ = mouseY_ = -1;
  InvalidateAll();
}

void vokPlane::Dispose() {
  Hide();
  dispose_ = true;
}

void vokPlane::MoveTo(int x, int y) {
  if (shown_)
    InvalidateAll();
  // The far edges come first, while the size still reads from the old corner: 10 to 110 moved to
  // 50 ends at 150.
  right_ = x + GetWidth();
  bottom_ = y + GetHeight();
  left_ = x;
  top_ = y;
  if (shown_)
    InvalidateAll();
}

void vokPlane::SetSize(int width, int height) {
  right_ = left_ + width;
  bottom_ = top_ + height;
  InvalidateAll();
}

void vokPlane::SetDragging(vokFeature *feature) {
  captured_ = feature;
  if (gShell)
    gShell->SetDragPlane(feature ? this : nullptr);
}

vokFeature *vokPlane::SetFocusFeature(vokFeature *feature) {
  vokFeature *previous = focus_;
  focus_ = feature;
  return previous;
}

// Descending priority; among equals, the one that joined first comes first.
void vokPlane::AddToCast(vokFeature *f) {
  if (IsInCast(f))
    return;
  int n = cast_.Size();
  if (n == 0 || f->GetPriority() <= GetCastMember(n - 1)->GetPriority()) {
    cast_.AddToEnd(f);
    return;
  }
  for (int i = 0; i < n; ++i)
    if (GetCastMember(i)->GetPriority() < f->GetPriority()) {
      // The place is before the first lower priority: adding 5 to 9, 5, 2 puts it between 5 and 2.
      if (i == 0)
        cast_.AddToFront(f);
      else
        cast_.InsertAfter(cast_.At(i - 1), f);
      return;
    }
}

void vokPlane::RemoveFromCast(vokFeature *f) {
  cast_.Remove(f);
  // Blanked, not closed up: HandleEvent may be walking this array and skips nulls, so a feature
  // removed by an earlier handler gets no call.
  for (int i = 0; i < snapshotCount_; ++i)
    if (snapshot_[i] == f)
      snapshot_[i] = nullptr;
  if (captured_ == f)
    captured_ = nullptr;
}

// For use after a priority changes. It avoids RemoveFromCast, which would drop the capture and the
// pending event; the feature ends up behind others of equal priority.
void vokPlane::ResortFeature(vokFeature *f) {
  cast_.Remove(f);
  AddToCast(f);
}

void vokPlane::AddProp(vokProp *prop) {
  if (!props_.Contains(prop))
    props_.AddToFront(prop);
}

void vokPlane::RemoveProp(vokProp *prop) { props_.Remove(prop); }

// The picture is drawn as the background, not as a member of the cast. A cel with
// placement offsets places and sizes the plane; otherwise the plane keeps its corner.
void vokPlane::SetPicture(int picture, int cel) {
  if (picture == picture_ && cel == pictureCel_)
    return;
  picture_ = picture;
  pictureCel_ = cel;
  // Marks the old area before the size changes; the call near the end marks the new one.
  InvalidateAll();
  if (picture == 0)
    return DeleteBackgroundView();
  if (!m_poBackground) {
    m_poBackground = new vokView;
    m_poBackground->Show();
    m_poBackground->SetPlane(this);
    m_poBackground->Attach();
  }
  vokView *view = m_poBackground;
  view->SetView(picture);
  view->SetLoop(0);
  view->SetCel(cel);
  const int dx = view->GetCelXOffset(), dy = view->GetCelYOffset();
  if (dx != 0 || dy != 0) {
    // The view goes back by as much as the plane goes forward: offsets of 40 and 30 put the plane
    // at 40, 30 and the view at -40, -30.
    view->SetPosition(-dx, -dy);
    left_ = dx;
    top_ = dy;
  } else {
    view->SetPosition(0, 0);
  }
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  if (gFramework.sizeWindowToPicture && main == this && window_ && view->GetWidth() > 0 && view->GetHeight() > 0)
    window_->Resize(view->GetWidth(), view->GetHeight());
  // A view of zero width or height borrows that measure from the main plane, if there is one.
  right_ = left_ + (view->GetWidth() || !main ? view->GetWidth() : main->GetWidth());
  bottom_ = top_ + (view->GetHeight() || !main ? view->GetHeight() : main->GetHeight());
  useBackgroundColor_ = false;
  backgroundRect_ = view->GetRect();
  InvalidateAll();
  // Kept out of the cast, or DrawFeatures would draw it again after DrawBackground.
  cast_.Remove(view);
}

// The background covers the plane's own rectangle, kept in plane coordinates so a plane
// away from the window's origin is filled where it stands.
void vokPlane::SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  useBackgroundColor_ = true;
  // Red is the low byte and alpha is full: 255, 128, 0 gives 0xFF0080FF.
  color_ = red | (green << 8) | (blue << 16) | 0xFF000000u;
  backgroundRect_ = {0, 0, GetWidth(), GetHeight()};
}

void vokPlane::InvalidateAll() {
  if (window_)
    window_->AddDirtyRect(GetRect());
}

void vokPlane::AddDirtyRect(const RECT &rect) {
  if (window_)
    window_->AddDirtyRect(InWindow(rect, this));
}

void vokPlane::DrawBackground(const RECT &r) {
  if (useBackgroundColor_)
    FillBackground(r);
  else if (m_poBackground)
    m_poBackground->Draw(r);
}

bool vokPlane::RedrawRect(const RECT &r, vokPlane *stopPlane) {
  if (!shown_)
    return false;
  // A plane whose background covers nothing of r (a menu, which has none) leaves r to the
  // planes below; the walk draws it over them as a plane above.
  RECT inside = IntersectRects(r, backgroundRect_);
  if (IsRectEmpty(inside))
    return false;
  RECT outside[4];
  // The strips outside the background, at most four, go to the planes below: a request 100 wide
  // over a background 60 wide, with the same left edge and height, leaves one strip 40 wide.
  int parts = SubtractRectParts(r, backgroundRect_, outside);
  for (int i = 0; i < parts; ++i)
    GetFrameworkHost().RedrawRectBelowPlane(window_, InWindow(outside[i], this), this);
  if (!m_poBackground && !useBackgroundColor_) {
    VOK_ASSERT_AS(false, "m_poBackground || useBackgroundColor");
    // An area with neither colour nor picture is painted opaque black from now on.
    useBackgroundColor_ = true;
    color_ = 0xFF000000u;
  }
  DrawBackground(inside);
  DrawFeatures(inside, false);
  // The planes above come last, since this plane has just painted over their part of the area.
  GetFrameworkHost().RedrawRectAbovePlane(window_, InWindow(inside, this), this, stopPlane);
  return true;
}

bool vokPlane::DrawFeatures(const RECT &r, bool background) {
  if (!shown_)
    return false;
  if (background)
    DrawBackground(r);
  for (int i = cast_.Size() - 1; i >= 0; --i)
    if (vokFeature *f = GetCastMember(i); f && f->IsShown())
      f->Draw(r);
  return true;
}

void vokPlane::HandleEvent(vokEvent *e) {
  if (e->type == kEventMouseMoved) {
    mouseX_ = e->x;
    mouseY_ = e->y;
  }
  if (!shown_)
    return;
  if (captured_) {
    // Membership is tested before the call because a captured feature that has left the cast may
    // already be deleted.
    if (IsInCast(captured_)) {
      captured_->HandleEvent(e);
    } else {
      VOK_ASSERT_AS(false, "cast.Contains(capturedFeature)");
      SetDragging(nullptr);
    }
  }
  if (snapshotCapacity_ < cast_.Size()) {
    std::free(snapshot_);
    // At least 20 slots, else twice the cast: 8 members get 20, 15 get 30. The old entries need no
    // copy, as the array is refilled below.
    snapshotCapacity_ = std::max(kMinimumSnapshot, 2 * cast_.Size());
    snapshot_ = static_cast<vokFeature **>(std::calloc(static_cast<size_t>(snapshotCapacity_), sizeof(vokFeature *)));
  }
  snapshotCount_ = 0;
  for (int i = 0; i < cast_.Size(); ++i)
    if (vokFeature *f = GetCastMember(i); f && !f->IsPaused())
      snapshot_[snapshotCount_++] = f;
  // The count and the slot are read again on every pass, since a handler can remove features or
  // clear the plane. Features added meanwhile wait for the next event.
  for (int i = 0; i < snapshotCount_; ++i)
    if (snapshot_[i])
      snapshot_[i]->HandleEvent(e);
  snapshotCount_ = 0;
  HandleOwnBehaviour(e);
}

// The title-bar drag of a plane with a parent.
void vokPlane::HandleOwnBehaviour(vokEvent *e) {
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  if (e->type == kEventMousePressed) {
    if (!parent_ || !gShell)
      return;
    gShell->RemovePlane(this);
    gShell->AddPlane(this);
    InvalidateAll();
    if (!dragging_ && e->y >= 0 && e->y <= dragBarHeight_ && e->x >= 0 && e->x <= GetWidth() - 4) {
      dragging_ = true;
      grabX_ = e->x;
      grabY_ = e->y;
      gShell->SetDragPlane(this);
      e->claimed = true;
    }
  } else if (e->type == kEventMouseMoved && dragging_) {
    // The event is relative to the plane, so the shift is the distance from the grab point: left_
    // 100, grabbed at 10, pointer at 25 gives 115.
    int x = std::max(0, left_ - (grabX_ - e->x)), y = std::max(0, top_ - (grabY_ - e->y));
    // The far limits are applied after the limit of 0 and win over it.
    if (main && x + GetWidth() > main->GetWidth())
      x = main->GetWidth() - GetWidth();
    if (main && y + GetHeight() > main->GetHeight())
      y = main->GetHeight() - GetHeight();
    MoveTo(x, y);
    e->claimed = true;
  } else if (e->type == kEventMouseReleased && dragging_) {
    dragging_ = false;
    if (gShell)
      gShell->SetDragPlane(nullptr);
    e->claimed = true;
  }
}

void vokPlane::Clear() {
  DeleteAllControls();
  // A clear may find features still in the cast, so the emptiness assertions are turned off.
  DeleteCastAndProps(false);
  captured_ = nullptr;
  InvalidateAll();
}

void vokPlane::AddControl(vokControlKind kind, vokFeature *control, int x, int y, int priority, int id) {
  // The list owns the control from here on, and DeleteAllControls deletes it.
  controls_[kind].AddToEnd(control);
  control->SetPlane(this);
  control->Init(x, y, priority, id);
}

void vokPlane::RemoveButton(vokFeature *button, int id) { RemoveControl(button, id, kControlButtons); }

void vokPlane::DeleteAllControls() {
  // Each control kind needs a place here; the controls of a kind left out would not be deleted.
  static const vokControlKind kDeleteOrder[] = {
      kControlViews,   kControlButtons,    kControlCheckBoxes, kControlRadioButtons, kControlTabs,
      kControlTexts,   kControlEditBoxes,  kControlGroupBoxes, kControlRects,        kControlLines,
      kControlSliders, kControlScrollBoxes, kControlListBoxes, kControlSpinBoxes,    kControlDropLists};
  for (vokControlKind kind : kDeleteOrder)
    while (vokObject *control = controls_[kind].At(0)) {
      // Off the list before the delete, so the next round never reads a deleted control.
      controls_[kind].Remove(control);
      delete control;
    }
}
