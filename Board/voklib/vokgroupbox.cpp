/*
 * Builds the frame from two outlines and a title text and keeps these parts in step with the box.
 * Attach does the layout: it creates any part that is missing, then places, colours and stacks the
 * parts from the box's stored fields. The position, size and fill setters store their value and
 * run Attach again, while the colour, title text and box priority setters store theirs and update
 * the existing parts directly. ForgetPart clears the box's pointer to an outline that is being
 * destroyed.
 */
#include "voklib/vokgroupbox.h"
#include "voklib/vokgroupboxoutline.h"
#include "voklib/vokownedpart.h"
#include "voklib/voktext.h"

#include <algorithm>

namespace {
// Pack(0x10, 0x20, 0x30) gives 0x302010.
uint32_t Pack(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16;
}
} // namespace

// Deleting an outline calls back into ForgetPart, so the box's fields must still be alive here.
vokGroupBox::~vokGroupBox() {
  delete titleText_;
  delete firstOutline_;
  delete secondOutline_;
}

// Runs from the outline's destructor. Clearing the pointer prevents a second delete, and the next
// Attach creates a new outline.
void vokGroupBox::ForgetPart(const vokGroupBoxOutline *outline) {
  if (firstOutline_ == outline)
    firstOutline_ = nullptr;
  if (secondOutline_ == outline)
    secondOutline_ = nullptr;
}

void vokGroupBox::Init(const char *title, int font, int width, int height, int x, int y, int priority,
                       uint8_t firstRed, uint8_t firstGreen, uint8_t firstBlue, uint8_t secondRed,
                       uint8_t secondGreen, uint8_t secondBlue, bool filled, int id) {
  // This first call runs Attach, which creates the parts, so the font and title below reach a live
  // text. The font goes before the title because SetTitle measures the string.
  SetFilled(filled);
  SetTitleFont(font);
  SetTitle(title);
  SetSize(width, height);
  SetPosition(x, y);
  SetID(id);
  Attach();
  SetPriority(priority);
  SetFirstOutlineColor(firstRed, firstGreen, firstBlue);
  SetSecondOutlineColor(secondRed, secondGreen, secondBlue);
}

void vokGroupBox::Attach() {
  vokFeature::Attach();
  // Attach runs on every move, resize or fill change, so existing parts are reused.
  if (!firstOutline_)
    firstOutline_ = new vokGroupBoxOutline(this);
  if (!secondOutline_)
    secondOutline_ = new vokGroupBoxOutline(this);
  if (!titleText_)
    titleText_ = new vokOwnedPart<vokText>(&titleText_);
  firstOutline_->SetPlane(plane_);
  secondOutline_->SetPlane(plane_);
  titleText_->SetPlane(plane_);

  // The first outline's frame runs from the box's corner to (right - 2, bottom - 2), the
  // second's one pixel right and down of it.
  firstOutline_->SetSize(GetWidth() - 1, GetHeight() - 1);
  firstOutline_->SetPosition(left_, top_);
  firstOutline_->Attach();
  secondOutline_->SetSize(GetWidth() - 1, GetHeight() - 1);
  secondOutline_->SetPosition(left_ + 1, top_ + 1);
  secondOutline_->Attach();

  // The vertical position is provisional, since the title's height is not known until it has its
  // font and text.
  titleText_->SetPosition(left_ + 10, top_ - 5);
  if (titleFont_ != -1)
    titleText_->SetFont(titleFont_, -1, kDefaultTextColor);
  if (titleSet_) {
    titleText_->SetText(title_.c_str());
    SizeTitle();
  }
  // Centres the title on the second outline's top edge: with the box at top 50 that edge is at 51,
  // and a title 14 high starts at 44.
  titleText_->SetPosition(titleText_->GetLeft(), secondOutline_->GetTop() - titleText_->GetHeight() / 2);
  // An unfilled box shows what lies below it, also after it was filled before.
  titleText_->SetBackgroundColorPacked(filled_ ? background_ : 0);
  titleText_->SetAlignment(kAlignTop | kAlignCenter);
  titleText_->Attach();

  if (filled_) {
    SetBackgroundColorPacked(background_);
  } else {
    // Needed after a switch from filled to unfilled, because ColourOutline leaves the fill alone
    // when the box is unfilled.
    firstOutline_->SetFillColor(0, 0, 0);
    secondOutline_->SetFillColor(0, 0, 0);
  }
  // Passing the stored values back in colours outlines that were only just created.
  SetFirstOutlineColorPacked(firstColor_);
  SetSecondOutlineColorPacked(secondColor_);
  SetPriority(priority_);
  // A hidden box can be laid out again without this step showing it.
  if (!hidden_)
    Show();
}

