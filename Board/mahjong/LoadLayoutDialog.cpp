/*
 * Lists the stored layouts, previews the selected one and acts on OK, Cancel or Delete. Selecting
 * a row runs LoadLayoutListBox::SetSelection, which calls Preview, which decodes the layout into
 * the shared classic state and shows it on small tile actors. Because previewing overwrites the
 * live tiles, CreateControls copies them first and Cancel can put them back. The room's game mode,
 * 3 for the layout maker, decides the texts, the first selection and the phase set on leaving.
 */
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongLayoutCommon.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/voklistboxtext.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {
const int kPicture = 3000245, kOkView = 3300229, kOtherView = 3300222, kListView = 3300236, kPreviewView = 3005111;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kProvidedFont = 76, kUserFont = 31;
const int kListId = 0;
const uint8_t kShadow[3] = {134, 147, 162}, kLight[3] = {255, 255, 255};

const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

// Finds the open chooser through whichever game exists; when there is a classic game the maker is
// not asked, even if the classic game has no chooser open.
LoadLayoutDialog *CurrentChooser() {
  if (MJMahjongGame *game = gMahjong.classicGame)
    return game->GetLoadDialog();
  return gMahjong.makerGame ? gMahjong.makerGame->GetLoadDialog() : nullptr;
}
} // namespace

// The base class runs first because Preview ends in UpdateButtons, which reads the list's current
// selection. A negative index means no row, so nothing is previewed.
void LoadLayoutListBox::SetSelection(int index, bool scrollIntoView) {
  vokListBox::SetSelection(index, scrollIntoView);
  if (index >= 0)
    if (auto *dialog = dynamic_cast<LoadLayoutDialog *>(GetPlane()))
      dialog->Preview(index);
}

// Sets the font again on each update because a row can show different items as the list scrolls,
// and provided and player layouts use different fonts.
void LoadLayoutListBox::UpdateRow(int itemIndex, int rowIndex) {
  vokListBox::UpdateRow(itemIndex, rowIndex);
  auto *item = dynamic_cast<LoadLayoutTextItem *>(GetItem(itemIndex));
  if (vokListBoxText *row = GetRow(rowIndex); row && item) {
    row->SetFont(item->GetFont());
    row->Show();
  }
}

void LoadLayoutHelpGroupBox::HandleEvent(vokEvent *event) {
  HelpGroupBox::HandleEvent(event);
  LoadLayoutDialog *dialog = CurrentChooser();
  if (!dialog || event->type != kEventMouseMoved)
    return;
  // The order here must match the order of the help keys: OK, Cancel, list, Delete.
  const vokFeature *controls[] = {dialog->GetButton(LoadLayoutDialog::kOk), dialog->GetButton(LoadLayoutDialog::kCancel),
                                  dialog->GetList(), dialog->GetButton(LoadLayoutDialog::kDelete)};
  static const char *const kKeys[] = {"SID_MAHJONG_LOAD_ROLLOVER1", "SID_MAHJONG_LOAD_ROLLOVER2",
                                      "SID_MAHJONG_LOAD_ROLLOVER3", "SID_MAHJONG_LOAD_ROLLOVER4",
                                      "SID_MAHJONG_LOAD_ROLLOVER5", "SID_MAHJONG_LOAD_ROLLOVER6",
                                      "SID_MAHJONG_LOAD_ROLLOVER7", "SID_MAHJONG_LOAD_ROLLOVER8"};
  // The keys come in two sets of four, the second for the maker. Pointing at Delete (i = 3) in the
  // maker gives 4 + 3 = 7, which is SID_MAHJONG_LOAD_ROLLOVER8; in the game it gives
  // SID_MAHJONG_LOAD_ROLLOVER4.
  const int first = gMahjong.room && gMahjong.room->GetGameMode() == 3 ? 4 : 0;
  for (int i = 0; i < 4; ++i)
    if (controls[i] && controls[i]->OnMe(event)) {
      SetHelpText(Text(kKeys[first + i]));
      return;
    }
  // The pointer is over none of the four controls, so the last help text is removed.
  SetHelpText("");
}

LoadLayoutDialog::LoadLayoutDialog(MahjongLayoutCommon *owner) : vokDialogBox(true, nullptr), owner_(owner) {
  SetPicture(kPicture, 0);
}

LoadLayoutDialog::~LoadLayoutDialog() {
  for (MahjongTileDisplay *&t : preview_) {
    delete t;
    t = nullptr;
  }
  delete help_;
  help_ = nullptr;
  // Cancel reads this flag to choose its way out, so it is reset when the chooser goes. In the
  // maker the cast gives null and there is nothing to reset.
  if (MJMahjongGame *game = dynamic_cast<MJMahjongGame *>(owner_))
    game->SetOpenedByNewGame(false);
}

bool LoadLayoutDialog::InMaker() const { return gMahjong.room && gMahjong.room->GetGameMode() == 3; }

