/*
 * Turns mouse and key events into the button's four states and reports clicks to the plane by id.
 * A press sets a held flag, registers with the plane as dragging and may start the repeat script;
 * the release undoes all three and clicks if the pointer is still on the button. ChangeState tells
 * the shell and then calls SetState, while SetState alone is silent; both end in UpdateCels, which
 * picks cel and label font. The label is a separate view, so position, priority, alpha and
 * visibility are passed on to it.
 */
#include "voklib/vokbutton.h"
#include "platform/VWindow.h"
#include "platform/sysfuncs.h"
#include "voklib/vokbuttonrepeatscript.h"
#include "voklib/vokevent.h"
#include "voklib/vokownedpart.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

#include <cctype>

namespace {
// Keeps the low 8 bits, so tolower gets a value it is defined for; 0x141 is cut to 0x41 and
// becomes 'a'.
char Lower(int c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Label font slot per state: normal, pressed, disabled, highlighted.
constexpr int kFontSlotOfState[4] = {0, 3, 2, 1};
constexpr int kKeyClickMilliseconds = 100;
} // namespace

// A virtual call made here runs vokButton's own UpdateCels, so a derived class has to call its
// version itself.
vokButton::vokButton() { SetDefaultCels(); }

vokButton::~vokButton() { delete label_; }

bool vokButton::WantsEvent(vokEvent *event) { return enabled_ && vokFeature::WantsEvent(event); }

// The hook runs first, so GetState still gives the old state inside it; it also runs when the
// state does not change.
void vokButton::ChangeState(int state) {
  if (gShell)
    gShell->OnButtonState(this, state);
  SetState(state);
}

void vokButton::Press(bool right) {
  (right ? rightPressed_ : pressed_) = true;
  if (plane_)
    plane_->SetDragging(this);
  ChangeState(kPressed);
  // A first delay of -1 means no auto-repeat.
  if (firstDelay_ != -1)
    SetScript(new vokButtonRepeatScript(right));
}

void vokButton::OnLeftDown(vokEvent *event) {
  // A refused second press of a double click stays unclaimed and leaves the button unpressed.
  if ((event->modifiers & kModDoubleClick) && !acceptsDoubleClicks_)
    return;
  event->claimed = true;
  Press(false);
}

void vokButton::OnRightDown(vokEvent *event) {
  if (!rightClicks_)
    return;
  event->claimed = true;
  Press(true);
}

// The drag, the repeat and both held flags are cleared before the click, so the plane's handler
// finds the button at rest. A release off the button cancels without a click.
void vokButton::Release(vokEvent *event, bool right) {
  if (plane_)
    plane_->SetDragging(nullptr);
  EndRepeat();
  event->claimed = true;
  pressed_ = rightPressed_ = false;
  if (!OnMe(event)) {
    ChangeState(kNormal);
    return;
  }
  // Here the state changes before the hook, the reverse of ChangeState.
  SetState(kHighlighted);
  if (gShell)
    gShell->OnButtonState(this, kHighlighted);
  right ? DoRightClick() : DoClick();
}

void vokButton::OnLeftUp(vokEvent *event) { Release(event, false); }

void vokButton::OnRightUp(vokEvent *event) {
  if (rightClicks_)
    Release(event, true);
}

void vokButton::OnMouseMove(vokEvent *event) {
  // While held, the button claims each move wherever the pointer is. Leaving ends the repeat;
  // coming back shows the pressed look but does not start it again.
  if (pressed_ || (rightClicks_ && rightPressed_)) {
    event->claimed = true;
    if (OnMe(event)) {
      ChangeState(kPressed);
    } else {
      ChangeState(kNormal);
      EndRepeat();
    }
    return;
  }
  // The first button under the pointer claims the move, so an overlapped one that gets it later
  // falls back to normal.
  if (OnMe(event) && !event->claimed) {
    ChangeState(kHighlighted);
    event->claimed = true;
  } else {
    ChangeState(kNormal);
  }
}

bool vokButton::AcceptsKey(vokEvent *event) {
  if (event->claimed)
    return false;
  const char key = Lower(event->key);
  // Unset keys are 0, so a key of 0 must be refused or it would match them.
  return key != 0 && (key == key1_ || key == key2_ || key == key3_);
}

// Expects a key that AcceptsKey has passed: whatever is not one of the two primary keys counts as
// a right click, even with rightClicks_ off.
void vokButton::OnKey(vokEvent *event) {
  const char key = Lower(event->key);
  const bool primary = key == key1_ || key == key2_;
  ChangeState(kPressed);
  if (plane_ && plane_->GetWindow())
    plane_->GetWindow()->RedrawAll(); // the pressed look reaches the screen before the pause
  SleepMilliseconds(kKeyClickMilliseconds);
  ChangeState(kNormal);
  event->claimed = true;
  primary ? DoClick() : DoRightClick();
}

void vokButton::SetPosition(int x, int y) {
  // The view moves first because PositionLabel reads x_ and y_.
  vokView::SetPosition(x, y);
  if (label_)
    PositionLabel();
}

void vokButton::SetPriority(int priority) {
  vokFeature::SetPriority(priority);
  if (label_)
    label_->SetPriority(priority + 1);
}

// Removes whatever script the button has, not just a repeat script.
void vokButton::EndRepeat() { SetScript(nullptr); }

void vokButton::Hide() {
  // Dropping the press here keeps the button from coming back held at the next Show; a disabled
  // one keeps its disabled state.
  pressed_ = rightPressed_ = false;
  EndRepeat();
  if (enabled_)
    SetState(kNormal);
  vokView::Hide();
  if (label_)
    label_->Hide();
}

void vokButton::Show() {
  vokView::Show();
  if (label_) {
    PositionLabel();
    label_->Show();
  }
}

void vokButton::DoClick() {
  if (plane_)
    plane_->ButtonPressed(id_);
}

void vokButton::DoRightClick() {
  if (plane_)
    plane_->ButtonRightPressed(id_);
}

void vokButton::SetView(int view) {
  vokView::SetView(view);
  if (label_)
    PositionLabel();
}

void vokButton::Enable() {
  // Enabling an already enabled button leaves a press in progress flagged.
  if (!enabled_)
    pressed_ = rightPressed_ = false;
  enabled_ = true;
  // The plane's mouse position picks the look at once, without waiting for a move.
  const bool under = plane_ && Contains(plane_->GetMouseX(), plane_->GetMouseY());
  SetState(under ? kHighlighted : kNormal);
}

void vokButton::Disable() {
  enabled_ = false;
  pressed_ = rightPressed_ = false;
  EndRepeat();
  SetState(kDisabled);
}

void vokButton::SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }

