// Forms, menu bars, dialogs and event dispatch of the handheld model.
#pragma once
#include "handheld/kit/kit_event.h"
#include "wince/dialog.h"

#include <cstdint>

namespace kit {

struct KitForm {
  uint16_t formId = 0;
  uint16_t menuBarId = 0;
};
typedef bool (*FormEventHandler)(KitEvent *event);

KitForm *InitForm(uint16_t formId); // becomes the active form record
void FreeForm(KitForm *form);
// Close for the active form, then load and open for the new one, through the program's DispatchEvent.
void GotoForm(uint16_t formId);
void SetFormEventHandler(KitForm *form, FormEventHandler handler);
bool DispatchFormEvent(KitEvent *event); // false when no handler is registered
uint16_t GetActiveFormId();
KitForm *GetActiveForm();
void SetMenuBar(KitForm *form, uint16_t menuBarId);
uint16_t GetMenuBarId();

uint16_t ShowAlert(uint16_t dialogId); // 0xFFFF when the dialog is missing
int32_t ShowDialog(uint16_t dialogId);
// A dialog resource run modally over the main window with the program's own procedure,
// which receives the parameter with WM_INITDIALOG; -1 when the dialog is missing.
INT_PTR RunDialog(uint16_t dialogId, DLGPROC proc, LPARAM parameter);
INT_PTR AlertDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FormDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void PlayAlertSound(int kind);

// Posts a copy of the record to the main window as WM_USER; the window procedure
// dispatches and frees it.
void ForwardEventAsMessage(const KitEvent *event);
int FlushPenMessages();
} // namespace kit
