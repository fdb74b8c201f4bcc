/*
 * Lets the main player choose a card back from a sorted list and a card front from radio buttons,
 * each with a preview. Either half may be absent: OffersBacks and OffersFronts decide which
 * controls are created, and later code checks them or tests for null. Selecting changes only the
 * previews; Apply passes the choices to the shell, saves once and tells the room. The help box
 * asks RolloverKey which text fits the control under the mouse.
 */
#include "shell/CardsDialog.h"
#include "shell/shellform.h"
#include "platform/sysfuncs.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/voklistbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokview.h"

namespace {
const int kPicture = 3000246, kRadioView = 3300202;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kHelpFont = 35;
const int kRowFont = 31, kRowSelectedFont = 69, kRowDisabledFont = 66;
const int kRolloverFronts = 6; // the help names the first six fronts

// The radio buttons use the front's own id as button id, so ButtonPressed needs this to tell them
// from OK, Cancel and Apply, which are 0 to 2. A front with an id not covered here can be selected
// but gets no preview.
bool IsShellCardFront(int id) { return id == 2800 || id == 27127 || id == 27694 || (id >= 3150000 && id <= 3150003); }
} // namespace

CardsDialogHelpGroupBox::~CardsDialogHelpGroupBox() = default;

void CardsDialogHelpGroupBox::HandleEvent(vokEvent *event) {
  // The cast gives null when the box is on some other kind of plane, and the event is then
  // ignored.
  auto *dialog = dynamic_cast<CardsDialog *>(GetPlane());
  if (!gCardsDialog || !dialog)
    return;
  // The help text is cleared only by a mouse move that hits no control; other events leave it.
  if (const char *key = dialog->RolloverKey(event))
    SetHelpText(GetShellString(key));
  else if (event->type == kEventMouseMoved)
    SetHelpText("");
}

CardsDialog::CardsDialog() : vokDialogBox(true) {}

CardsDialog::~CardsDialog() {
  delete helpBox_;
  // The shared pointer is cleared only if it refers to this dialog.
  if (gCardsDialog == this)
    gCardsDialog = nullptr;
}

// A forced card back of 0 means the room leaves the choice open. With no room the backs are
// offered too.
bool CardsDialog::OffersBacks() const { return !gCurrentShellRoom || gCurrentShellRoom->GetForcedCardBack() == 0; }

bool CardsDialog::OffersFronts() const { return GetProductShell() && GetProductShell()->HasCardFronts(); }

