// Check-box and radio groups of a screen, with their titled frames, and text objects.
#include "discstart/DiscstartRoom.h"
#include "discstart/autorun.h"
#include "platform/hostcalls.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <string>

namespace {
const int kCheckBoxView = 3300201, kRadioButtonView = 3300202;
const int kMemberFont = 31, kMemberPressedFont = 69, kMemberDisabledFont = 66;
const int kLabelOffsetX = 20;
const int kTextFont = 31, kTitleFont = 72;
const uint32_t kLeftTop = 1 | 4;

// The layout values of a group, read from its keys.
struct GroupLayout {
  std::string title;
  // y moves down as members are added, while frameTop keeps the group's own top for the frame.
  int titleFont, width, height, x, y, step, frameTop;
  uint8_t light[3], dark[3];
};

// Width and height stay 0 if their keys are missing, which AddFrame takes as "work it out". With
// GroupY 100, a step of 20 and a title, the frame starts at 100 and the members at 120, 140 and so
// on.
GroupLayout ReadLayout(autorun::Section &screen, const char *g, const ScreenRecord &record) {
  GroupLayout l;
  l.title = screen.Text(autorun::Key("Title", g));
  l.titleFont = screen.Int(autorun::Key("TitleFont", g), kTitleFont);
  l.width = screen.Int(autorun::Key("GroupW", g), 0);
  l.height = screen.Int(autorun::Key("GroupH", g), 0);
  // The screen's colours go in first, so the arrays hold values before the group's own keys are
  // read.
  std::copy(record.lightColour, record.lightColour + 3, l.light);
  std::copy(record.darkColour, record.darkColour + 3, l.dark);
  screen.Colour(autorun::Key("GroupL", g), l.light);
  screen.Colour(autorun::Key("GroupD", g), l.dark);
  l.x = screen.Int(autorun::Key("GroupX", g), 0);
  l.frameTop = l.y = screen.Int(autorun::Key("GroupY", g), 0);
  l.step = screen.Int(autorun::Key("GroupYInc", g), 20);
  if (!l.title.empty())
    l.y += l.step; // the first member sits one step below the frame's top
  return l;
}

// Must run after the members are added, as it needs their number and greatest width. A group
// without members or without a title gets no frame.
void AddFrame(vokPlane *plane, const char *g, const GroupLayout &l, int count, int widest) {
  if (count == 0 || l.title.empty())
    return;
  // The 20 extra leave 10 on both sides, since the frame starts 10 left of the members: a widest
  // member of 120 gives 140. Three members with a step of 20 give a height of 100.
  const int width = l.width ? l.width : widest + 20;
  const int height = l.height ? l.height : count * l.step + 40;
  plane->AddGroupBox(nullptr, autorun::Code(g), l.title.c_str(), l.titleFont, width, height, l.x - 10, l.frameTop, 1,
                     l.dark[0], l.dark[1], l.dark[2], l.light[0], l.light[1], l.light[2], false);
}
} // namespace

// False is for unusable arguments alone; a group without a single item still returns true.
bool DiscstartRoom::AddCheckBoxGroup(const char *g, ScreenRecord *record, vokPlane *plane) {
  DebugBox("AddCheckBoxGroup", g);
  record = Resolve(record);
  if (!plane || !record->name[0] || !g || !*g)
    return false;
  autorun::Section screen(autorun::ScreenSection(record->name));
  GroupLayout l = ReadLayout(screen, g, *record);
  // Without the key the boxes start checked. A number other than 1 makes them start unchecked,
  // unless a box has its own "Checked" key.
  const bool checkedDefault = screen.Int(autorun::Key("Default", g), 1) == 1;
  int count = 0, widest = 0;
  // The list ends at the first letter without a label, so with items A, B and D the last is not
  // reached. The step is taken in the loop header, so a box that could not be made leaves its row
  // empty.
  for (char letter = 'A'; letter <= 'Z'; ++letter, l.y += l.step) {
    std::string label = screen.Text(autorun::Key("Item", g, letter));
    if (label.empty())
      break;
    const bool checked = screen.Flag(autorun::Key("Checked", g, letter), checkedDefault);
    const bool enabled = screen.Int(autorun::Key("Enabled", g, letter), 1) == 1;
    vokCheckBox *box = plane->AddCheckBox(nullptr, autorun::MemberId(g, letter), kCheckBoxView, l.x, l.y, 1,
                                          label.c_str(), kMemberFont, kMemberPressedFont, kMemberDisabledFont, -1,
                                          kLabelOffsetX, 0);
    if (!box)
      continue;
    checked ? box->Check() : box->Uncheck();
    if (!enabled)
      box->Disable();
    ++count;
  }
  for (int i = 1; i <= 26; ++i) {
    // A group owns the ids from its code times 128 plus 1 to plus 26: code 2 gives 257 to 282,
    // clear of code 3, which starts at 385.
    const vokCheckBox *box = plane->GetCheckBox(autorun::Code(g) * 128 + i);
    if (!box)
      break;
    widest = std::max(widest, box->GetTotalWidth());
  }
  AddFrame(plane, g, l, count, widest);
  return true;
}

