/*
 * Asks for a layout name and turns it into a name and file path in the shared classic state.
 * ButtonPressed drives it: the old name goes to the maker and is cleared, then for OK TakeName
 * checks the typed one and picks a file. A refusal leaves the dialog open; otherwise the dialog
 * hides, the maker phase becomes 3 and the room script is woken to carry on.
 */
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "voklib/vokeditbox.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

namespace {
const int kOkView = 3300229, kCancelView = 3300222, kNameBoxView = 3300227;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kNameFont = 31, kMostChars = 15;
const char kEnter = '\r', kEscape = 27;

const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

// The slot's own relative form of a full path the name check gives, so the saved game's
// check of the edit path accepts it.
std::string RelativeUserPath(const std::string &full) {
  // Tries slots 0 to 99 and compares full paths, since the name check returns only the full form.
  // A path that matches no slot gives an empty string.
  for (int n = 0; n < 100; ++n) {
    const std::string relative = MahjongLayoutStore::GetUserLayoutPath(n);
    if (MahjongLayoutStore::FullPath(relative) == full)
      return relative;
  }
  return "";
}
} // namespace

LayoutNameDialog::LayoutNameDialog(MJLayoutMakerGame *maker) : vokDialogBox(true, nullptr), maker_(maker) {}

bool LayoutNameDialog::FindLayoutForName(const char *name, std::string &path) {
  return MahjongLayoutStore::FindLayoutForName(name, path);
}

void LayoutNameDialog::CreateControls() {
  AddText(nullptr, -1, Text("SID_MAHJONG_LAYOUTNAME"), kTitleFont, 244, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  vokEditBox *name = AddEditBox(nullptr, kNameBox, kNameBoxView, 21, 46, "", kNameFont, 200, 16, 9, 24, 1, kMostChars,
                                kAlignLeft | kAlignTop);
  name->SetMaxLength(kMostChars);
  SetFocusFeature(name);
  AddButton(nullptr, kOk, kOkView, 43, 131, 1, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont,
            kLabelFont, kEnter);
  AddButton(nullptr, kCancel, kCancelView, 133, 131, 1, Text("SID_GENERIC_CANCEL"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, kEscape);
  AddHorizontalLine(2, 124, 252);
}

void LayoutNameDialog::SetTypedName(const char *name) {
  if (vokEditBox *box = GetEditBox(kNameBox))
    box->SetText(name ? name : "");
}

bool LayoutNameDialog::TakeName() {
  MJMahjongState *s = gMahjong.classicState;
  if (!s)
    return true;
  const char *typed = GetEditBoxText(kNameBox);
  const std::string name = typed ? typed : "";
  const char *caption = Text("SID_MAHJONG_MAHJONGLAYOUTMAKER");
  std::string path;
  if (FindLayoutForName(name.c_str(), path)) {
    // The lookup succeeded but gave no path, which marks a provided layout: it cannot be replaced,
    // so another name must be typed.
    if (path.empty()) {
      ShowMessageBox(Text("SID_MAHJONG_LAYOUTEXISTS"), caption, MB_OK);
      return false;
    }
    if (ShowMessageBox(Text("SID_MAHJONG_LAYOUTEXISTS_UPDATE"), caption, MB_YESNO) != IDYES)
      return false;
    path = RelativeUserPath(path);
  } else if (name.empty()) {
    ShowMessageBox(Text("SID_MAHJONG_EMPTYNAME"), caption, MB_OK);
    return false;
  } else {
    // The name is new, so the layout gets an unused slot instead of an existing file.
    path = MJLayoutMakerGame::FindFreeUserSlot();
  }
  s->SetLayoutName(name.c_str());
  s->SetEditPath(path.c_str());
  s->SetFresh(true);
  return true;
}

void LayoutNameDialog::ButtonPressed(int id) {
  MJMahjongState *s = gMahjong.classicState;
  if (!s || (id != kOk && id != kCancel))
    return;
  // Must come before the name is cleared below, or the maker would be handed an empty string.
  if (maker_)
    maker_->RememberName(s->GetLayoutName());
  s->SetLayoutName("");
  // Cancel skips TakeName, so the layout name stays empty. A refused OK returns here with the
  // phase unchanged and the script not woken, and the player can try again.
  if (id == kOk && !TakeName())
    return;
  Hide();
  s->SetMakerPhase(3);
  if (gMahjong.room)
    gMahjong.room->WakeScript(0);
  if (gApplication && gApplication->GetWindow())
    gApplication->GetWindow()->FlushDirtyRects();
}