void LoadLayoutDialog::CreateControls() {
  // Must happen before any row is selected, since the first preview already replaces these tiles.
  if (gMahjong.classicState)
    saved_ = gMahjong.classicState->GetTiles();
  SetDragBarHeight(20);
  AddText(nullptr, 2, Text(InMaker() ? "SID_MAHJONG_LOADLAYOUT" : "SID_MAHJONG_SELECTLAYOUT"), kTitleFont, 546, 25, 3,
          3, 1, kAlignMiddle | kAlignRight, -1);
  AddButton(nullptr, kOk, kOkView, 374, 352, 3, Text("SID_GENERIC_OK"), kLabelFont, kPressedFont, kDisabledFont, -1,
            13);
  AddButton(nullptr, kCancel, kOtherView, 464, 352, 3, Text("SID_GENERIC_CANCEL"), kLabelFont, kPressedFont,
            kDisabledFont, -1, 27);
  AddButton(nullptr, kDelete, kOtherView, 395, 240, 3, Text("SID_GENERIC_DELETE"), kLabelFont, kPressedFont,
            kDisabledFont, -1, 0);
  help_ = new LoadLayoutHelpGroupBox;
  help_->SetPlane(this);
  help_->Create(12, 200, 1, 304, 138, kShadow[0], kShadow[1], kShadow[2], kLight[0], kLight[1], kLight[2],
                Text("SID_GENERIC_HELP"), kLabelFont, 8, 14, 288, 116, 35, false, -1);
  help_->Show();
  AddText(nullptr, 3, Text("SID_MAHJONG_LAYOUTNAMES_COLON"), kLabelFont, 275, 20, 14, 38, 5, kAlignLeft | kAlignMiddle,
          -1);
  list_ = new LoadLayoutListBox;
  // Six rows, as the shell's saved-games list: both lists share one background view, whose
  // band above the rows holds the label.
  AddListBox(list_, kListId, kListView, 8, 36, 1, 0, 3300204, 286, 108, 3300203, 286, 22, 3300207, 285, 38, 88, 285,
             39, 16, 67, 7, 24, 275, 16, 6, kProvidedFont, kProvidedFont, -1, 200, 200, 200, 0);
  caption_ = AddText(nullptr, 4, "", kLabelFont, 150, 20, 332, 41, 1, kAlignLeft | kAlignMiddle, -1);
  AddView(nullptr, 5, kPreviewView, 327, 68, 1, 0, 255, false);
  AddVerticalLine(320, 35, 302);
  AddHorizontalLine(3, 344, 554);
  ListLayouts();
  // The actors have to exist before the first selection below: Preview skips null entries, so the
  // opening preview would otherwise stay blank.
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    preview_[i] = new MahjongTileDisplay;
    preview_[i]->Init(i, MJTileRecord{1, 0, 0, 6, -1}, this);
    preview_[i]->Hide();
  }
  // The maker starts on the first row, the game on the layout in use. If that finds nothing, for
  // example because the saved name is no longer listed, the classic layout is tried.
  bool selected = false;
  if (InMaker()) {
    if (list_->GetItemCount() > 0)
      list_->SetSelection(0, true), selected = true;
  } else if (gMahjong.classicState) {
    selected = SelectByName(gMahjong.classicState->GetLayoutName());
  }
  if (!selected)
    selected = SelectByName(Text("SID_MAHJONG_CLASSIC"));
  // Needed even though Preview updates the buttons, because with no selection Preview never ran.
  UpdateButtons();
}

void LoadLayoutDialog::ListLayouts() {
  if (!list_)
    return;
  for (const MJLayoutListing &layout : MahjongLayoutStore::ListLayouts()) {
    // The font also records who owns the layout: IsUser compares it with 31, so kUserFont must
    // keep that value or Delete would stay disabled for the player's layouts.
    auto *item = new LoadLayoutTextItem(layout.user ? kUserFont : kProvidedFont);
    list_->AddItem(item, layout.name.c_str());
  }
}

void LoadLayoutDialog::ShowList() {
  if (list_)
    list_->Show();
}

// Matches the exact text, letter case included, and selects the first hit. A null or empty name
// returns false and leaves the selection alone.
bool LoadLayoutDialog::SelectByName(const char *name) {
  if (!list_ || !name || !*name)
    return false;
  for (int i = 0; i < list_->GetItemCount(); ++i)
    if (std::strcmp(list_->GetItem(i)->GetText(), name) == 0) {
      list_->SetSelection(i, true);
      return true;
    }
  return false;
}

const char *LoadLayoutDialog::GetSelectedName() const {
  const vokListBoxItem *item = list_ ? list_->GetItem(list_->GetSelection()) : nullptr;
  return item ? item->GetText() : nullptr;
}

const char *LoadLayoutDialog::GetCaption() const { return caption_ ? caption_->GetText() : ""; }

