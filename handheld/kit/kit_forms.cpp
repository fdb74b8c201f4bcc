/*
 * Keeps the active form, its handler and the menu bar in the state shared through Kit(), and
 * reports form changes and pen presses in dialogs as events to DispatchEvent. GotoForm only sends
 * events and records the id; the form object itself comes from InitForm and goes through FreeForm.
 * Dialogs are built from resource templates and block their caller until one of the procedures
 * here ends them.
 */
#include "handheld/kit/kit_forms.h"

#include "handheld/kit/kit_state.h"
#include "handheld/kit/program_shell.h"
#include "wince/dialog.h"
#include "wince/resources.h"
#include "wince/shell.h"
#include "wince/window.h"

#include "win32/msgbox.h"

#include <cstring>

namespace kit {

namespace {
KitEvent FormEvent(uint32_t kind, uint16_t formId) {
  KitEvent e;
  e.kind = kind;
  e.SetWord(12, formId);
  return e;
}

struct PenSound {
  int kind;
  UINT beep;
};
const PenSound kAlertSounds[] = {{1, 0x40}, {2, 0x40}, {3, 0x10}, {4, 0}, {5, 0x30}, {6, 0x20}, {7, 0}};
} // namespace

// The new form becomes the active one at once; the one it replaces is not deleted.
KitForm *InitForm(uint16_t formId) {
  auto *form = new KitForm;
  form->formId = formId;
  Kit().activeForm = form;
  Kit().activeFormId = formId;
  return form;
}

void FreeForm(KitForm *form) {
  // Clears the shared pointer before the form goes, so GetActiveForm cannot return a deleted one.
  // The active id stays.
  if (Kit().activeForm == form)
    Kit().activeForm = nullptr;
  delete form;
}

void GotoForm(uint16_t formId) {
  if (Kit().activeForm) {
    KitEvent close = FormEvent(EVENT_FORM_CLOSE, Kit().activeForm->formId);
    DispatchEvent(&close);
  }
  // Changed after the old form's close event and before the new form's load event, so
  // GetActiveFormId names the form each event is about.
  Kit().activeFormId = formId;
  KitEvent load = FormEvent(EVENT_FORM_LOAD, formId), open = FormEvent(EVENT_FORM_OPEN, formId);
  DispatchEvent(&load);
  DispatchEvent(&open);
}

// There is one handler for the whole program: the form argument is ignored and a new handler
// replaces the last.
void SetFormEventHandler(KitForm *, FormEventHandler handler) { Kit().formHandler = handler; }

bool DispatchFormEvent(KitEvent *event) { return Kit().formHandler && Kit().formHandler(event); }

uint16_t GetActiveFormId() { return Kit().activeFormId; }
KitForm *GetActiveForm() { return Kit().activeForm; }
uint16_t GetMenuBarId() { return Kit().menuBarId; }

void SetMenuBar(KitForm *form, uint16_t menuBarId) {
  KitState &kit = Kit();
  // Asking for the bar already shown creates nothing; otherwise the old window is destroyed before
  // its successor is made.
  if (menuBarId != kit.menuBarId) {
    if (kit.menuBarWindow)
      DestroyWindow(kit.menuBarWindow);
    SHMENUBARINFO info{};
    info.cbSize = 32;
    info.hwndParent = kit.mainWindow;
    info.nToolBarId = menuBarId;
    info.hInstRes = kit.instance;
    SHCreateMenuBar(&info);
    kit.menuBarWindow = info.hwndMB;
  }
  kit.menuBarId = menuBarId;
  if (form)
    form->menuBarId = menuBarId;
}

INT_PTR RunDialog(uint16_t dialogId, DLGPROC proc, LPARAM parameter) {
  HRSRC resource = FindResourceW(Kit().instance, MAKEINTRESOURCEW(dialogId), RT_DIALOG);
  auto *dialog = static_cast<const DLGTEMPLATE *>(LockResource(LoadResource(Kit().instance, resource)));
  if (!dialog)
    return -1;
  return DialogBoxIndirectParamW(Kit().instance, dialog, Kit().mainWindow, proc, parameter);
}

// Gives 0 for OK and 1 for cancel. A missing template makes RunDialog return -1, which becomes
// 65535 here but stays -1 in ShowDialog.
uint16_t ShowAlert(uint16_t dialogId) { return uint16_t(RunDialog(dialogId, AlertDialogProc, 0)); }
int32_t ShowDialog(uint16_t dialogId) { return int32_t(RunDialog(dialogId, AlertDialogProc, 0)); }

INT_PTR AlertDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // Centred on the main window's client area, which lies below the title bar.
    RECT parent{}, where{}, own{};
    GetClientRect(Kit().mainWindow, &parent);
    GetWindowRect(Kit().mainWindow, &where);
    GetClientRect(dialog, &own);
    SetWindowPos(dialog, nullptr, where.left + (parent.right - own.right) / 2, where.top + (parent.bottom - own.bottom) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam) == IDOK ? 0 : 1);
    return TRUE;
  }
  return FALSE;
}

// Lays the dialog over the main window at the size of its client area. The dialog receives the pen
// presses while it is open, so they are passed on as pen events, in the dialog's own client
// coordinates.
INT_PTR FormDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    RECT parent{}, where{};
    GetClientRect(Kit().mainWindow, &parent);
    GetWindowRect(Kit().mainWindow, &where);
    SetWindowPos(dialog, nullptr, where.left, where.top, parent.right, parent.bottom, SWP_NOZORDER);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  if (message == WM_LBUTTONDOWN) {
    KitEvent pen;
    pen.kind = EVENT_PEN_DOWN;
    pen.x = int16_t(LOWORD(lParam));
    pen.y = HIWORD(lParam);
    DispatchEvent(&pen);
    return TRUE;
  }
  return FALSE;
}

// A kind outside the table makes no sound. Kinds 4 and 7 pass 0, which asks MessageBeep for the
// default sound, not for silence.
void PlayAlertSound(int kind) {
  for (const PenSound &s : kAlertSounds)
    if (s.kind == kind)
      MessageBeep(s.beep);
}

void ForwardEventAsMessage(const KitEvent *event) {
  // The message is handled after this function has returned, so it carries a heap copy, which
  // whoever receives WM_USER then owns and must delete.
  auto *copy = new KitEvent(*event);
  if (!PostMessageW(Kit().mainWindow, WM_USER, 0, reinterpret_cast<LPARAM>(copy)))
    delete copy; // no window to take it
}

int FlushPenMessages() {
  MSG m;
  // Throws away the mouse messages waiting for any window of this thread, so earlier taps do not
  // act on what comes next.
  while (PeekMessageW(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  return 0;
}
} // namespace kit
