// The plane's typed controls made, found and removed by id, and its drawing primitives.
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokline.h"
#include "voklib/vokplane.h"
#include "voklib/vokplaneadopt.h"
#include "voklib/vokrect.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokslider.h"
#include "voklib/voktab.h"
#include "voklib/voktabgroup.h"
#include "voklib/voktext.h"

namespace {
// The group of a radio button or tab: the given one or the first of the group id, joined
// to the plane's list when it is not in it yet.
template <class Group>
Group *GroupFor(Group *group, int groupId, int priority, vokControlKind kind, vokPlane *plane) {
  // A null group is looked up by id first. FindById returns the first member with that id, and the
  // cast turns a member of another class into null, which then counts as not found.
  if (!group)
    group = dynamic_cast<Group *>(plane->FindById(groupId, kind));
  // A group already on the list is returned as it is, so groupId and priority have no effect on
  // it. Adding it again would put it on the list twice. For example, if the first button of group
  // 10 arrives with priority 5 and the second with priority 6, the group keeps 5.
  if (group && plane->GetControls(kind).Contains(group))
    return group;
  // Two cases get here: no group at all, where Adopt makes one, and a caller's group that is not
  // on this plane yet, which is taken over. The second kind has its id overwritten with groupId.
  group = Adopt(group, kind, plane);
  group->SetID(groupId);
  // A group is given no Init here, so it is attached explicitly, after Adopt has set its plane.
  group->Attach();
  group->SetPriority(priority);
  return group;
}
} // namespace

vokText *vokPlane::AddText(vokText *text, int id, const char *string, int font, int width, int height, int x, int y,
                           int priority, uint32_t alignment, int lineHeight) {
  text = Adopt(text, kControlTexts, this);
  // A line height of -1 leaves the one the text already has. Any other value is in place before
  // Init is handed the string and its size.
  if (lineHeight != -1)
    text->SetLineHeight(lineHeight);
  text->Init(string, font, width, height, x, y, priority, alignment, id);
  text->Show();
  return text;
}

vokRect *vokPlane::AddRect(vokRect *rect, int id, int width, int height, int x, int y, int priority,
                           uint8_t frameRed, uint8_t frameGreen, uint8_t frameBlue, uint8_t fillRed,
                           uint8_t fillGreen, uint8_t fillBlue) {
  rect = Adopt(rect, kControlRects, this);
  rect->Init(width, height, x, y, priority, id);
  rect->SetFrameColor(frameRed, frameGreen, frameBlue);
  rect->SetFillColor(fillRed, fillGreen, fillBlue);
  rect->Show();
  return rect;
}

vokButton *vokPlane::AddButton(vokButton *button, int id, int view, int x, int y, int priority, const char *label,
                               int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                               char hotkey) {
  button = Adopt(button, kControlButtons, this);
  button->Init(view, x, y, priority, id);
  // A normal font of -1 means a button without a label: the label string and the other three fonts
  // are then ignored. The hotkey is set either way.
  if (normalFont != -1)
    button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
  button->SetHotkey(hotkey);
  button->Show();
  return button;
}

vokSlider *vokPlane::AddSlider(vokSlider *slider, int id, int rulerView, int x, int y, int priority, int thumbView,
                               int thumbCrossOffset, int travelStartOffset, int travelEndOffset, int orientation,
                               int minimum, int maximum) {
  slider = Adopt(slider, kControlSliders, this);
  // The id comes first in the Add methods but last in Init. Nearly all of these arguments are
  // plain ints, so the compiler won't notice two that are swapped.
  slider->Init(rulerView, x, y, priority, thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset,
               orientation, minimum, maximum, id);
  slider->Show();
  return slider;
}

vokLine *vokPlane::AddLine(vokLine *line, int id, int x1, int y1, int x2, int y2, int priority, uint8_t red,
                           uint8_t green, uint8_t blue, uint8_t alpha, int mode) {
  line = Adopt(line, kControlLines, this);
  line->Init(x1, y1, x2, y2, priority, id);
  line->SetColor(red, green, blue);
  line->SetAlpha(alpha);
  line->SetMode(mode);
  line->Show();
  return line;
}

