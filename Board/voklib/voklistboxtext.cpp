/*
 * Refills one list box row and the marker lying one priority below it. SetRow reads the marker's
 * view and cel from the owner, which must still be alive when the row is destroyed.
 */
#include "voklib/voklistboxtext.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/vokprop.h"

namespace {
// The plane may tear the marker down from its cast before its row.
class RowMarker : public vokProp {
public:
  explicit RowMarker(vokListBoxText *row) : row_(row) {}
  ~RowMarker() override {
    // A row that has already dropped or replaced this marker is left alone.
    if (row_->GetMarker() == this)
      row_->ForgetMarker();
  }

private:
  vokListBoxText *row_;
};
} // namespace

vokListBoxText::~vokListBoxText() {
  // The marker's destructor reads the row, so it runs while the row is still whole.
  delete marker_;
  owner_->ForgetRow(this);
}

void vokListBoxText::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  // A disabled list box still claims the press, but selects nothing.
  event->claimed = true;
  if (owner_->IsEnabled())
    owner_->SelectMatchingText(this);
}

void vokListBoxText::Hide() {
  if (marker_)
    marker_->Hide();
  vokText::Hide();
}

void vokListBoxText::SetRow(const char *string, int font, vokColor background, int priority, bool marked) {
  SetText(string);
  SetFont(font, -1, kDefaultTextColor);
  SetBackgroundColor(background.r, background.g, background.b);
  SetPriority(priority);
  // A list box refilled while hidden keeps its rows hidden until it is shown again.
  const bool shown = owner_->IsShown();
  if (shown)
    Show();
  const int view = owner_->GetSelectionMarkerView();
  // The marker is only hidden, so the next marked refill can reuse it.
  if (!marked || view <= 0) {
    if (marker_)
      marker_->Hide();
    return;
  }
  if (!marker_) {
    marker_ = new RowMarker(this);
    marker_->SetPlane(plane_);
    marker_->vokView::Init(view, GetLeft(), GetTop(), priority - 1, -1);
  } else {
    marker_->SetView(view);
    marker_->SetPosition(GetLeft(), GetTop());
    marker_->SetPriority(priority - 1);
  }
  marker_->SetCel(owner_->GetSelectionMarkerCel());
  if (shown)
    marker_->Show();
}
