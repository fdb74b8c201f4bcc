// The kit's program-wide state (internal to the kit).
#pragma once
#include "handheld/kit/kit_window.h"

namespace kit {

struct KitForm;
struct KitEvent;
typedef bool (*FormEventHandler)(KitEvent *event);

struct KitState {
  HINSTANCE instance = nullptr;
  HWND mainWindow = nullptr;
  KitWindow *displayWindow = nullptr;
  KitWindow *drawWindow = nullptr;
  HDC paintDc = nullptr; // while a paint request is handled
  COLORREF foreColour = RGB(0, 0, 0), backColour = RGB(255, 255, 255), textColour = RGB(0, 0, 0);
  KitForm *activeForm = nullptr;
  uint16_t activeFormId = 0;
  FormEventHandler formHandler = nullptr;
  uint16_t menuBarId = 0;
  HWND menuBarWindow = nullptr;
  uint16_t fontId = 0;
  int32_t narrowText = 0; // text in font 0 at this width (tenths of a point); 0: the context's own
  WCHAR stringBuffer[256] = {};
};

KitState &Kit();
} // namespace kit