// Walks one kind's list from the front, so the earliest added wins: with ids 5, 7, 7 a search for
// 7 gives the second member. The same id under another kind is not seen. Here -1 is an ordinary
// id, unlike in RemoveControl. The static cast relies on every member of these lists being a
// vokFeature.
vokFeature *vokPlane::FindById(int id, vokControlKind kind) const {
  const vokList &list = controls_[kind];
  for (int i = 0; i < list.Size(); ++i)
    if (auto *f = static_cast<vokFeature *>(list.At(i)); f->GetID() == id)
      return f;
  return nullptr;
}

// The getters return null both for an unknown id and for a member of another class, because
// dynamic_cast passes null through.
vokButton *vokPlane::GetButton(int id) const { return dynamic_cast<vokButton *>(FindById(id, kControlButtons)); }
vokText *vokPlane::GetText(int id) const { return dynamic_cast<vokText *>(FindById(id, kControlTexts)); }
vokRect *vokPlane::GetRect(int id) const { return dynamic_cast<vokRect *>(FindById(id, kControlRects)); }
vokSlider *vokPlane::GetSlider(int id) const { return dynamic_cast<vokSlider *>(FindById(id, kControlSliders)); }
vokLine *vokPlane::GetLine(int id) const { return dynamic_cast<vokLine *>(FindById(id, kControlLines)); }

void vokPlane::SetText(int id, const char *string) {
  if (vokText *text = GetText(id))
    text->SetText(string);
}

// Deletes at most one control, and does nothing when none matches. Pointers to the removed control
// held elsewhere are dangling afterwards.
void vokPlane::RemoveControl(vokFeature *object, int id, vokControlKind kind) {
  vokList &list = controls_[kind];
  for (int i = 0; i < list.Size(); ++i) {
    auto *f = static_cast<vokFeature *>(list.At(i));
    // Either match is enough, and list order decides between them. With A (id 4) before B (id 9),
    // passing B and 4 removes A. Pass -1 as the id to remove exactly the given object, or a null
    // object to go by id alone.
    if (f != object && (id == -1 || f->GetID() != id))
      continue;
    // The control leaves the list before it is deleted, so no look-up can meet a dead pointer.
    // Hide and Invalidate need the object alive and so precede the delete. The loop ends here, so
    // the index is not used on the shortened list.
    list.Remove(f);
    f->Hide();
    f->Invalidate();
    delete f;
    return;
  }
}

void vokPlane::RemoveText(vokText *text, int id) { RemoveControl(text, id, kControlTexts); }
void vokPlane::RemoveRect(vokRect *rect, int id) { RemoveControl(rect, id, kControlRects); }
void vokPlane::RemoveLine(vokLine *line, int id) { RemoveControl(line, id, kControlLines); }

vokCheckBox *vokPlane::AddCheckBox(vokCheckBox *box, int id, int view, int x, int y, int priority, const char *label,
                                   int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                                   int labelX, int labelY) {
  box = Adopt(box, kControlCheckBoxes, this);
  box->Init(view, x, y, priority, id);
  box->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, labelX, labelY);
  box->Show();
  return box;
}

// The button goes into its group, not onto the plane's list, which holds only groups. A button is
// therefore found through GetRadioButton with both ids, and the caller gets the group back.
vokRadioButtonGroup *vokPlane::AddRadioButton(vokRadioButton *button, vokRadioButtonGroup *group, int id,
                                              int groupId, int view, int x, int y, int priority, const char *label,
                                              int normalFont, int pressedFont, int disabledFont,
                                              int highlightedFont, int labelX, int labelY) {
  group = GroupFor(group, groupId, priority, kControlRadioButtons, this);
  if (!button)
    button = new vokRadioButton;
  // Joining the group comes before Init, the same order Adopt keeps for controls placed directly
  // on the plane.
  group->Add(button);
  button->Init(view, x, y, priority, id);
  button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, labelX, labelY);
  button->Show();
  return group;
}