void vokButton::SetState(int state) {
  // An unchanged state does not redraw, so code that changes the cels must call UpdateCels itself,
  // as SetCels does.
  if (state == state_)
    return;
  state_ = state;
  UpdateCels();
}

void vokButton::UpdateCels() {
  // The range check guards both four-element tables. State 3, for example, shows cels_[3] with
  // font slot 1.
  if (celsFrozen_ || state_ < kNormal || state_ > kHighlighted)
    return;
  SetCel(cels_[state_]);
  SetLabelFont(labelFonts_[kFontSlotOfState[state_]]);
}

void vokButton::SetCels(int normal, int pressed, int disabled, int highlighted) {
  cels_[kNormal] = normal;
  cels_[kPressed] = pressed;
  cels_[kDisabled] = disabled;
  cels_[kHighlighted] = highlighted;
  UpdateCels();
}

void vokButton::SetHotkey(char c) { key1_ = Lower(c); }
void vokButton::SetHotkey2(char c) { key2_ = Lower(c); }

void vokButton::SetRepeatDelays(int first, int repeat) {
  firstDelay_ = first;
  repeatDelay_ = repeat;
}

void vokButton::SetAlpha(uint8_t alpha) {
  vokView::SetAlpha(alpha);
  if (label_)
    label_->SetAlpha(alpha);
}

void vokButton::SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                         int marginX, int marginY) {
  // A font of -1 falls back: disabled to normal, pressed to normal, highlighted to pressed. Fonts
  // 5, 7, -1, -1 fill the slots with 5, 7, 5, 7.
  const int pressed = pressedFont == -1 ? normalFont : pressedFont;
  labelFonts_[0] = normalFont;
  labelFonts_[3] = pressed;
  labelFonts_[2] = disabledFont == -1 ? normalFont : disabledFont;
  labelFonts_[1] = highlightedFont == -1 ? pressed : highlightedFont;
  delete label_;
  // The label sits in the plane's cast above its button, so a plane tearing down a button
  // left in its cast deletes the label first.
  label_ = new vokOwnedPart<vokText>(&label_);
  label_->SetPlane(plane_);
  GetOpaqueRect(opaque_);
  label_->Init(text, normalFont, opaque_.right - opaque_.left + 1, opaque_.bottom - opaque_.top + 1,
               x_ + GetCelXOffset() + opaque_.left, y_ + GetCelYOffset() + opaque_.top, priority_ + 1,
               static_cast<uint32_t>(labelAlignment_), -1);
  label_->SetLeftTopMargins(marginX, marginY);
  PositionLabel();
  if (IsShown())
    label_->Show();
}

void vokButton::PositionLabel() {
  if (!label_)
    return;
  // The rectangle's edges are inclusive, hence the + 1: left 2 and right 11 make a width of 10.
  GetOpaqueRect(opaque_);
  label_->SetWidth(opaque_.right - opaque_.left + 1);
  label_->SetHeight(opaque_.bottom - opaque_.top + 1);
  label_->SetPosition(x_ + GetCelXOffset() + opaque_.left, y_ + GetCelYOffset() + opaque_.top);
}

void vokButton::SetLabelText(const char *text) {
  if (label_)
    label_->SetText(text);
}

void vokButton::SetLabelTextToFit(const char *text) {
  if (label_)
    label_->SetTextToFit(text);
}

const char *vokButton::GetLabelText() const { return label_ ? label_->GetText() : ""; }
int vokButton::GetLabelFont() const { return label_ ? label_->GetFont() : -1; }

void vokButton::SetLabelFont(int font) {
  if (label_)
    label_->SetFont(font, -1, kDefaultTextColor);
}

// The shift lasts until the next PositionLabel, which a move, a new view or Show brings about.
void vokButton::MoveLabel(int dx, int dy) {
  if (label_)
    label_->SetPosition(label_->GetLeft() + dx, label_->GetTop() + dy);
}

// Changes the font but not the state; the next UpdateCels puts the state's font back.
void vokButton::ShowLabelPressed(bool pressed) { SetLabelFont(pressed ? labelFonts_[3] : labelFonts_[0]); }

// Reaches the present label only; a later SetLabel starts again from labelAlignment_.
void vokButton::SetLabelAlignment(uint32_t flags) {
  if (label_)
    label_->SetAlignment(flags);
}

void vokButton::SetLabelMargins(int x, int y) {
  if (label_)
    label_->SetLeftTopMargins(x, y);
}

void vokButton::SetLabelLineHeight(int height) {
  if (label_)
    label_->SetLineHeight(height);
}
