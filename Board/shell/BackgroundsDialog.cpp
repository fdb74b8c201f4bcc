/*
 * Lets the main player pick a table background from a sorted list with a preview. Each list row
 * carries its background id, so the selection is read from the row and not from its position.
 * Selecting a row changes just the preview and the name; Apply writes the id into the player's
 * settings, saves them and tells the room. The help box passes mouse events to the dialog's
 * RolloverKey to find which text to show.
 */
#include "shell/BackgroundsDialog.h"
#include "shell/shellform.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

namespace {
const int kPicture = 3000245, kFrameView = 3300244;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kHelpFont = 35;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;
} // namespace

BackgroundsDialogHelpGroupBox::~BackgroundsDialogHelpGroupBox() = default;

void BackgroundsDialogHelpGroupBox::HandleEvent(vokEvent *event) {
  // The cast gives null when the box is not on a backgrounds dialog, and the event is then
  // ignored.
  auto *dialog = dynamic_cast<BackgroundsDialog *>(GetPlane());
  if (!gBackgroundsDialog || !dialog)
    return;
  // A move over no known control clears the help; other events that hit nothing leave the text
  // standing.
  if (const char *key = dialog->RolloverKey(event))
    SetHelpText(GetShellString(key));
  else if (event->type == kEventMouseMoved)
    SetHelpText("");
}

BackgroundsDialog::BackgroundsDialog() : vokDialogBox(true) {}

BackgroundsDialog::~BackgroundsDialog() {
  delete helpBox_;
  // Cleared only when it points here, so destroying one dialog cannot drop the pointer to another.
  if (gBackgroundsDialog == this)
    gBackgroundsDialog = nullptr;
}

void BackgroundsDialog::CreateControls() {
  Shell *shell = GetProductShell();
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, 0, GetShellString("SID_SHELL_BACKGROUNDS"), kTitleFont, 546, 25, 3, 3, 1,
          kAlignRight | kAlignMiddle, -1);
  AddRect(nullptr, 0, 554, 1, 3, 344, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  AddRect(nullptr, 0, 554, 1, 4, 345, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
  const char *labels[] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_GENERIC_APPLY"};
  // Button ids 0, 1 and 2 are OK, Cancel and Apply, as ButtonPressed expects; they stand at x 284,
  // 374 and 464.
  for (int i = 0; i < 3; ++i)
    AddButton(nullptr, i, i == 0 ? 3300229 : 3300222, 284 + 90 * i, 352, 1, GetShellString(labels[i]), kLabelFont,
              kPressedFont, kDisabledFont, kLabelFont, 0);
  // 13 is Enter and 27 is Escape.
  GetButton(0)->SetKeyCode(13);
  GetButton(1)->SetKeyCode(27);
  AddText(nullptr, -1, GetShellString("SID_SHELL_BACKGROUNDS_COLON"), kLabelFont, 200, 20, 25, 58, 1,
          kAlignLeft | kAlignTop, -1);
  vokListBox *list = AddListBox(nullptr, 0, 3300235, 19, 56, 1, 0, 3300204, 211, 200, 3300203, 211, 22, 3300207, 210,
                                38, 88, 210, 39, 16, 160, 7, 24, 200, 16, 12, kRowFont, kRowSelectedFont,
                                kRowDisabledFont, 0, 0, 0, 3300217);
  // Starts on the first background; ListSelectionChanged swaps in the preview of the selected row.
  AddView(nullptr, 0, shell ? shell->GetBackgroundId(0) : 0, 307, 59, 2, 0, 255, false);
  AddView(nullptr, -1, kFrameView, 300, 35, 1, 0, 255, false);
  // Left empty here; ListSelectionChanged writes the selected row's name into it.
  AddText(nullptr, 1, "", kRowFont, 215, 17, 307, 40, 3, kAlignLeft | kAlignTop, -1);
  helpBox_ = new BackgroundsDialogHelpGroupBox;
  helpBox_->SetPlane(this);
  helpBox_->Create(293, 251, 1, 244, 84, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2],
                   GetShellString("SID_GENERIC_HELP"), kLabelFont, 10, 10, 230, 71, kHelpFont, false, -1);
  helpBox_->Show();
  if (!list) {
    VOK_ASSERT_AS(false, "GetListBox(0)");
    return;
  }
  for (int i = 0; shell && i < shell->GetNumBackgrounds(); ++i) {
    auto *entry = new BackgroundsListText;
    entry->background = shell->GetBackgroundId(i);
    const char *name = shell->GetBackgroundName(entry->background);
    list->AddItem(entry, name ? name : "");
  }
  // Sorting has to come before the random row is appended, or that row would be sorted in among
  // the names.
  list->SortItems();
  auto *random = new BackgroundsListText;
  random->background = kRandom;
  random->SetText(GetShellString("SID_SHELL_RANDOM"));
  list->AppendItem(random); // the random choice stays last
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  // With no main player the random row is the one preselected.
  const int stored = main ? main->GetSettings()->background : kRandom;
  // Searched after sorting, since row numbers change there. If the stored id is not in the list,
  // no row is selected here and the first preview stays.
  for (int i = 0; i < list->GetItemCount(); ++i)
    if (static_cast<BackgroundsListText *>(list->GetItem(i))->background == stored) {
      list->SetSelection(i, true);
      // Fills the preview and the name for the starting row; view 0 and text 1 must already exist
      // by now.
      ListSelectionChanged(0);
      break;
    }
  // The list is disabled after it is filled, so the stored choice can still be seen.
  if (gFramework.fullCopy)
    list->Disable();
}

