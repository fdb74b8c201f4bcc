/*
 * Runs the layout maker by the phase number kept in the shared classic state. Saving takes two
 * passes: SaveCommand checks the layout and opens the name dialog, and a later DoPhase in phase 3
 * takes the chosen name from the settings and either saves or puts the old name back. The edit
 * path in the state decides whether a save goes to a known file or to a free slot.
 * OverlapsOtherTile serves the display when it looks for a layer.
 */
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/LoadLayoutDialog.h"
#include "mahjong/MJLayoutMakerDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

namespace {
const int kRoomPicture = 2300004, kHardDiskPicture = 4053, kNamePicture = 3000243;

MJMahjongState *State() { return gMahjong.classicState; }
const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

void Tell(const char *text, const char *captionKey) { ShowMessageBox(text, Text(captionKey), MB_OK); }

void SaveMainPlayer() {
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
}

// The settings field itself: empty after the name dialog's Cancel (the state's reader gives
// the classic name for an empty field).
std::string ChosenNameAsStored() {
  const MahjongTilesSettings settings = ReadMahjongSettings(MahjongHost::SettingsBlock());
  // The length is bounded because a name that fills the field has no terminator.
  return std::string(settings.layoutName, strnlen(settings.layoutName, sizeof settings.layoutName));
}

void RefreshCount() {
  if (gMahjong.makerDisplay)
    gMahjong.makerDisplay->UpdateTileCount();
}
} // namespace

MJLayoutMakerGame::~MJLayoutMakerGame() { DisposeNameDialog(); }

void MJLayoutMakerGame::Init() {
  if (gMahjong.room)
    gMahjong.room->SetPicture(gFramework.fullCopy ? kHardDiskPicture : kRoomPicture);
}

void MJLayoutMakerGame::DisposeNameDialog() {
  if (!nameDialog_)
    return;
  nameDialog_->Hide();
  delete nameDialog_;
  // SaveCommand and phase 3 both test this pointer, so it must be null before another dialog can
  // open.
  nameDialog_ = nullptr;
}

void MJLayoutMakerGame::DoPhase() {
  MJMahjongState *s = State();
  if (!s)
    return;
  RefreshCount();
  switch (s->GetMakerPhase()) {
  case 0:
    s->SetFresh(false);
    // A lack of slots is only announced here; building goes on, and SaveLayout looks for a slot
    // again.
    if (FindFreeUserSlot().empty())
      Tell(Text("SID_MAHJONG_TOOMANLAYOUTSMESSAGE"), "SID_MAHJONG_TOOMANLAYOUTS");
    // With no edit path, the first save takes a free slot instead of an earlier layout's file.
    s->SetEditPath("");
    break;
  case 1:
    DisposeLoadDialogIfHidden();
    LoadForEditing();
    // The refresh at the top still counted the tiles from before the load.
    RefreshCount();
    break;
  case 2:
    DisposeLoadDialogIfHidden();
    RefreshCount();
    break;
  case 3:
    // Once the dialog is gone, another pass through this phase does nothing, so one naming leads
    // to one save.
    if (nameDialog_) {
      DisposeNameDialog();
      const std::string chosen = ChosenNameAsStored();
      if (chosen.empty())
        PutNameBack();
      else
        SaveLayout(chosen.c_str(), s->GetEditPath());
    }
    break;
  default:
    break;
  }
}

void MJLayoutMakerGame::LoadForEditing() {
  MJMahjongState *s = State();
  if (!s)
    return;
  MJLayoutBuffer buffer{};
  // When no layout is found, a zeroed buffer is decoded in its place.
  if (MahjongLayoutStore::FindLayoutByName(buffer, nullptr) == 0)
    buffer.fill(0);
  MahjongLayoutStore::DecodeLayout(*s, buffer, true);
  s->ClearSelections();
}

