#include "voklib/vokeditbox.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"
#include "voklib/vokownedpart.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
constexpr int kStartPriority = 1000;
constexpr int kLongestString = vokEditBox::kWorkingCopySize - 1;
// The sampler's box works on a copy of 256 bytes.
constexpr int kSamplerLongestString = 254;
constexpr int kFrameMarginX = 5, kFrameMarginY = 3;

int LengthOf(const char *text) { return static_cast<int>(std::strlen(text)); }
} // namespace

vokEditBox::vokEditBox() { SetPriority(kStartPriority); }

vokEditBox::~vokEditBox() {
  ReleaseFocus();
  delete caretProp_;
  delete background_;
  delete frame_;
}

void vokEditBox::Init(int view, int x, int y, int font, const char *text, int width, int height, int dx, int dy,
                      int priority, uint32_t alignment, int id) {
  vokText::Init(text, font, width, height, x + dx, y + dy, priority + 1, alignment, id);
  if (view != 0) {
    if (!background_)
      background_ = new vokOwnedPart<vokView>(&background_);
    background_->SetPlane(plane_);
    background_->Init(view, x, y, priority, -1);
    return;
  }
  if (!frame_)
    frame_ = new vokOwnedPart<vokRect>(&frame_);
  frame_->SetPlane(plane_);
  // Around the text wherever the box stands, so the frame meets the text it surrounds.
  frame_->Init(width + 2 * kFrameMarginX, height + 2 * kFrameMarginY, x + dx - kFrameMarginX, y + dy - kFrameMarginY,
               priority, -1);
  // A new rect keeps black as its colour with the frame off; another colour first turns it on.
  frame_->SetFrameColor(255, 255, 255);
  frame_->SetFrameColor(0, 0, 0);
  frame_->SetFillColor(0, 0, 0);
}

void vokEditBox::SetMaxLength(int length) { m_iMaxLength = std::min(length, static_cast<int>(kWorkingCopySize)); }

bool vokEditBox::SetMaxPixelWidth(int width) {
  maxPixelWidth_ = width;
  return true;
}

void vokEditBox::Enable() {
  if (enabled_)
    return;
  enabled_ = true;
  Show();
}

void vokEditBox::Disable() {
  if (!enabled_)
    return;
  enabled_ = false;
  Invalidate();
  Show();
}

bool vokEditBox::WantsEvent(vokEvent *event) { return enabled_ && vokText::WantsEvent(event); }

// Typed keys with the control bit are shortcuts, not text. The navigation keys carry that
// bit too (their codes are small), so their own bit lets them through; code 22 is
// Backspace however it comes.
bool vokEditBox::AcceptsKey(vokEvent *event) {
  return event->key == kKeyBackspace || (event->modifiers & kModNavigation) || !(event->modifiers & kModCtrl);
}

void vokEditBox::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
  SetCaretFromPoint(event->x - left_, event->y - top_);
  Invalidate();
}

void vokEditBox::OnRightDown(vokEvent *event) { OnLeftDown(event); }

void vokEditBox::OnKey(vokEvent *event) {
  const int caret = ClampedCaret(), length = LengthOf(GetText());
  switch (event->key) {
  case kKeyUp:
  case kKeyDown:
    break;
  case kKeyLeft:
    PlaceCaret(std::max(caret - 1, 0));
    break;
  case kKeyRight:
    PlaceCaret(std::min(caret + 1, length));
    break;
  case kKeyHome:
    PlaceCaret(0);
    break;
  case kKeyEnd:
    PlaceCaret(length);
    break;
  case kKeyBackspace:
  case kKeyDelete:
    if (event->key == kKeyBackspace && caret > 0) {
      SetCaretIndex(caret - 1);
      Erase(caret - 1);
    } else if (event->key == kKeyDelete && caret < length) {
      SetCaretIndex(caret);
      Erase(caret);
    }
    break;
  default:
    // Enter and Escape belong to the dialog; the page keys and other control codes are
    // no text and are left for the features below.
    if (event->key < ' ')
      return;
    Insert(event->key);
    break;
  }
  event->claimed = true;
}

void vokEditBox::PlaceCaret(int index) {
  SetCaretIndex(index);
  Invalidate();
}

// The string may be longer than any the box makes itself (the program can set one), so
// the working copy takes its whole length.
void vokEditBox::Erase(int index) {
  std::string copy = GetText();
  copy.erase(static_cast<size_t>(index), 1);
  SetText(copy.c_str());
}

void vokEditBox::Insert(uint8_t c) {
  const bool sampler = gFramework.sampleEdition;
  if (sampler)
    VOK_ASSERT_AS(m_iMaxLength > 0, "maxLength > 0");
  else
    VOK_ASSERT_AS(m_iMaxLength > 0, "m_iMaxLength > 0");
  const int length = LengthOf(GetText());
  if (length >= (sampler ? kSamplerLongestString : kLongestString) || length >= m_iMaxLength)
    return;
  if (!sampler && maxPixelWidth_ != 0 && GetSingleLineWidth() + GetCharWidth(c, -1) > maxPixelWidth_)
    return;
  const int caret = ClampedCaret();
  std::string copy = GetText();
  copy.insert(copy.begin() + caret, static_cast<char>(c));
  SetCaretIndex(caret + 1);
  SetText(copy.c_str());
}

// The program may have set a shorter string since the caret was placed.
int vokEditBox::ClampedCaret() const { return std::clamp(GetCaretIndex(), 0, LengthOf(GetText())); }

void vokEditBox::Attach() {
  vokText::Attach();
  if (caretProp_)
    return;
  caretProp_ = new vokOwnedPart<vokProp>(&caretProp_);
  caretProp_->SetPlane(plane_);
  caretProp_->Attach();
  caretProp_->Show();
}

// The background and the frame keep their place around the text.
void vokEditBox::SetPosition(int x, int y) {
  const int dx = x - left_, dy = y - top_;
  vokRect::SetPosition(x, y);
  if (background_)
    background_->SetPosition(background_->GetX() + dx, background_->GetY() + dy);
  if (frame_)
    frame_->SetPosition(frame_->GetLeft() + dx, frame_->GetTop() + dy);
}

void vokEditBox::ShowParts(bool shown) {
  shown ? vokRect::Show() : vokRect::Hide();
  for (vokFeature *part : {static_cast<vokFeature *>(background_), static_cast<vokFeature *>(frame_)})
    if (part)
      part->SetVisible(shown);
}

void vokEditBox::Show() {
  ShowParts(true);
  if (!caretProp_)
    return;
  if (!enabled_) {
    ReleaseFocus();
    DisableCaret();
    caretProp_->SetScript(nullptr);
    return;
  }
  if (plane_)
    plane_->SetFocusFeature(this);
  if (!caretProp_->GetScript())
    caretProp_->SetScript(new CaretScript(this));
  EnableCaret();
}

void vokEditBox::Hide() {
  ShowParts(false);
  if (!caretProp_)
    return;
  ReleaseFocus();
  caretProp_->SetScript(nullptr);
  DisableCaret();
}

// Only the box that holds the focus gives it up; another box keeps its caret.
void vokEditBox::ReleaseFocus() {
  if (plane_ && plane_->GetFocusFeature() == this)
    plane_->SetFocusFeature(nullptr);
}

void vokEditBox::SetText(const char *text) {
  vokText::SetText(text);
  if (plane_)
    plane_->EditTextChanged(id_);
}
