/*
 * Lays out arrows, track and thumb along one axis and converts between the thumb's pixel place and
 * position, which runs from 0 to total - visible. Along, Length and Thickness hide the
 * orientation, so one set of formulas serves both directions. Arrow and track presses go through
 * SetPosition, which moves the thumb to match; a drag moves the thumb first and derives the
 * position from it. Either way ScrollPositionChanged fires only when the value differs. Arrows and
 * thumb have to be assigned before AddParts.
 */
#include "ZANAPI/GUI/Scrollbar.h"
#include "ZANAPI/GUI/WindowEvents.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const int kShortestThumb = 10;
}

Scrollbar::~Scrollbar() {
  backArrow = forwardArrow = track = nullptr;
  thumb = nullptr;
}

void Scrollbar::AddParts() {
  if (!track)
    track = new Button;
  for (Button *arrow : {backArrow.Get(), forwardArrow.Get(), track.Get()})
    if (arrow)
      arrow->SetButtonFlag(Button::AutoRepeat, true);
  track->SetId(Track);
  if (backArrow)
    backArrow->SetId(BackArrow);
  if (forwardArrow)
    forwardArrow->SetId(ForwardArrow);
  if (thumb)
    thumb->SetId(Thumb);
  for (Component *part : {static_cast<Component *>(track.Get()), thumb.Get(), static_cast<Component *>(backArrow.Get()),
                          static_cast<Component *>(forwardArrow.Get())})
    if (part)
      AddChild(part);
}

void Scrollbar::SetBarEnabled(bool enabled) {
  if (enabled == IsEnabled())
    return;
  SetEnabled(enabled);
  for (Button *arrow : {backArrow.Get(), forwardArrow.Get()})
    if (arrow)
      arrow->SetEnabled(enabled);
  // When all the content fits, LayoutThumb has hidden the thumb, and enabling the bar must not
  // bring it back.
  if (thumb && total > visible)
    thumb->SetVisible(enabled);
}

// Places c along the bar, keeping its cross position.
void Scrollbar::Place(Component &c, int start, int thickness, int length) {
  if (vertical_)
    c.SetPosSize(c.GetX(), start, thickness, length);
  else
    c.SetPosSize(start, c.GetY(), length, thickness);
}

void Scrollbar::SizeChanged() {
  Container::SizeChanged();
  int thickness = vertical_ ? GetWidth() : GetHeight(), length = vertical_ ? GetHeight() : GetWidth();
  for (Button *arrow : {backArrow.Get(), forwardArrow.Get()})
    if (arrow && Length(*arrow) == 0)
      arrow->SetSize(thickness, thickness);
  // The forward arrow is placed before the track, whose end is read from the arrow's new position.
  if (forwardArrow)
    Place(*forwardArrow, length - Length(*forwardArrow), Thickness(*forwardArrow), Length(*forwardArrow));
  int trackStart = backArrow ? Along(*backArrow) + Length(*backArrow) : 0;
  int trackEnd = forwardArrow ? Along(*forwardArrow) : length;
  if (track)
    Place(*track, trackStart, thickness, std::max(trackEnd - trackStart, 0));
  LayoutThumb(false);
}

// Dereferences track, so callers test it first. changed is only ever set here, so it must start
// out false; it is also set when the thumb ends exactly at the track's end.
int Scrollbar::ClampThumbStart(int start, int thumbLength, bool &changed) const {
  int trackStart = Along(*track), trackLength = Length(*track);
  if (start < trackStart)
    start = trackStart, changed = true;
  if (start + thumbLength >= trackStart + trackLength)
    start = trackStart + trackLength - thumbLength, changed = true;
  return start;
}