void CardsDialog::CreateControls() {
  Shell *shell = GetProductShell();
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, 0, "Cards", kTitleFont, 427, 25, 3, 5, 1, kAlignRight | kAlignTop, -1);
  AddRect(nullptr, 0, 433, 1, 3, 337, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  AddRect(nullptr, 0, 433, 1, 4, 338, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
  const char *labels[] = {"SID_GENERIC_OK", "SID_GENERIC_CANCEL", "SID_GENERIC_APPLY"};
  // OK, Cancel and Apply get ids 0, 1 and 2 and stand at x 164, 254 and 344.
  for (int i = 0; i < 3; ++i)
    AddButton(nullptr, i, i == 0 ? 3300229 : 3300222, 164 + 90 * i, 349, 1, GetShellString(labels[i]), kLabelFont,
              kPressedFont, kDisabledFont, kLabelFont, 0);
  GetButton(0)->SetKeyCode(13);
  GetButton(1)->SetKeyCode(27);
  // Where backs are not offered, list 0 and view 0 do not exist, so code that uses them has to
  // allow for null.
  if (OffersBacks() && shell) {
    AddText(nullptr, -1, GetShellString("SID_SHELL_CARDBACKS_COLON"), kLabelFont, 200, 20, 12, 105, 1,
            kAlignLeft | kAlignTop, -1);
    AddListBox(nullptr, 0, 3300235, 6, 103, 1, 0, 3300204, 211, 200, 3300203, 211, 22, 3300207, 210, 38, 88, 210, 39,
               16, 160, 7, 24, 200, 16, 12, kRowFont, kRowSelectedFont, kRowDisabledFont, 0, 0, 0, 3300217);
    AddView(nullptr, 0, shell->GetCardBack(), 276, 106, 1, 0, 255, false);
  }
  if (OffersFronts() && shell) {
    vokView *front = AddView(nullptr, 1, shell->GetPlayerCardFront(), 346, 106, 1, 0, 255, false);
    // Some fronts have their preview on the last cel of the view, so the cel is set as well as the
    // view.
    if (front && shell->IsCardFrontPreviewOnLastCel(shell->GetPlayerCardFront()))
      front->SetCel(front->LastCel());
    AddGroupBox(nullptr, 0, GetShellString("SID_SHELL_CARDFRONTS"), kLabelFont, 344, 60, 6, 40, 1, EtchedShadow()[0],
                EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], false);
    for (int i = 0; i < shell->GetNumCardFronts(); ++i) {
      const int id = shell->GetCardFrontId(i);
      const char *name = shell->GetCardFrontName(id);
      // Filled in columns of two: button 0 stands at 18, 53, button 1 below it at 18, 73, and
      // button 3 at 133, 73.
      AddRadioButton(nullptr, nullptr, id, kFrontsGroup, kRadioView, (i / 2) * 115 + 18, (i % 2) * 20 + 53, 1,
                     name ? name : "", kRowFont, kRowSelectedFont, kRowDisabledFont, kRowFont, 20, 0);
    }
  }
  helpBox_ = new CardsDialogHelpGroupBox;
  helpBox_->SetPlane(this);
  helpBox_->Create(247, 197, 1, 184, 134, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], EtchedLight()[0], EtchedLight()[1], EtchedLight()[2],
                   GetShellString("SID_GENERIC_HELP"), kLabelFont, 10, 10, 170, 120, kHelpFont, false, -1);
  helpBox_->Show();
  if (OffersBacks() && shell) {
    vokListBox *list = GetListBox(0);
    if (!list) {
      VOK_ASSERT_AS(false, "GetListBox(0)");
      return;
    }
    // Each row keeps its card back id, so sorting by name does not lose the link to the back.
    for (int i = 0; i < shell->GetNumCardBacks(); ++i) {
      auto *entry = new CardBacksListText;
      entry->cardBack = shell->GetCardBackId(i);
      const char *name = shell->GetCardBackName(entry->cardBack);
      list->AddItem(entry, name ? name : "");
    }
    list->SortItems();
    // The current back is looked up after sorting, when the row numbers are final. View 0 already
    // shows it, so the preview needs no update here.
    for (int i = 0; i < list->GetItemCount(); ++i)
      if (static_cast<CardBacksListText *>(list->GetItem(i))->cardBack == shell->GetCardBack()) {
        list->SetSelection(i, true);
        break;
      }
  }
  // Marks the front in use, which view 1 has shown since it was created.
  if (OffersFronts() && shell)
    if (vokRadioButtonGroup *group = GetRadioButtonGroup(kFrontsGroup))
      group->SelectById(shell->GetPlayerCardFront());
}

void CardsDialog::ShowFront(int front) {
  Shell *shell = GetProductShell();
  vokView *view = GetView(1);
  if (!shell || !view)
    return;
  view->SetView(front);
  // Asked after SetView, because the last cel depends on the view now shown. Other fronts go back
  // to cel 0, or the cel of the previous front would remain.
  view->SetCel(shell->IsCardFrontPreviewOnLastCel(front) ? view->LastCel() : 0);
}

void CardsDialog::ButtonPressed(int id) {
  // Storing comes before closing because it reads the dialog's list and radio buttons.
  if (id == 0 || id == 2)
    Apply();
  if ((id == 0 || id == 1) && gCurrentShellRoom)
    gCurrentShellRoom->CloseCardsDialog();
  // Front ids start at 2800, so this is skipped for OK and Cancel and no control is used after the
  // room has closed the dialog.
  if (IsShellCardFront(id) && OffersFronts())
    ShowFront(id);
}

