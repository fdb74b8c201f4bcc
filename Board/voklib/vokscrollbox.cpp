/*
 * Keeps a window of rows over a longer list in step with a thumb on a track. Scroll moves the top
 * index by items and then places the thumb; TrackThumb goes the other way, from the thumb's pixel
 * to a top index. Both end in Refresh, which sets arrows and thumb by whether the items outnumber
 * the rows and passes each row to UpdateRow or ClearRow. The box deletes its parts, and the moving
 * ones report their own end through ForgetPart.
 */
#include "voklib/vokscrollbox.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokownedpart.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/vokscrollboxparts.h"

#include <climits>
#include <cmath>
#include <initializer_list>

namespace {
constexpr int kArrowFirstDelay = 20, kArrowRepeatDelay = 10;

// Index sums are made in 64 bits and brought back here, so a top index near INT_MAX plus a large
// step stops at INT_MAX instead of overflowing.
int ClampToInt(int64_t value) {
  return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Halves go up; a thumb without travel (no number) stands for the first window.
int RoundHalfUp(double value) {
  // NaN compares false with both limits below, so without this test it would reach the cast to
  // int, which is undefined for it.
  if (std::isnan(value))
    return 0;
  if (value >= INT_MAX)
    return INT_MAX;
  if (value <= INT_MIN)
    return INT_MIN;
  // The cast cuts toward zero, so only a positive fraction can add one: 2.5 gives 3, 2.4 gives 2
  // and -0.7 gives 0.
  int whole = static_cast<int>(value);
  if (value - whole >= 0.5)
    ++whole;
  return whole;
}
} // namespace

vokScrollBox::vokScrollBox()
    : background_(new vokOwnedPart<vokProp>(&background_)), track_(new vokScrollRect(this)),
      forward_(new vokScrollButton(this, 0)), back_(new vokScrollButton(this, 1)), thumb_(new vokScrollThumb(this)) {
  forward_->SetRepeatDelays(kArrowFirstDelay, kArrowRepeatDelay);
  back_->SetRepeatDelays(kArrowFirstDelay, kArrowRepeatDelay);
}

vokScrollBox::~vokScrollBox() {
  delete background_;
  delete track_;
  delete forward_;
  delete back_;
  delete thumb_;
}

void vokScrollBox::ForgetPart(const vokFeature *part) {
  // Clearing the pointer keeps the box's destructor from deleting the same part twice; deleting
  // null does nothing.
  if (part == track_)
    track_ = nullptr;
  if (part == forward_)
    forward_ = nullptr;
  if (part == back_)
    back_ = nullptr;
  if (part == thumb_)
    thumb_ = nullptr;
}

void vokScrollBox::Init(int backgroundView, int x, int y, int priority, int orientation, int forwardView,
                        int forwardX, int forwardY, int backView, int backX, int backY, int thumbView,
                        int thumbCrossOffset, int travelStartOffset, int travelEndOffset, int trackX, int trackY,
                        int trackWidth, int trackHeight, int id) {
  // The box's own rectangle is unused; its parts are not placed yet, so nothing follows.
  vokFeature::Attach();
  vokFeature::SetPosition(x, y);
  vokFeature::SetPriority(priority);
  SetID(id);
  orientation_ = orientation;
  background_->SetPlane(plane_);
  if (backgroundView != 0)
    background_->vokView::Init(backgroundView, x, y, priority, -1);
  else
    background_->Hide();
  track_->SetPlane(plane_);
  // The track takes the priority one above the background, the arrows two and the thumb three;
  // SetPriority must keep the same steps.
  track_->Init(trackWidth, trackHeight, x + trackX, y + trackY, priority + 1, -1);
  forward_->SetPlane(plane_);
  forward_->vokView::Init(forwardView, x + forwardX, y + forwardY, priority + 2, -1);
  back_->SetPlane(plane_);
  back_->vokView::Init(backView, x + backX, y + backY, priority + 2, -1);
  thumb_->SetPlane(plane_);
  if (IsHorizontal()) {
    // Travel limits are absolute, not offsets: with x 100 and offsets 20 and 120 the thumb runs
    // from 120 to 220 and starts at 120, the place of top index 0.
    thumb_->SetTravel(x + travelStartOffset, x + travelEndOffset);
    thumb_->vokView::Init(thumbView, x + travelStartOffset, y + thumbCrossOffset, priority + 3, -1);
  } else {
    thumb_->SetTravel(y + travelStartOffset, y + travelEndOffset);
    thumb_->vokView::Init(thumbView, x + thumbCrossOffset, y + travelStartOffset, priority + 3, -1);
  }
}

void vokScrollBox::SetPosition(int x, int y) {
  // The shift has to be measured before the track moves; afterwards it would be zero and the other
  // parts would stay behind.
  const int dx = x - track_->GetLeft(), dy = y - track_->GetTop();
  track_->SetPosition(x, y);
  for (vokView *part : {static_cast<vokView *>(forward_), static_cast<vokView *>(back_),
                        static_cast<vokView *>(thumb_)})
    part->SetPosition(part->GetX() + dx, part->GetY() + dy);
}

int vokScrollBox::GetLeft() const { return background_->GetX(); }
int vokScrollBox::GetTop() const { return background_->GetY(); }
bool vokScrollBox::Contains(int x, int y) const { return background_->Contains(x, y); }

void vokScrollBox::SetPriority(int priority) {
  vokFeature::SetPriority(priority);
  background_->SetPriority(priority);
  track_->SetPriority(priority + 1);
  forward_->SetPriority(priority + 2);
  back_->SetPriority(priority + 2);
  thumb_->SetPriority(priority + 3);
}

void vokScrollBox::Show() {
  vokFeature::Show();
  background_->Show();
  track_->Show();
  forward_->Show();
  back_->Show();
  thumb_->Show();
  // Comes last, since it hides the thumb again when all items fit in the rows.
  Refresh();
}

void vokScrollBox::Hide() {
  vokFeature::Hide();
  background_->Hide();
  track_->Hide();
  forward_->Hide();
  back_->Hide();
  thumb_->Hide();
}

// A hidden box keeps its thumb hidden whatever its counts say; its Show brings it back.
void vokScrollBox::ShowThumb(bool shown) {
  if (shown && IsShown())
    thumb_->Show();
  else if (!shown)
    thumb_->Hide();
}

void vokScrollBox::Enable() {
  enabled_ = true;
  ShowThumb(true);
  back_->Enable();
  forward_->Enable();
}

void vokScrollBox::Disable() {
  enabled_ = false;
  ShowThumb(false);
  back_->Disable();
  forward_->Disable();
}

int vokScrollBox::GetMaxTopIndex() const {
  // Ten items in four rows give 6, the top index that puts the last item in the last row; three
  // items in four rows give 0, not -1.
  const int64_t max = static_cast<int64_t>(GetItemCount()) - GetVisibleRowCount();
  return max < 0 ? 0 : ClampToInt(max);
}

int vokScrollBox::GetThumbTravel() const { return thumb_->GetTravelEnd() - thumb_->GetTravelStart(); }

bool vokScrollBox::IsIndexVisible(int index) const {
  return top_ <= index && index < static_cast<int64_t>(top_) + GetVisibleRowCount();
}

void vokScrollBox::Scroll(bool back, int n) {
  if (GetMaxTopIndex() == 0 && !CanScroll())
    return;
  // Going forward, the test looks at the last row after the move. With 10 items, 4 rows and top 5,
  // a step of 3 would end at 11, so the top becomes 10 - 4 = 6. Going back stops at 0.
  const int count = GetItemCount(), rows = GetVisibleRowCount();
  const int before = top_;
  if (!back)
    top_ = static_cast<int64_t>(top_) + n - 1 + rows < count ? ClampToInt(static_cast<int64_t>(top_) + n)
                                                              : count - rows;
  else
    top_ = static_cast<int64_t>(top_) - n < 0 ? 0 : ClampToInt(static_cast<int64_t>(top_) - n);
  if (top_ == before)
    return;
  VOK_ASSERT_AS(top_ >= 0 && top_ <= count - 1, "firstVisibleItem >= 0 && firstVisibleItem <= (GetNumItems() - 1)");
  PlaceThumb(top_);
  Refresh();
}

void vokScrollBox::PlaceThumb(int index) {
  // With travel 120 to 220, 10 items and 4 rows, index 3 lands at 120 + 100 * 3 / 6 = 170. Any
  // index from 6 on gets the end, so a selected item 8 can't push the thumb past it. Index 0 stays
  // at the start even when the list is shorter than the window.
  const int count = GetItemCount(), rows = GetVisibleRowCount(), maxTop = GetMaxTopIndex();
  int position = thumb_->GetTravelStart();
  if (index != 0 && index >= static_cast<int64_t>(count) - rows)
    position = thumb_->GetTravelEnd();
  else if (maxTop != 0)
    position = ClampToInt(thumb_->GetTravelStart() + static_cast<int64_t>(GetThumbTravel()) * index / maxTop);
  thumb_->SetAxis(position);
}

// The top index nearest to the thumb's place; a thumb pushed off its travel still names a
// window that exists.
void vokScrollBox::TrackThumb() {
  const int maxTop = GetMaxTopIndex();
  if (maxTop != 0) {
    // The reverse of PlaceThumb: 100 pixels over 6 steps are about 16.7 each, so a thumb at 150 on
    // a travel from 120 is 1.8 steps along and picks top index 2.
    const double pixelsPerItem = static_cast<double>(GetThumbTravel()) / maxTop;
    const int top = RoundHalfUp((thumb_->GetAxis() - thumb_->GetTravelStart()) / pixelsPerItem);
    top_ = top < 0 ? 0 : top > maxTop ? maxTop : top;
  }
  Refresh();
}

void vokScrollBox::PageToward(const vokEvent *event) {
  const int pointer = IsHorizontal() ? event->x : event->y;
  const int rows = GetVisibleRowCount();
  // A page is one row less than the window, so one item stays in view: four rows showing 0 to 3
  // move on to 3 to 6. A single row still moves by one.
  const int n = rows < 2 ? 1 : rows - 1;
  Scroll(pointer < thumb_->GetAxis(), n);
}

void vokScrollBox::ScrollIntoView(int index) {
  if (IsIndexVisible(index))
    return;
  // Moves just far enough: with top 2 and four rows, item 8 needs 8 - 5 = 3 steps and becomes the
  // last row, while item 0 needs 2 steps back and becomes the first.
  if (index > top_)
    Scroll(false, ClampToInt(static_cast<int64_t>(index) - (static_cast<int64_t>(top_) + GetVisibleRowCount() - 1)));
  else
    Scroll(true, ClampToInt(static_cast<int64_t>(top_) - index));
}

void vokScrollBox::SetSelection(int index, bool scrollIntoView) {
  if (index == selection_)
    return;
  selection_ = index;
  if (index < 0)
    return;
  if (!IsIndexVisible(index))
    PlaceThumb(index);
  if (scrollIntoView)
    ScrollIntoView(index);
  Refresh();
  NotifySelectionChanged();
}

void vokScrollBox::ClearSelection() {
  selection_ = -1;
  Refresh();
}

void vokScrollBox::NotifySelectionChanged() {
  if (plane_)
    plane_->ListSelectionChanged(id_);
}

void vokScrollBox::Refresh() {
  // The base class reports no rows, so a box that doesn't override the count stops here with its
  // arrows and thumb untouched.
  const int rows = GetVisibleRowCount();
  if (rows <= 0)
    return;
  const int count = GetItemCount();
  const bool scrolls = count > rows;
  // Only a change of state: a held arrow that repeats keeps its pressed look.
  for (vokScrollButton *arrow : {forward_, back_})
    if (arrow->IsEnabled() != scrolls)
      arrow->SetEnabled(scrolls);
  ShowThumb(scrolls);
  for (int row = 0; row < rows; ++row) {
    // Rows beyond the last item are cleared, so a list that shrank leaves no old text: two items
    // in four rows clear rows 2 and 3.
    const int64_t item = static_cast<int64_t>(top_) + row;
    if (item >= 0 && item < count)
      UpdateRow(static_cast<int>(item), row);
    else
      ClearRow(row);
  }
}