void BackgroundsDialog::ButtonPressed(int id) {
  // OK stores and closes, Cancel just closes, Apply just stores. Storing comes first because it
  // reads the list, which belongs to the dialog being closed.
  if (id == 0 || id == 2)
    Apply();
  if ((id == 0 || id == 1) && gCurrentShellRoom)
    gCurrentShellRoom->CloseBackgroundsDialog();
}

void BackgroundsDialog::ListSelectionChanged(int) {
  vokListBox *list = GetListBox(0);
  Shell *shell = GetProductShell();
  // The first selected row decides; with none selected the preview and name stay as they are.
  for (int i = 0; list && shell && i < list->GetItemCount(); ++i) {
    if (!list->IsItemSelected(i))
      continue;
    auto *entry = static_cast<BackgroundsListText *>(list->GetItem(i));
    // The random choice has no background of its own, so it gets a fixed preview view.
    if (vokView *preview = GetView(0))
      preview->SetView(entry->background == kRandom ? kRandomPreview : shell->GetBackgroundPreview(entry->background));
    SetText(1, entry->GetText());
    return;
  }
}

int BackgroundsDialog::GetSelectedBackground() const {
  vokListBox *list = GetListBox(0);
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    if (list->IsItemSelected(i))
      return static_cast<BackgroundsListText *>(list->GetItem(i))->background;
  Player *main = GetProductShell() ? GetProductShell()->GetMainPlayer() : nullptr;
  return main ? main->GetSettings()->background : kRandom;
}

void BackgroundsDialog::Apply() {
  Shell *shell = GetProductShell();
  vokListBox *list = GetListBox(0);
  // Checked separately because GetSelectedBackground falls back to the stored id and so cannot
  // tell that no row is selected.
  bool selected = false;
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    selected = selected || list->IsItemSelected(i);
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!selected || !main)
    return; // nothing chosen: nothing stored
  VOK_ASSERT_AS(main->GetSettings()->kind != kEmptySeat, "!IsEmpty()");
  // Read before the setting is overwritten. The settings are saved either way, but the room is
  // asked to change its background only for a different id: random chosen over random saves and
  // leaves the table alone.
  const int previous = main->GetSettings()->background;
  const int chosen = GetSelectedBackground();
  main->GetSettings()->background = chosen;
  shell->SaveMainPlayer();
  if (chosen != previous && gCurrentShellRoom)
    gCurrentShellRoom->ApplyBackground();
}

const char *BackgroundsDialog::RolloverKey(const vokEvent *event) const {
  Shell *shell = GetProductShell();
  const bool collection = shell && shell->IsCollection();
  const vokListBox *list = GetListBox(0);
  // Checked in order, and the first control under the mouse wins. The list is hit through its
  // background feature; a missing control is null and is skipped.
  const struct {
    const vokFeature *control;
    const char *key;
  } entries[] = {
      {GetButton(0), "SID_SHELL_BACKGROUNDS_ROLLOVER1"},
      {GetButton(1), "SID_SHELL_BACKGROUNDS_ROLLOVER2"},
      {GetButton(2), "SID_SHELL_BACKGROUNDS_ROLLOVER3"},
      {list ? list->GetBackground() : nullptr,
       collection ? "SID_SHELL_BACKGROUNDS_ROLLOVER4_COLLECTION" : "SID_SHELL_BACKGROUNDS_ROLLOVER4_STANDALONE"},
  };
  for (const auto &entry : entries)
    if (entry.control && entry.control->OnMe(event))
      return entry.key;
  return nullptr;
}