void CardsDialog::ListSelectionChanged(int) {
  if (!OffersBacks())
    return;
  vokListBox *list = GetListBox(0);
  // Previews the selected back; the shell's card back stays the same until Apply.
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    if (list->IsItemSelected(i))
      if (vokView *preview = GetView(0))
        preview->SetView(static_cast<CardBacksListText *>(list->GetItem(i))->cardBack);
}

int CardsDialog::GetSelectedBack() const {
  vokListBox *list = GetListBox(0);
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    if (list->IsItemSelected(i))
      return static_cast<CardBacksListText *>(list->GetItem(i))->cardBack;
  // With no row selected this is the shell's current back, or 0 without a shell.
  return GetProductShell() ? GetProductShell()->GetCardBack() : 0;
}

void CardsDialog::Apply() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  bool stored = false;
  vokListBox *list = GetListBox(0);
  // Scanned separately because GetSelectedBack also returns an id when no row is selected.
  bool backSelected = false;
  for (int i = 0; list && i < list->GetItemCount(); ++i)
    backSelected = backSelected || list->IsItemSelected(i);
  if (OffersBacks() && backSelected) {
    shell->SetCardBack(GetSelectedBack());
    stored = true;
  }
  // Null when fronts are not offered, which leaves the stored front alone.
  vokRadioButtonGroup *group = OffersFronts() ? GetRadioButtonGroup(kFrontsGroup) : nullptr;
  if (group && group->GetSelected()) {
    // The selected button's id is the front's id, so it is stored without any lookup.
    shell->SetPlayerCardFront(group->GetSelectedId());
    stored = true;
  }
  // Back and front share one save, made after both have been set.
  if (stored) // nothing chosen: nothing stored
    shell->SaveMainPlayer();
  // The room is told even when neither choice differs from before.
  if (gCurrentShellRoom)
    gCurrentShellRoom->CardsChanged();
}

const char *CardsDialog::RolloverKey(const vokEvent *event) const {
  Shell *shell = GetProductShell();
  const bool collection = shell && shell->IsCollection();
  // Null when the dialog offers no backs; the list's entry below is then skipped.
  const vokListBox *list = GetListBox(0);
  const struct {
    const vokFeature *control;
    const char *key;
  } entries[] = {
      {GetButton(0), "SID_SHELL_CARDBACKS_ROLLOVER1"},
      {GetButton(1), "SID_SHELL_CARDBACKS_ROLLOVER2"},
      {GetButton(2), "SID_SHELL_CARDBACKS_ROLLOVER3"},
      {list ? list->GetBackground() : nullptr,
       collection ? "SID_SHELL_CARDBACKS_ROLLOVER4_COLLECTION" : "SID_SHELL_CARDBACKS_ROLLOVER4_STANDALONE"},
  };
  for (const auto &entry : entries)
    if (entry.control && entry.control->OnMe(event))
      return entry.key;
  static const char *const kFrontKeys[kRolloverFronts] = {
      "SID_SHELL_CARDBACKS_ROLLOVER5", "SID_SHELL_CARDBACKS_ROLLOVER6", "SID_SHELL_CARDBACKS_ROLLOVER7",
      "SID_SHELL_CARDBACKS_ROLLOVER8", "SID_SHELL_CARDBACKS_ROLLOVER9", "SID_SHELL_CARDBACKS_ROLLOVER10"};
  // Matched by position in the group, not by front id: the first button gives ROLLOVER5 and the
  // sixth ROLLOVER10. A seventh front has no help text, so the result is null.
  const vokRadioButtonGroup *group = GetRadioButtonGroup(kFrontsGroup);
  for (int i = 0; group && i < group->GetSize() && i < kRolloverFronts; ++i)
    if (const vokRadioButton *button = group->GetAt(i); button && button->OnMe(event))
      return kFrontKeys[i];
  return nullptr;
}