bool DiscstartRoom::AddRadioGroup(const char *g, ScreenRecord *record, vokPlane *plane) {
  DebugBox("AddRadioGroup", g);
  record = Resolve(record);
  if (!plane || !record->name[0] || !g || !*g)
    return false;
  autorun::Section screen(autorun::ScreenSection(record->name));
  GroupLayout l = ReadLayout(screen, g, *record);
  const std::string checkedKey = autorun::Key("Checked", g);
  const std::string selected = screen.Text(checkedKey, autorun::kShort);
  // The message does not stop the work; the group is still built.
  if (selected.size() != 1 || !autorun::IsLetter(selected[0]))
    ShowMessageBox("Error: Missing RadioGroup information.", checkedKey.c_str(), MB_OK);
  const int groupId = autorun::Code(g) * 128;
  int count = 0, widest = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter, l.y += l.step) {
    std::string label = screen.Text(autorun::Key("Item", g, letter));
    if (label.empty())
      break;
    const bool enabled = screen.Int(autorun::Key("Enabled", g, letter), 1) == 1;
    // Radio buttons are numbered from 1 within their group, A as 1 and C as 3. FindMember relies
    // on the same numbering.
    const int id = letter - 'A' + 1;
    vokRadioButtonGroup *group = plane->AddRadioButton(nullptr, nullptr, id, groupId, kRadioButtonView, l.x, l.y, 1,
                                                       label.c_str(), kMemberFont, kMemberPressedFont,
                                                       kMemberDisabledFont, -1, kLabelOffsetX, 0);
    // AddRadioButton returns the group and not the button, so the new button is fetched by its id,
    // and counted only if it is there.
    if (vokRadioButton *button = group ? group->GetById(id) : nullptr) {
      if (!enabled)
        button->Disable();
      ++count;
    }
  }
  // The choice is made once all the buttons exist, as it may fall on the last of them. "C" selects
  // id 3.
  vokRadioButtonGroup *group = plane->GetRadioButtonGroup(groupId);
  if (group && count > 0 && !selected.empty())
    group->SelectById(selected[0] - 'A' + 1);
  for (int id = 1; group && id <= 26; ++id) {
    const vokRadioButton *button = group->GetById(id);
    if (!button)
      break;
    widest = std::max(widest, button->GetTotalWidth());
  }
  AddFrame(plane, g, l, count, widest);
  return true;
}

// The plane is used without a test, so the caller must supply one; ExecuteObject has checked it on
// the way here.
bool DiscstartRoom::AddTextItem(const char *n, ScreenRecord *record, vokPlane *plane) {
  record = Resolve(record);
  autorun::Section screen(autorun::ScreenSection(record->name));
  const std::string text = screen.Text(autorun::Key("Text", n));
  if (text.empty())
    return false;
  int font = screen.Int(autorun::Key("TextFont", n), 0);
  const int width = screen.Int(autorun::Key("TextWidthX", n), 0);
  const int height = screen.Int(autorun::Key("TextHeight", n), 0);
  vokText *item = plane->AddText(nullptr, autorun::Code(n), text.c_str(), font ? font : kTextFont, width, height,
                                 screen.Int(autorun::Key("TextX", n), 0), screen.Int(autorun::Key("TextY", n), 0), 1,
                                 kLeftTop, -1);
  // One missing measure is enough for the item to be fitted to its text, even if the other was
  // given.
  if (item && (width == 0 || height == 0))
    item->SizeToText();
  return true;
}
