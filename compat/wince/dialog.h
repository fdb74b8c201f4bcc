// Modal dialogs from dialog templates: static texts, push buttons, check boxes, radio
// buttons, group boxes and a read-only scrolling edit box. Dialog units are 1.5 pixels.
// While a dialog runs its own message loop, other messages (timers) are dispatched as
// usual; stylus taps on the dialog press its controls.
#pragma once
#include "win32/user.h" // SetWindowPos
#include "win32/window.h"

#include <string>
#include <vector>

typedef intptr_t INT_PTR;
typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#pragma pack(push, 2)
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x, y, cx, cy;
};
#pragma pack(pop)

#define DS_SETFONT 0x40
#define BS_PUSHBUTTON 0x0
#define BS_DEFPUSHBUTTON 0x1
#define BS_CHECKBOX 0x2
#define BS_AUTOCHECKBOX 0x3
#define BS_RADIOBUTTON 0x4
#define BS_GROUPBOX 0x7
#define BS_AUTORADIOBUTTON 0x9
#define SS_LEFT 0x0
#define SS_CENTER 0x1
#define SS_RIGHT 0x2
#define ES_MULTILINE 0x4
#define ES_READONLY 0x800
#define WS_GROUP 0x00020000u
#define WS_VSCROLL 0x00200000u
#define WS_TABSTOP 0x00010000u
#define BN_CLICKED 0
#define BST_UNCHECKED 0
#define BST_CHECKED 1

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DLGTEMPLATE *dialog, HWND owner, DLGPROC proc, LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);
BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR *text);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

namespace compat {
HWND OpenDialog(); // the dialog that runs now (the innermost), or null
// The texts of the open dialog's controls, by id (tests read what a dialog shows).
std::string DialogItemText(int id);
int DialogItemFirstLine(int id); // an edit box's first line shown
// The texts of the open dialog that run past their control (wider than the room beside a
// check box, taller than a static's box, ...), measured in the font they are drawn in.
std::vector<std::string> DialogTextsCut();
} // namespace compat