// Decodes into the live classic state, not a private copy, so each selection changes the game's
// tiles until OK keeps them or Cancel restores them.
void LoadLayoutDialog::Preview(int index) {
  MJMahjongState *s = gMahjong.classicState;
  const vokListBoxItem *item = list_ ? list_->GetItem(index) : nullptr;
  if (!s || !item)
    return;
  const char *name = item->GetText();
  if (caption_)
    caption_->SetTextToFit(name);
  MJLayoutBuffer buffer{};
  // A layout that cannot be read previews empty.
  if (MahjongLayoutStore::FindLayoutByName(buffer, name) == 0)
    buffer.fill(0);
  MahjongLayoutStore::DecodeLayout(*s, buffer, true);
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongTileDisplay *actor = preview_[i];
    if (!actor)
      continue;
    const MJTileRecord &t = s->GetTileRecord(i);
    // A record with no face or a non-zero state is not drawn. Hiding it matters because the same
    // actor may have shown a tile of the previously selected layout.
    if (t.face == 0 || t.state != 0) {
      actor->Hide();
      continue;
    }
    actor->SetTile(i, t, false, true);
    actor->Show();
  }
  UpdateButtons();
}

void LoadLayoutDialog::UpdateButtons() {
  const char *name = GetSelectedName();
  auto *item = list_ ? dynamic_cast<LoadLayoutTextItem *>(list_->GetItem(list_->GetSelection())) : nullptr;
  // Nothing selected (no layout listed): OK and Delete have nothing to act on.
  if (vokButton *ok = GetButton(kOk))
    ok->SetEnabled(name != nullptr);
  // The layout currently named in the state cannot be deleted, so Delete is enabled only for a
  // player's layout other than that one.
  const bool chosen = name && gMahjong.classicState && std::strcmp(name, gMahjong.classicState->GetLayoutName()) == 0;
  if (vokButton *del = GetButton(kDelete))
    del->SetEnabled(item && item->IsUser() && !chosen);
}

void LoadLayoutDialog::ButtonPressed(int id) {
  MJMahjongState *s = gMahjong.classicState;
  MJMahjongGame *game = dynamic_cast<MJMahjongGame *>(owner_);
  Shell *shell = GetProductShell();
  if (!s || !shell)
    return;
  switch (id) {
  case kOk: {
    const char *name = GetSelectedName();
    if (!name)
      return;
    Hide();
    // The name is stored before the player is saved and before the script wakes, so both work with
    // the new choice.
    s->SetLayoutName(name);
    shell->SaveMainPlayer();
    if (InMaker())
      s->SetMakerPhase(1);
    else
      s->SetGamePhase(1);
    if (gMahjong.room)
      gMahjong.room->WakeScript(0);
    break;
  }
  // There are three ways out. The maker goes to phase 2 with its old tiles, a chooser opened by
  // New Game goes back to phase 1 with the old tiles, and otherwise the player leaves for room
  // 1000 without the tiles being restored.
  case kCancel:
    Hide();
    if (InMaker()) {
      s->SetMakerPhase(2);
      s->GetTiles() = saved_;
      if (gMahjong.room)
        gMahjong.room->WakeScript(0);
    } else if (game && game->OpenedByNewGame()) {
      s->GetTiles() = saved_;
      s->SetGamePhase(1);
      if (gMahjong.room)
        gMahjong.room->WakeScript(0);
    } else {
      shell->GoToRoom(1000);
    }
    break;
  case kDelete: {
    const char *name = GetSelectedName();
    if (!name)
      return;
    MJLayoutBuffer buffer{};
    const int read = MahjongLayoutStore::FindLayoutByName(buffer, name);
    if (!read)
      ReportAssert("bytesRead", "mahjongdialogs", __LINE__);
    // Checks the file's own contents as well as the button state: an unreadable layout, or one
    // whose byte 21 is not 1, is left alone.
    if (!read || buffer[21] != 1)
      return;
    char question[300];
    std::snprintf(question, sizeof question, Text("SID_MAHJONG_CONFIRMDELETE"), name);
    if (ShowMessageBox(question, Text("SID_GENERIC_WARNING"), MB_YESNO) != IDYES)
      return;
    const std::string path = MahjongLayoutStore::FindLayoutPath(name);
    // The row goes only when the file was really deleted, so the list stays true to what is
    // stored.
    if (MahjongLayoutStore::DeleteLayout(path)) {
      // The name came from the list item about to be removed, so a copy is passed instead of that
      // item's own text.
      const std::string removed = name;
      list_->RemoveItem(-1, removed.c_str());
      list_->ClearSelection();
      if (list_->GetItemCount() > 0)
        list_->SetSelection(0, true);
      // If the last row went, no selection follows and this call is what disables OK and Delete.
      UpdateButtons();
    }
    break;
  }
  default:
    ReportAssert("false", "mahjongdialogs", __LINE__);
    break;
  }
}