bool MJLayoutMakerGame::ValidateLayout() {
  const MJMahjongState *s = State();
  if (!s)
    return false;
  const int n = s->CountTilesInLayout();
  char text[300];
  // Zero is tested first because it would pass the multiple of four test. Six tiles leave a
  // remainder of 2 and are refused; with eight, the layout still fails if exactly one tile is
  // free, as no pair could be taken.
  if (n == 0)
    std::snprintf(text, sizeof text, "%s", Text("SID_MAHJONG_NOEMPTYLAYER"));
  else if (n % 4 != 0)
    std::snprintf(text, sizeof text, Text("SID_MAHJONG_NOTMULTIPLEOF4_FORMAT"), n);
  else if (MahjongRules::CountFreeTiles(*s) == 1)
    std::snprintf(text, sizeof text, "%s", Text("SID_MAHJONG_ONEFREETILE"));
  else
    return true;
  Tell(text, "SID_MAHJONG_MAHJONGLAYOUTMAKER");
  return false;
}

void MJLayoutMakerGame::SaveCommand() {
  // The open dialog is tested first, so a repeated command shows no second message.
  if (nameDialog_ || !ValidateLayout())
    return;
  nameDialog_ = new LayoutNameDialog(this);
  nameDialog_->SetPicture(kNamePicture, 0);
  nameDialog_->CreateControls();
  nameDialog_->Center(0, 0);
  nameDialog_->Show();
}

void MJLayoutMakerGame::RememberName(const char *name) {
  // Longer names are cut to 16 characters plus the terminator.
  std::snprintf(remembered_, sizeof remembered_, "%s", name ? name : "");
}

void MJLayoutMakerGame::PutNameBack() {
  if (State())
    State()->SetLayoutName(remembered_);
  SaveMainPlayer();
}

void MJLayoutMakerGame::SaveLayout(const char *name, const char *path) {
  MJMahjongState *s = State();
  if (!s)
    return;
  const std::string target = path && *path ? std::string(path) : FindFreeUserSlot();
  if (target.empty()) {
    Tell(Text("SID_MAHJONG_TOOMANLAYOUTS_SHORT"), "SID_MAHJONG_TOOMANLAYOUTS");
    s->SetFresh(false); // nothing was saved: leaving still warns
    PutNameBack();
    return;
  }
  const std::string saved = name ? name : "";
  if (!MahjongLayoutStore::WriteLayout(target, MahjongLayoutStore::EncodeLayout(*s, saved.c_str()))) {
    char text[600];
    std::snprintf(text, sizeof text, Text("SID_MAHJONG_COULDNOTOPENFILE_FORMAT"), target.c_str());
    Tell(text, "SID_GENERIC_ERROR");
    s->SetFresh(false);
    PutNameBack();
    return;
  }
  // The path is kept only after a successful write, so the next save overwrites this file and a
  // failed one leaves the old path.
  s->SetEditPath(target.c_str());
  s->SetFresh(true);
  s->SetLayoutName(saved.c_str());
  SaveMainPlayer();
}

std::string MJLayoutMakerGame::FindFreeUserSlot() { return MahjongLayoutStore::FindFreeUserSlot(); }

bool MJLayoutMakerGame::OverlapsOtherTile(int x, int y, int z, int tile) const {
  const MJMahjongState *s = State();
  if (!s)
    return false;
  const int here = s->FindTileAt(x, y, z);
  // The tile's own present place counts as free, without a look at its neighbours.
  if (here >= 0 && here == tile)
    return false;
  // Tiles are two cells wide and high, so corners one cell apart overlap and corners two apart
  // just touch: a tile at 5, 5 meets one at 6, 4 but not one at 7, 5.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const int cx = x + dx, cy = y + dy;
      if (cx < 0 || cx >= 32 || cy < 0 || cy >= 18)
        continue;
      const int other = s->FindTileAt(cx, cy, z);
      if (other >= 0 && other != tile && s->GetTileFace(other) != 0)
        return true;
    }
  return false;
}

void MJLayoutMakerGame::RemoveAllTiles() {
  if (MJMahjongState *s = State())
    for (MJTileRecord &t : s->GetTiles())
      t.x = t.y = t.z = t.state = -1;
  RefreshCount();
}