void Scrollbar::LayoutThumb(bool fromPosition) {
  if (!thumb || !track)
    return;
  // Leaving here also keeps total - visible above zero for the division below.
  if (visible >= total) {
    thumb->SetVisible(false);
    return;
  }
  thumb->SetVisible(IsEnabled());
  int trackLength = Length(*track);
  // With a track of 200, visible 100 and total 400 the thumb is 50 long, and position 150 of 300
  // puts it 75 past the track's start. The products are 64-bit because long content times the
  // track length can overflow an int.
  int thumbLength = proportionalThumb ? int(int64_t(visible) * trackLength / total) : Length(*thumb);
  thumbLength = std::max(thumbLength, kShortestThumb);
  int start = Along(*thumb);
  if (fromPosition)
    start = int(int64_t(trackLength - thumbLength) * position / (total - visible)) + Along(*track);
  bool changed = false;
  start = ClampThumbStart(start, thumbLength, changed);
  int thickness = Thickness(*thumb) ? Thickness(*thumb) : (vertical_ ? GetWidth() : GetHeight());
  if (changed || fromPosition)
    Place(*thumb, start, thickness, thumbLength);
  else if (vertical_)
    thumb->SetSize(thickness, thumbLength);
  else
    thumb->SetSize(thumbLength, thickness);
}

void Scrollbar::MouseDown(int x, int y, int button) {
  Container::MouseDown(x, y, button);
  // Remembers where in the thumb it was gripped, so that it does not jump to the pointer when the
  // drag begins.
  if (button == LeftButton && thumb && GetMouseChild() == thumb.Get())
    dragOffsetX_ = x - thumb->GetX(), dragOffsetY_ = y - thumb->GetY();
}

void Scrollbar::MouseDrag(int x, int y) {
  if (!thumb || !track || GetMouseChild() != thumb.Get()) {
    Container::MouseDrag(x, y);
    return;
  }
  int thumbLength = Length(*thumb), trackLength = Length(*track), trackStart = Along(*track);
  bool changed = false;
  int start = ClampThumbStart(vertical_ ? y - dragOffsetY_ : x - dragOffsetX_, thumbLength, changed);
  // A thumb as long as its track has no range to map onto: the position stays.
  int value = position;
  // Inverse of the formula in LayoutThumb: 75 along a track of 200 with a thumb of 50 gives 300 *
  // 75 / 150 = 150.
  if (trackLength > thumbLength)
    value = int(int64_t(total - visible) * (start - trackStart) / (trackLength - thumbLength));
  // The thumb follows the pointer even when the rounded position stays the same.
  if (start != Along(*thumb)) {
    Place(*thumb, start, Thickness(*thumb), thumbLength);
    track->Invalidate();
  }
  if (value != position) {
    position = value;
    FireEvent(ComponentEvent::ScrollPositionChanged);
  }
}

bool Scrollbar::SetPosition(int value) {
  // The lower limit is applied last, so a total smaller than visible gives 0 and not a negative
  // position.
  value = std::max(std::min(value, total - visible), 0);
  if (value == position)
    return false;
  position = value;
  LayoutThumb(true);
  if (track)
    track->Invalidate();
  FireEvent(ComponentEvent::ScrollPositionChanged);
  return true;
}

void Scrollbar::HandleComponentEvent(ComponentEvent *event) {
  Component *source = event->GetSource();
  // The test of source matters when an arrow is missing: its null pointer would otherwise match an
  // event without a source.
  if (source == backArrow.Get() && source) {
    SetPosition(position - backStep);
  } else if (source == forwardArrow.Get() && source) {
    SetPosition(position + forwardStep);
  } else if (source == track.Get() && source) {
    int x, y;
    GetWindowMousePos(x, y);
    // With the thumb from 40 to 90, a press at 30 pages back and one at 120 pages on. At 60
    // neither test holds, so a held track stops paging once the thumb is under the pointer.
    int along = vertical_ ? y : x;
    if (thumb && along < Along(*thumb))
      SetPosition(position - pageStep);
    else if (thumb && along >= Along(*thumb) + Length(*thumb))
      SetPosition(position + pageStep);
  } else {
    Component::HandleComponentEvent(event);
  }
}
} // namespace ZANAPI
