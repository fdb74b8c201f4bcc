/*
 * Builds the dialog in which credits are typed and hands the result to the current sample room.
 * CreateControls fills the box with the last accepted amount. ButtonPressed reads the box back,
 * remembers and adds a positive amount, then asks the room to close the dialog.
 */
#include "Demo/CreditDialog.h"
#include "Demo/DemoRoom.h"
#include "Demo/DemoShell.h"
#include "Demo/shell/util.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <cstdlib>

namespace {
const int kPicture = 3300243, kOkView = 3300229, kCancelView = 3300222, kBoxView = 3300227;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kAmountFont = 31;
const int kMostDigits = 6;
} // namespace

void CreditEditBox::OnKey(vokEvent *event) {
  // As a signed char a key code of 128 or more turns negative (200 becomes -56), so the single
  // test against 24 lets both key ranges through. A disabled box passes every key on to the base
  // class.
  const auto code = static_cast<signed char>(event->key);
  if (!IsEnabled() || code <= 24 || (event->key >= '0' && event->key <= '9'))
    vokEditBox::OnKey(event);
}

CreditDialog::CreditDialog() : vokDialogBox(true) {}

void CreditDialog::CreateControls() {
  SetPicture(kPicture, 0);
  AddText(nullptr, -1, GetStringById(3300003), kTitleFont, 244, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  AddRect(nullptr, -1, 252, 1, 2, 124, 1, 112, 158, 196, 112, 158, 196);
  AddRect(nullptr, -1, 252, 1, 3, 125, 1, 242, 246, 252, 242, 246, 252);
  AddButton(nullptr, kOk, kOkView, 43, 131, 1, GetStringById(5), kLabelFont, kPressedFont, kDisabledFont, kLabelFont,
            '\r');
  AddButton(nullptr, kCancel, kCancelView, 133, 131, 1, GetStringById(6), kLabelFont, kPressedFont, kDisabledFont,
            kLabelFont, 0);
  char amount[16];
  std::snprintf(amount, sizeof amount, "%d", DemoRoom::GetLastCreditAmount());
  vokEditBox *box = AddEditBox(new CreditEditBox, kAmountBox, kBoxView, 26, 47, amount, kAmountFont, 200, 16, 9, 24,
                               1, kMostDigits, kAlignLeft | kAlignTop);
  if (box)
    box->SetMaxLength(kMostDigits);
  SetFocusFeature(box);
  AddText(nullptr, -1, GetStringById(3300004), kLabelFont, 116, 20, 33, 49, 2, kAlignLeft | kAlignTop, -1);
}

void CreditDialog::ButtonPressed(int id) {
  DemoRoom *room = DemoShell::GetCurrentSampleRoom();
  // Any button but Cancel accepts the amount. Missing or empty text reads as 0, which leaves both
  // the remembered amount and the room's credits unchanged.
  if (id != kCancel) {
    const char *typed = GetEditBoxText(kAmountBox);
    const long amount = typed ? std::strtol(typed, nullptr, 10) : 0;
    if (amount > 0) {
      DemoRoom::SetLastCreditAmount(static_cast<int32_t>(amount));
      if (room)
        room->AddCredits(static_cast<int32_t>(amount));
    }
  }
  // Closing comes last because the room disposes of this very dialog there.
  if (room)
    room->CloseCreditDialog();
}
