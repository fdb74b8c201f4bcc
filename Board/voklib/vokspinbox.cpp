/*
 * Builds a number field out of a background, two buttons and a text, and keeps them in step with
 * one value. A click runs from DoClick to Step, which checks the bound, and on to SetValue, which
 * stores the value, switches the buttons, rewrites the text and tells the plane. Parts can be gone
 * before the box, so their pointers are tested before use.
 */
#include "voklib/vokspinbox.h"
#include "voklib/vokownedpart.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/voktext.h"

#include <cstdint>
#include <cstdio>

// A plane tearing down its cast may delete a button before the box; the box must then
// not reach it again.
vokSpinBoxButton::~vokSpinBoxButton() {
  if (!owner_)
    return;
  if (owner_->increment_ == this)
    owner_->increment_ = nullptr;
  if (owner_->decrement_ == this)
    owner_->decrement_ = nullptr;
  owner_ = nullptr;
}

void vokSpinBoxButton::DoClick() {
  if (owner_)
    owner_->Step(decrement_);
}

vokSpinBox::vokSpinBox() : increment_(new vokSpinBoxButton(this, 0)), decrement_(new vokSpinBoxButton(this, 1)) {}

vokSpinBox::~vokSpinBox() {
  delete background_;
  // Each button's destructor reaches back through owner_ to null its pointer here, so the box's
  // members must still be alive.
  delete increment_;
  delete decrement_;
  delete text_;
}

void vokSpinBox::Init(int backgroundView, int x, int y, int priority, int decrementView, int decrementX,
                      int decrementY, int incrementView, int incrementX, int incrementY, const char *text, int font,
                      int disabledFont, int textWidth, int textHeight, int textX, int textY, int lowerBound,
                      int upperBound, int step, uint32_t alignment, int id) {
  vokFeature::Attach();
  SetID(id);
  // A second Init reuses the background and the text; the buttons exist since construction and are
  // skipped below if already deleted.
  if (!background_)
    background_ = new vokOwnedPart<vokProp>(&background_);
  background_->SetPlane(plane_);
  background_->Init(backgroundView, x, y, priority, -1);
  const struct {
    vokSpinBoxButton *button;
    int view, dx, dy;
  } buttons[] = {{decrement_, decrementView, decrementX, decrementY},
                 {increment_, incrementView, incrementX, incrementY}};
  for (const auto &b : buttons)
    if (b.button) {
      b.button->SetPlane(plane_);
      b.button->Init(b.view, x + b.dx, y + b.dy, priority + 1, -1);
    }
  if (!text_)
    text_ = new vokOwnedPart<vokText>(&text_);
  text_->SetPlane(plane_);
  text_->Init(text, font, textWidth, textHeight, x + textX, y + textY, priority + 1, alignment, -1);
  font_ = font;
  disabledFont_ = disabledFont;
  lowerBound_ = lowerBound;
  upperBound_ = upperBound;
  step_ = step;
  // Stored directly, not through SetValue: the text keeps the caller's string and the plane hears
  // nothing yet.
  value_ = lowerBound;
}

template <class Visit> void vokSpinBox::ForEachPart(Visit visit) {
  vokFeature *parts[] = {background_, increment_, decrement_, text_};
  for (vokFeature *part : parts)
    if (part)
      visit(part);
}

void vokSpinBox::Show() {
  vokFeature::Show();
  ForEachPart([](vokFeature *part) { part->Show(); });
}

void vokSpinBox::Hide() {
  vokFeature::Hide();
  ForEachPart([](vokFeature *part) { part->Hide(); });
}

void vokSpinBox::SetPriority(int priority) {
  vokFeature::SetPriority(priority);
  // Keeps the layering that Init sets up: the background at the box's priority, the other parts
  // one above.
  ForEachPart([&](vokFeature *part) { part->SetPriority(part == background_ ? priority : priority + 1); });
}

bool vokSpinBox::Contains(int x, int y) const { return background_ && background_->Contains(x, y); }

// Compared in 64 bits so that a step near the int range's ends cannot wrap past a bound.
void vokSpinBox::Step(int decrement) {
  // A step that would pass the bound is dropped, not shortened: with upper bound 10, step 4 and
  // value 8, the 12 is refused and 8 stays.
  const int64_t next = decrement == 1 ? int64_t{value_} - step_ : int64_t{value_} + step_;
  if (decrement == 1 ? lowerBound_ <= next : next <= upperBound_)
    SetValue(static_cast<int>(next));
}

// Stores the value as given; the bounds are only compared to switch off the button that has
// reached its end.
void vokSpinBox::SetValue(int value) {
  value_ = value;
  if (decrement_)
    decrement_->SetEnabled(value != lowerBound_);
  if (increment_)
    increment_->SetEnabled(value != upperBound_);
  if (!text_)
    return;
  // The longest int, -2147483648, needs 11 characters and the terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  text_->SetText(digits);
  if (plane_)
    plane_->SpinBoxChanged(id_);
}

void vokSpinBox::Enable() {
  // Enabling respects the bounds: at the upper bound the increment button stays off.
  if (increment_)
    increment_->SetEnabled(value_ != upperBound_);
  if (decrement_)
    decrement_->SetEnabled(value_ != lowerBound_);
  if (text_)
    text_->SetFont(font_, -1, kDefaultTextColor);
}

void vokSpinBox::Disable() {
  if (increment_)
    increment_->Disable();
  if (decrement_)
    decrement_->Disable();
  if (text_)
    text_->SetFont(disabledFont_, -1, kDefaultTextColor);
}