// At most the box's width - 15, so a long title stays inside the frame.
void vokGroupBox::SizeTitle() {
  // In a box 100 wide, a text of 40 gets 48 and a text of 90 gets 85 instead of 98. Boxes narrower
  // than 15 give a width of 0.
  titleText_->SetWidth(std::max(0, std::min(titleText_->GetSingleLineWidth() + 8, GetWidth() - 15)));
  titleText_->SetHeight(titleText_->GetLineHeight() + 1);
}

// The base class takes the new corner first, because Attach places the parts from left_ and top_.
void vokGroupBox::SetPosition(int x, int y) {
  vokFeature::SetPosition(x, y);
  Attach();
}

void vokGroupBox::SetSize(int width, int height) {
  vokFeature::SetSize(width, height);
  Attach();
}

void vokGroupBox::SetFilled(bool filled) {
  filled_ = filled;
  Attach();
}

// Three neighbouring priorities are used: for 10, the second outline gets 10, the first 11 and the
// title 12.
void vokGroupBox::SetPriority(int priority) {
  vokFeature::SetPriority(priority);
  if (firstOutline_)
    firstOutline_->SetPriority(priority + 1);
  if (secondOutline_)
    secondOutline_->SetPriority(priority);
  if (titleText_)
    titleText_->SetPriority(priority + 2);
}

void vokGroupBox::Show() {
  vokFeature::Show();
  if (firstOutline_)
    firstOutline_->Show();
  if (secondOutline_)
    secondOutline_->Show();
  // A null or empty title stays hidden.
  if (titleText_ && HasTitle())
    titleText_->Show();
}

void vokGroupBox::Hide() {
  vokFeature::Hide();
  if (firstOutline_)
    firstOutline_->Hide();
  if (secondOutline_)
    secondOutline_->Hide();
  if (titleText_)
    titleText_->Hide();
}

// Dropping the title also clears and hides the title text, so no old caption or gap stays.
void vokGroupBox::SetTitle(const char *title) {
  // Null and "" both count as no title for display, but GetTitle returns null only for the first.
  titleSet_ = title != nullptr;
  title_ = title ? title : "";
  // Without a text part the title is only stored, and Attach applies it later.
  if (!titleText_)
    return;
  titleText_->SetText(title_.c_str());
  if (titleSet_)
    SizeTitle();
  if (!HasTitle())
    titleText_->Hide();
}

// Does not measure the title again; that happens in the next SetTitle with a non-null string, or
// in Attach.
void vokGroupBox::SetTitleFont(int font) {
  titleFont_ = font;
  if (titleText_)
    titleText_->SetFont(font, -1, kDefaultTextColor);
}

void vokGroupBox::SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  SetBackgroundColorPacked(Pack(red, green, blue));
}

void vokGroupBox::SetBackgroundColorPacked(uint32_t rgb) {
  // Kept even while the box is unfilled, so a later SetFilled(true) uses it.
  background_ = rgb;
  if (!filled_)
    return;
  if (secondOutline_)
    secondOutline_->SetFillColorPacked(rgb);
  if (titleText_)
    titleText_->SetBackgroundColorPacked(rgb);
}

void vokGroupBox::SetFirstOutlineColor(uint8_t red, uint8_t green, uint8_t blue) {
  SetFirstOutlineColorPacked(Pack(red, green, blue));
}

// A filled box fills only its second outline; 0 is no fill.
void vokGroupBox::ColourOutline(vokGroupBoxOutline *outline, uint32_t frame, uint32_t fill) {
  if (!outline)
    return;
  outline->SetFrameColorPacked(frame);
  if (filled_)
    outline->SetFillColorPacked(fill);
}

void vokGroupBox::SetFirstOutlineColorPacked(uint32_t rgb) {
  firstColor_ = rgb;
  ColourOutline(firstOutline_, rgb, 0);
}

void vokGroupBox::SetSecondOutlineColor(uint8_t red, uint8_t green, uint8_t blue) {
  SetSecondOutlineColorPacked(Pack(red, green, blue));
}

void vokGroupBox::SetSecondOutlineColorPacked(uint32_t rgb) {
  secondColor_ = rgb;
  ColourOutline(secondOutline_, rgb, background_);
}

// Lasts until the next SetPriority or Attach, which put the title back at the box's priority + 2.
void vokGroupBox::SetTitlePriority(int priority) {
  if (titleText_)
    titleText_->SetPriority(priority);
}

// Not stored: Attach sets the title's background again from the box's own fill.
void vokGroupBox::SetTitleBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (titleText_)
    titleText_->SetBackgroundColor(red, green, blue);
}

void vokGroupBox::SetTitleBackgroundColorPacked(uint32_t rgb) {
  if (titleText_)
    titleText_->SetBackgroundColorPacked(rgb);
}