// Works like AddRadioButton, but on the tab list, so a tab group and a radio button group may
// share an id without being confused.
vokTabGroup *vokPlane::AddTab(vokTab *tab, vokTabGroup *group, int id, int groupId, int view, int x, int y,
                              int priority, const char *label, int normalFont, int pressedFont, int disabledFont,
                              int highlightedFont) {
  group = GroupFor(group, groupId, priority, kControlTabs, this);
  if (!tab)
    tab = new vokTab;
  group->Add(tab);
  tab->Init(view, x, y, priority, id);
  tab->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont);
  tab->Show();
  return group;
}

vokGroupBox *vokPlane::AddGroupBox(vokGroupBox *box, int id, const char *title, int font, int width, int height,
                                   int x, int y, int priority, uint8_t firstRed, uint8_t firstGreen,
                                   uint8_t firstBlue, uint8_t secondRed, uint8_t secondGreen, uint8_t secondBlue,
                                   bool filled) {
  box = Adopt(box, kControlGroupBoxes, this);
  box->Init(title, font, width, height, x, y, priority, firstRed, firstGreen, firstBlue, secondRed, secondGreen,
            secondBlue, filled, id);
  box->Show();
  return box;
}

vokCheckBox *vokPlane::GetCheckBox(int id) const {
  return dynamic_cast<vokCheckBox *>(FindById(id, kControlCheckBoxes));
}
vokRadioButtonGroup *vokPlane::GetRadioButtonGroup(int id) const {
  return dynamic_cast<vokRadioButtonGroup *>(FindById(id, kControlRadioButtons));
}
vokTabGroup *vokPlane::GetTabGroup(int id) const { return dynamic_cast<vokTabGroup *>(FindById(id, kControlTabs)); }
vokGroupBox *vokPlane::GetGroupBox(int id) const {
  return dynamic_cast<vokGroupBox *>(FindById(id, kControlGroupBoxes));
}

// Looks up the group first, then the button inside it, so button 1 of group 10 and button 1 of
// group 20 stay distinct. Only the first group with that id is searched.
vokRadioButton *vokPlane::GetRadioButton(int id, int groupId) const {
  const vokRadioButtonGroup *group = GetRadioButtonGroup(groupId);
  return group ? group->GetById(id) : nullptr;
}

vokTab *vokPlane::GetTab(int id, int groupId) const {
  const vokTabGroup *group = GetTabGroup(groupId);
  return group ? group->GetTabById(id) : nullptr;
}

void vokPlane::RemoveCheckBox(vokCheckBox *box, int id) { RemoveControl(box, id, kControlCheckBoxes); }
// The id is that of the group, not of one of its buttons.
void vokPlane::RemoveRadioButtonGroup(vokRadioButtonGroup *group, int id) {
  RemoveControl(group, id, kControlRadioButtons);
}
void vokPlane::RemoveGroupBox(vokGroupBox *box, int id) { RemoveControl(box, id, kControlGroupBoxes); }

namespace {
// Null when the plane has no window or the window gives no frame buffer. The drawing methods then
// do nothing.
FrameBuffer *FrameBufferOf(const vokPlane *plane) {
  return plane->GetWindow() ? plane->GetWindow()->GetFrameBuffer() : nullptr;
}
} // namespace

// Adds the plane's origin to reach window coordinates: on a plane at left 100, top 40, pixel (5,
// 6) lands on (105, 46). Nothing is clipped to the plane's rectangle here.
void vokPlane::SetPixel(int x, int y, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->SetPixel(x + left_, y + top_, color, mode);
}

void vokPlane::DrawHorizontalLine(int x1, int x2, int y, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->DrawHorizontalLine(x1 + left_, x2 + left_, y + top_, color, mode);
}

void vokPlane::DrawVerticalLine(int x, int y1, int y2, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->DrawVerticalLine(x + left_, y1 + top_, y2 + top_, color, mode);
}

void vokPlane::DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->DrawLine(x1 + left_, y1 + top_, x2 + left_, y2 + top_, color, mode);
}

// Since both ends are drawn, a plane 10 wide and 10 high is covered by 0, 0, 9, 9. The names with
// a trailing underscore are the plane's origin, the others the arguments.
void vokPlane::FillRect(int left, int top, int right, int bottom, uint32_t color, int mode) {
  if (FrameBuffer *fb = FrameBufferOf(this))
    fb->FillRect(left + left_, top + top_, right + left_, bottom + top_, color, mode);
}
