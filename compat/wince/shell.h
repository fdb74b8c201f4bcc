// The Pocket PC shell's menu bar and settings-change handling, and PlaySound.
// A menu bar is an RCDATA resource: WORD menu id, WORD button count, then per button
// seven WORDs {image, command, state, style, label string id, 0, submenu index}; the menu
// is an RT_MENU resource whose popups are the buttons' drop-downs. A tap on a button opens
// its drop-down on the screen; a tap on an item sends WM_COMMAND to the bar's parent.
#pragma once
#include "win32/window.h"

#include <string>
#include <vector>

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
};
struct SHACTIVATEINFO {
  DWORD cbSize;
  HWND hwndLastFocus;
  UINT fSipUp : 1;
  UINT fSipOnDeactivation : 1;
  UINT fActive : 1;
  UINT fReserved : 29;
};

#define TBSTATE_ENABLED 0x04
#define MF_GRAYED 0x0001
#define MF_POPUP 0x0010
#define MF_END 0x0080

BOOL SHCreateMenuBar(SHMENUBARINFO *info);
BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO *info);

#define SND_SYNC 0x0000u
#define SND_ASYNC 0x0001u
#define SND_NODEFAULT 0x0002u
#define SND_MEMORY 0x0004u
#define SND_PURGE 0x0040u
#define SND_RESOURCE 0x00040004u
// Plays a WAVE resource (or a wave image in memory); null stops what plays.
BOOL PlaySoundW(const WCHAR *sound, HMODULE module, DWORD flags);

namespace compat {
struct MenuBarButton {
  std::string label;
  bool enabled;
  struct Item {
    std::string text;
    WORD command;
    bool enabled, separator;
  };
  std::vector<Item> items;
};
// The menu bar that the screen shows (the newest live one), empty when none.
std::vector<MenuBarButton> CurrentMenuBar();
int OpenDropDown(); // the open drop-down's button, -1 when none
// A tap on the menu bar, in its own coordinates (0, 0 at the bar's top-left, or the
// drop-down above it); answers whether the bar took it.
bool TapMenuBar(int x, int y);
struct PlayedSound {
  WORD id;
  DWORD bytes;
};
std::vector<PlayedSound> PlayedSounds(); // every sound started, for tests
} // namespace compat
