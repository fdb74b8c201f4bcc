/*
 * Builds the dialog that saves the current game under a name, or restores or deletes a saved one,
 * and leaves the file work to the shell's GameSaver. CreateControls lays out the controls, scans
 * the saved games into the list and, in restore mode, selects the first; Open then shows the
 * dialog. Changes in the list arrive in SelectionChanged and typed names in NameTyped, which keep
 * the list, the name field and the details in step. Each row carries the path of its file, and
 * closing goes through gCurrentShellRoom.
 */
#include "shell/SaveRestoreDialog.h"
#include "shell/shellform.h"
#include "common/CopyText.h"
#include "shell/BitmapFeature.h"
#include "shell/GameSaver.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/savedgamefile.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/voklistboxtext.h"
#include "voklib/vokview.h"
#include "win32/filetime.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <strings.h>

namespace {
const int kPicture = 3000245;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66, kHelpFont = 35;
const int kOkView = 3300229, kButtonView = 3300222, kFrameView = 3300244;

void AddEtchedLine(vokPlane &plane, int x, int y, int width, int height) {
  // Two rectangles of one size, the light one a step right and down from the shadow, make the line
  // look cut into the panel.
  plane.AddRect(nullptr, 0, width, height, x, y, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  plane.AddRect(nullptr, 0, width, height, x + 1, y + 1, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
}

GameSaver *Saver() { return GetProductShell() ? GetProductShell()->GetGameSaver() : nullptr; }
} // namespace

void FormatSavedOn(const FILETIME &universal, char *out, size_t size) {
  static const char *const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  FILETIME local{};
  SYSTEMTIME t{};
  // The day and month index the tables above, so values outside them are refused along with failed
  // conversions, and the text comes out empty.
  if (!FileTimeToLocalFileTime(&universal, &local) || !FileTimeToSystemTime(&local, &t) || t.wDayOfWeek > 6 ||
      t.wMonth < 1 || t.wMonth > 12) {
    std::snprintf(out, size, "%s", "");
    return;
  }
  // Hours 0 and 12 both leave remainder 0 and print as 12: 00:05 becomes "12:05AM" and 13:05
  // becomes "01:05PM".
  const int hour12 = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
  std::snprintf(out, size, "%s %s %02u, %u, %02d:%02u%s", kDays[t.wDayOfWeek], kMonths[t.wMonth - 1], t.wDay, t.wYear,
                hour12, t.wMinute, t.wHour < 12 ? "AM" : "PM");
}

// ---- The list, the name field and the help box ----

void SavedGamesListBox::NotifySelectionChanged() {
  if (auto *dialog = dynamic_cast<SaveRestoreDialog *>(GetPlane()))
    dialog->SelectionChanged();
}

void FileNameEditBox::OnKey(vokEvent *event) {
  vokEditBox::OnKey(event);
  if (!event->claimed)
    return;
  if (auto *dialog = dynamic_cast<SaveRestoreDialog *>(GetPlane()))
    dialog->NameTyped();
  // The text is read after NameTyped, so a change made there is kept. It is copied so that
  // SetTextToFit does not work from the field's own string.
  char text[savedgame::kNameBytes];
  CopyText(text, GetText());
  SetTextToFit(text);
}

void SaveGameHelpGroupBox::HandleEvent(vokEvent *event) {
  auto *dialog = dynamic_cast<SaveRestoreDialog *>(GetPlane());
  if (!gSaveRestoreDialog || !dialog)
    return;
  // When the event is over no known control, just a mouse move clears the text; other events leave
  // the help standing.
  if (const char *key = dialog->RolloverKey(event))
    SetHelpText(GetShellString(key));
  else if (event->type == kEventMouseMoved)
    SetHelpText("");
}

// ---- The dialog ----

SaveRestoreDialog::SaveRestoreDialog(bool save) : vokDialogBox(true), save_(save) {}

SaveRestoreDialog::~SaveRestoreDialog() {
  // The dialog makes the picture and the help box itself with new, and deletes them here.
  delete picture_;
  delete helpBox_;
  if (gSaveRestoreDialog == this)
    gSaveRestoreDialog = nullptr;
}

void SaveRestoreDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  struct ButtonPlace {
    int id;
    const char *label;
    int view, x;
    char key;
  };
  // In save mode OK and Cancel stand at 374 and 464; restore mode moves them 90 to the left, to
  // 284 and 374, which frees 464 for Delete.
  const ButtonPlace buttons[] = {{kOkButton, "SID_GENERIC_OK", kOkView, save_ ? 374 : 284, 13},
                                 {kCancelButton, "SID_GENERIC_CANCEL", kButtonView, save_ ? 464 : 374, 27},
                                 {kDeleteButton, "SID_GENERIC_DELETE", kButtonView, 464, 127}};
  for (const ButtonPlace &b : buttons) {
    if (b.id == kDeleteButton && save_)
      continue;
    AddButton(nullptr, b.id, b.view, b.x, 352, 1, GetShellString(b.label), kLabelFont, kPressedFont, kDisabledFont,
              kLabelFont, 0)
        ->SetKeyCode(b.key);
  }
  AddText(nullptr, kTitleText, GetShellString(save_ ? "SID_SHELL_SAVEGAME" : "SID_SHELL_RESTOREGAME"), kTitleFont, 546,
          25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  AddText(nullptr, 5, GetShellString("SID_SHELL_SAVEDGAMES_COLON"), kLabelFont, 215, 25, 14, save_ ? 104 : 40, 5,
          kAlignLeft | kAlignTop, -1);
  if (save_) {
    AddText(nullptr, 3, GetShellString("SID_SHELL_SAVEGAMEAS_COLON"), kLabelFont, 140, 25, 14, 40, 1,
            kAlignLeft | kAlignTop, -1);
    AddEditBox(new FileNameEditBox, 0, 3300233, 8, 38, "", kRowFont, 250, 16, 9, 24, 1, savedgame::kMaxNameLength,
               kAlignLeft | kAlignTop);
  }
  const int listY = save_ ? 102 : 38;
  AddListBox(new SavedGamesListBox, 0, 3300236, 8, listY, 1, 0, 3300204, 286, 108, 3300203, 286, 22, 3300207, 285, 38,
             88, 285, 39, 16, 67, 7, 24, 275, 16, 6, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0, 3300238);
  AddView(nullptr, 0, kFrameView, 327, 38, 1, 0, 255, false);
  picture_ = new BitmapFeature;
  picture_->SetPlane(this);
  picture_->Init(334, 62, 3, -1);
  picture_->vokFeature::Hide();
  if (save_)
    picture_->CaptureScreen(); // before the dialog shows: the picture never holds it
  AddText(nullptr, kNameText, "", kRowFont, 215, 17, 332, 41, 5, kAlignLeft | kAlignTop, -1);
  AddText(nullptr, kSavedOnText, "", kLabelFont, 120, 25, 339, 260, 1, kAlignLeft | kAlignTop, -1);
  AddText(nullptr, kDateText, "", kRowFont, 210, 15, 339, 288, 1, kAlignLeft | kAlignTop, -1);
  AddEtchedLine(*this, 320, 35, 1, 302);
  AddEtchedLine(*this, 3, 344, 554, 1);
  // The rows come after the texts and the picture, because selecting the first one fills those in
  // through SelectionChanged. Save mode starts with no selection, so the name field stays empty.
  FillSavedGames();
  if (!save_ && GetList()->GetItemCount() > 0)
    GetList()->SetSelection(0, true);
  AddHelpBox();
}

void SaveRestoreDialog::AddHelpBox() {
  helpBox_ = new SaveGameHelpGroupBox;
  helpBox_->SetPlane(this);
  helpBox_->Create(9, 254, 1, 303, 82, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2],
                   GetShellString("SID_GENERIC_HELP"), kLabelFont, 5, 10, 291, 70, kHelpFont, false, -1);
  helpBox_->Show();
}

void SaveRestoreDialog::Open() {
  // Restore mode with no saved games says so and closes instead of showing an empty list.
  if (!save_ && GetList()->GetItemCount() == 0) {
    ShowMessageBox(GetShellString("SID_SHELL_NOSAVEDGAMES"), GetShellString("SID_GENERIC_RESTORE"), MB_OK);
    if (gCurrentShellRoom)
      gCurrentShellRoom->CloseSaveRestoreDialog();
    return;
  }
  Show();
  if (save_)
    picture_->Show();
  if (vokEditBox *name = GetEditBox(0))
    SetFocusFeature(name);
}

void SaveRestoreDialog::ButtonPressed(int id) {
  switch (id) {
  case kOkButton:
    OnOk();
    break;
  case kCancelButton:
    if (gCurrentShellRoom)
      gCurrentShellRoom->CloseSaveRestoreDialog();
    break;
  case kDeleteButton:
    OnDelete();
    break;
  default:
    break;
  }
}

void SaveRestoreDialog::OnOk() {
  GameSaver *saver = Saver();
  if (!saver)
    return;
  if (save_) {
    // When SaveAs returns false the dialog stays open, so another name can be tried. A restore
    // closes it whatever the outcome.
    if (saver->SaveAs() && gCurrentShellRoom)
      gCurrentShellRoom->CloseSaveRestoreDialog();
    return;
  }
  saver->RestoreSelected();
  if (gCurrentShellRoom)
    gCurrentShellRoom->CloseSaveRestoreDialog();
}

void SaveRestoreDialog::OnDelete() {
  SavedGamesListBox *list = GetList();
  if (!list || !GetSelectedEntry())
    return;
  if (ShowMessageBox(GetShellString("SID_GENERIC_AREYOUSURE"), GetShellString("SID_GENERIC_DELETE"), MB_YESNO) != IDYES)
    return;
  GameSaver *saver = Saver();
  // The row goes only after the saver reports success, so a game that could not be deleted stays
  // listed.
  if (!saver || !saver->DeleteSelected())
    return;
  // The row is found by its selection and not by its name, since nothing here keeps two games from
  // bearing the same name. The loop stops at the first hit, as removal shifts the later rows.
  for (int i = 0; i < list->GetItemCount(); ++i)
    if (list->IsItemSelected(i)) {
      list->RemoveItem(i, nullptr);
      break;
    }
  if (list->GetItemCount() == 0) {
    if (vokButton *button = GetButton(kDeleteButton))
      button->Disable();
    if (gCurrentShellRoom)
      gCurrentShellRoom->CloseSaveRestoreDialog();
    return;
  }
  // The details still describe the deleted game until another row is selected.
  list->SetSelection(0, true);
}

void SaveRestoreDialog::FillSavedGames() {
  GameSaver *saver = Saver();
  if (!saver || !GetList())
    return;
  // The numbers may have gaps: one whose header cannot be read is skipped, and the scan goes on to
  // kMaxFiles - 1.
  for (int n = 0; n < savedgame::kMaxFiles; ++n) {
    char file[GameSaver::kPathSize], name[savedgame::kNameBytes];
    saver->GetFileName(file, sizeof file, n);
    if (!saver->ReadHeader(file, name, sizeof name))
      continue;
    char path[GameSaver::kPathSize];
    // GetFolder works on this copy, and what it leaves there becomes the row's path.
    CopyText(path, file);
    if (saver->GetFolder(path, sizeof path))
      AddSavedGame(name, path);
  }
  GetList()->SortItems();
}

void SaveRestoreDialog::AddSavedGame(const char *name, const char *path) {
  auto *entry = new SavedGameListText;
  CopyText(entry->path, path);
  GetList()->AddItem(entry, name);
}

SavedGamesListBox *SaveRestoreDialog::GetList() const { return dynamic_cast<SavedGamesListBox *>(GetListBox(0)); }

SavedGameListText *SaveRestoreDialog::GetSelectedEntry() const {
  SavedGamesListBox *list = GetList();
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    if (list->IsItemSelected(i))
      return dynamic_cast<SavedGameListText *>(list->GetItem(i));
  return nullptr;
}

const char *SaveRestoreDialog::GetSelectedPath() const {
  SavedGameListText *entry = GetSelectedEntry();
  // The path lies inside the row's entry, so the pointer must not be kept once that row is
  // removed. An empty string stands for no selection.
  return entry ? entry->path : "";
}

// Case is ignored, so "GAME1" finds "game1". The first such row wins, and -1 means no match, no
// list or a null name.
int SaveRestoreDialog::FindEntry(const char *name) const {
  SavedGamesListBox *list = GetList();
  for (int i = 0; list && name && i < list->GetItemCount(); ++i)
    if (strcasecmp(list->GetItemTextAt(i), name) == 0)
      return i;
  return -1;
}

const char *SaveRestoreDialog::GetTypedName() const {
  const char *text = GetEditBoxText(0);
  return text ? text : "";
}

void SaveRestoreDialog::SelectionChanged() {
  SavedGameListText *entry = GetSelectedEntry();
  if (!entry)
    return;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  char date[64] = "";
  // If the file's attributes cannot be read the date stays empty, while the name is still shown.
  if (GetFileAttributesExA(entry->path, GetFileExInfoStandard, &data))
    FormatSavedOn(data.ftLastWriteTime, date, sizeof date);
  SetText(kDateText, date);
  SetText(kSavedOnText, GetShellString("SID_SHELL_SAVEDON_COLON"));
  SetText(kNameText, entry->GetText());
  if (!save_) {
    SavedGame header;
    if (GameSaver *saver = Saver(); saver && saver->CheckHeader(header))
      picture_->LoadPicture(header);
    return;
  }
  // Save mode leaves the captured screen in the picture and takes the row's name into the field,
  // ready to be saved over.
  if (vokEditBox *name = GetEditBox(0))
    name->SetTextToFit(entry->GetText());
}

void SaveRestoreDialog::NameTyped() {
  SavedGamesListBox *list = GetList();
  if (!list)
    return;
  // Clearing first means a name that matches no row ends with none selected. The texts are then
  // blanked, so an earlier game's details do not stand beside a new name.
  list->ClearSelection();
  int match = FindEntry(GetTypedName());
  if (match >= 0) {
    list->SetSelection(match, true);
    return;
  }
  SetText(kDateText, "");
  SetText(kSavedOnText, "");
  SetText(kNameText, "");
}

const char *SaveRestoreDialog::RolloverKey(const vokEvent *event) const {
  struct Entry {
    const vokFeature *control;
    const char *saveKey, *restoreKey;
  };
  SavedGamesListBox *list = GetList();
  // Texts 1 to 4 belong to save mode and 6 to 9 to restore mode, in the same order: OK, Cancel,
  // list row, picture. The first control found under the event decides.
  const Entry entries[] = {
      {GetButton(kOkButton), "SID_SHELL_SAVEGAME_ROLLOVER1", "SID_SHELL_SAVEGAME_ROLLOVER6"},
      {GetButton(kCancelButton), "SID_SHELL_SAVEGAME_ROLLOVER2", "SID_SHELL_SAVEGAME_ROLLOVER7"},
  };
  for (const Entry &entry : entries)
    if (entry.control && entry.control->OnMe(event))
      return save_ ? entry.saveKey : entry.restoreKey;
  for (int row = 0; list && row < list->GetVisibleRowCount(); ++row)
    if (const vokFeature *text = list->GetRow(row); text && text->OnMe(event))
      return save_ ? "SID_SHELL_SAVEGAME_ROLLOVER3" : "SID_SHELL_SAVEGAME_ROLLOVER8";
  if (picture_ && picture_->OnMe(event))
    return save_ ? "SID_SHELL_SAVEGAME_ROLLOVER4" : "SID_SHELL_SAVEGAME_ROLLOVER9";
  // The name field is made in save mode alone and Delete in restore mode alone, so texts 5 and 10
  // have no counterpart; the null tests cover the mode without the control.
  if (const vokEditBox *name = GetEditBox(0); name && name->OnMe(event))
    return "SID_SHELL_SAVEGAME_ROLLOVER5";
  if (const vokButton *remove = GetButton(kDeleteButton); remove && remove->OnMe(event))
    return "SID_SHELL_SAVEGAME_ROLLOVER10";
  return nullptr;
}
