/*
 * Builds menu bars from resources, answers taps on them and plays wave sounds through SDL.
 * SHCreateMenuBar parses the bar and its menu, creates a window for it and appends it to a list;
 * the last live bar is the one CurrentMenuBar gives out for drawing and TapMenuBar tests. One
 * shared index tells which drop-down is open, and new bars and handled taps redraw the screen.
 * PlaySoundW stands apart and keeps its audio device between calls.
 */
#include "wince/shell.h"

#include "backend/sdl_host.h"
#include "wince/resources.h"
#include "wince/screen.h"
#include "wince/window.h"

#include "common/LittleEndian.h"

#include <SDL.h>

#include <algorithm>

namespace {
// The window's life decides how long the bar counts. The buttons are a parsed copy, and parent
// receives the WM_COMMAND of a chosen item.
struct Bar {
  HWND window, parent;
  std::vector<compat::MenuBarButton> buttons;
};
std::vector<Bar> bars;
// Counts the buttons of the newest bar, so creating or destroying a bar sets it back to -1.
int openButton = -1;
std::vector<compat::PlayedSound> played;

const int kButtonWidth = 60, kItemHeight = 20, kDropDownWidth = 150;

std::string Label(HINSTANCE instance, WORD id) {
  WCHAR text[64];
  // LoadStringW ends the buffer with a zero even when the string is missing, so an unknown id
  // gives an empty label. Labels stop at 63 units.
  LoadStringW(instance, id, text, 64);
  return compat::NarrowOf(text);
}

// Reads UTF-16 text up to its zero; false past the end.
bool ReadText(const BYTE *&p, const BYTE *end, std::string &out) {
  std::basic_string<WCHAR> text;
  for (; p + 2 <= end; p += 2) {
    WORD c = GetLE16(p);
    // p is the caller's own pointer and is left behind the zero, at the next field. On false it
    // has moved too, but out is unchanged.
    if (!c) {
      p += 2;
      out = compat::NarrowOf(text.c_str());
      return true;
    }
    text += WCHAR(c);
  }
  return false;
}

// The popups of an RT_MENU template, in order.
std::vector<std::vector<compat::MenuBarButton::Item>> ReadPopups(HINSTANCE instance, WORD menuId) {
  std::vector<std::vector<compat::MenuBarButton::Item>> popups;
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(menuId), RT_MENU);
  const BYTE *p = static_cast<const BYTE *>(LoadResource(instance, resource));
  const BYTE *end = p + SizeofResource(instance, resource);
  // A missing menu gives null. The first four bytes are the template's header, which is skipped.
  if (!p || end - p < 4)
    return popups;
  p += 4;
  while (p + 2 <= end) {
    WORD flags = GetLE16(p);
    p += 2;
    std::string title;
    // A popup entry has flags and a title but no command WORD. Any other top-level entry ends the
    // reading, since only popups become drop-downs.
    if (!(flags & MF_POPUP) || !ReadText(p, end, title))
      break;
    popups.emplace_back();
    for (bool last = false; !last && p + 4 <= end;) {
      WORD itemFlags = GetLE16(p), command = GetLE16(p + 2);
      p += 4;
      std::string text;
      if (!ReadText(p, end, text))
        return popups;
      // A template writes a separator as an item with no text and command 0.
      popups.back().push_back({text, command, !(itemFlags & MF_GRAYED), text.empty() && command == 0});
      // This MF_END closes the popup; the one in flags, tested after the loop, closes the whole
      // menu.
      last = itemFlags & MF_END;
    }
    if (flags & MF_END)
      break;
  }
  return popups;
}

LRESULT BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // With this bar gone, the one created before it becomes current again.
  if (message == WM_DESTROY) {
    std::erase_if(bars, [&](const Bar &b) { return b.window == window; });
    openButton = -1;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Bars whose window went away without its destroy message (the windowing was reset).
void ForgetDeadBars() {
  std::erase_if(bars, [](const Bar &b) { return !IsWindow(b.window); });
  if (bars.empty())
    openButton = -1;
}

void Redraw() {
  if (!bars.empty())
    compat::PresentHandheldScreen();
}
} // namespace

BOOL SHCreateMenuBar(SHMENUBARINFO *info) {
  if (!info)
    return FALSE;
  // Cleared first, so a failure below leaves the caller with no bar window.
  info->hwndMB = nullptr;
  HRSRC resource = FindResourceW(info->hInstRes, MAKEINTRESOURCEW(info->nToolBarId), RT_RCDATA);
  const BYTE *p = static_cast<const BYTE *>(LoadResource(info->hInstRes, resource));
  DWORD size = SizeofResource(info->hInstRes, resource);
  // A button takes 14 bytes, so three need 4 + 3 * 14 = 46. Testing for 4 bytes first keeps the
  // read of the count inside the data.
  if (!p || size < 4 || size < 4u + 14u * GetLE16(p + 2))
    return FALSE;
  auto popups = ReadPopups(info->hInstRes, GetLE16(p));
  Bar bar{nullptr, info->hwndParent, {}};
  for (WORD i = 0; i < GetLE16(p + 2); ++i) {
    const BYTE *b = p + 4 + 14 * i;
    WORD submenu = GetLE16(b + 12);
    compat::MenuBarButton button{Label(info->hInstRes, GetLE16(b + 8)), (GetLE16(b + 4) & TBSTATE_ENABLED) != 0, {}};
    // An index past the last popup, such as 0xFFFF, leaves the button without items.
    if (submenu < popups.size())
      button.items = popups[submenu];
    bar.buttons.push_back(button);
  }
  WNDCLASSA barClass{};
  barClass.lpfnWndProc = BarProc;
  barClass.lpszClassName = "menu_worker";
  RegisterClassA(&barClass); // fails harmlessly when it exists
  ForgetDeadBars();
  bar.window = CreateWindowExA(0, "menu_worker", "", 0, 0, kHandheldScreenHeight - kHandheldBarHeight,
                               kHandheldScreenWidth, kHandheldBarHeight, info->hwndParent, nullptr, nullptr, nullptr);
  if (!bar.window)
    return FALSE;
  bars.push_back(bar);
  openButton = -1;
  info->hwndMB = bar.window;
  Redraw();
  return TRUE;
}

BOOL SHHandleWMSettingChange(HWND, WPARAM, LPARAM, SHACTIVATEINFO *) { return TRUE; }

namespace compat {
std::vector<MenuBarButton> CurrentMenuBar() {
  ForgetDeadBars();
  return bars.empty() ? std::vector<MenuBarButton>{} : bars.back().buttons;
}
int OpenDropDown() { return openButton; }

bool TapMenuBar(int x, int y) {
  ForgetDeadBars();
  if (bars.empty())
    return false;
  const Bar &bar = bars.back();
  if (y >= 0) {
    int index = x / kButtonWidth;
    bool onButton = index < int(bar.buttons.size()) && bar.buttons[size_t(index)].enabled;
    // A tap on the open button closes its list, one on another enabled button switches to that,
    // and one on a disabled button or the empty part just closes.
    openButton = onButton && openButton != index ? index : -1;
    Redraw();
    return true;
  }
  if (openButton < 0)
    return false;
  const auto &items = bar.buttons[size_t(openButton)].items;
  // In the list y is negative, and adding the list's height counts rows from its top: with three
  // items, y = -45 gives (-45 + 60) / 20 = row 0 and y = -5 gives row 2.
  int left = openButton * kButtonWidth, row = (y + int(items.size()) * kItemHeight) / kItemHeight;
  bool inside = x >= left && x < left + kDropDownWidth && row >= 0 && row < int(items.size());
  // The list closes whatever was hit. The command is posted, not sent, so the parent handles it
  // later from its queue.
  openButton = -1;
  if (inside && items[size_t(row)].enabled && !items[size_t(row)].separator)
    PostMessageA(bar.parent, WM_COMMAND, items[size_t(row)].command, 0);
  Redraw();
  return true;
}

std::vector<PlayedSound> PlayedSounds() { return played; }
} // namespace compat

BOOL PlaySoundW(const WCHAR *sound, HMODULE module, DWORD flags) {
  static SDL_AudioDeviceID device = 0;
  // Emptying the queue cuts off the sound still playing, which is all that a null sound or
  // SND_PURGE needs.
  if (device)
    SDL_ClearQueuedAudio(device);
  if (!sound || (flags & SND_PURGE))
    return TRUE;
  const BYTE *data = reinterpret_cast<const BYTE *>(sound);
  DWORD size = 0;
  // SND_RESOURCE contains the SND_MEMORY bit, so it is compared whole and tested first; otherwise
  // a resource id would be read as a memory address.
  if ((flags & SND_RESOURCE) == SND_RESOURCE) {
    HRSRC resource = FindResourceW(module, sound, reinterpret_cast<const WCHAR *>(u"WAVE"));
    data = static_cast<const BYTE *>(LoadResource(module, resource));
    size = SizeofResource(module, resource);
    if (!data)
      return FALSE;
    // Noted before the device is looked for, so a machine without sound records it too. A sound
    // with a text name gets id 0.
    played.push_back({IS_INTRESOURCE(sound) ? WORD(ULONG_PTR(sound)) : WORD(0), size});
  } else if (flags & SND_MEMORY) {
    // The RIFF length at offset 4 leaves out the first 8 bytes: a field of 1000 means 1008 bytes
    // in all.
    size = GetLE32(data + 4);
    size += 8;
  } else {
    return FALSE; // sounds by file name do not exist on the handheld's stand-in
  }
  if (!compat::EnsureSdlAudio())
    return TRUE; // no sound device: the sound counts as played
  SDL_AudioSpec spec;
  Uint8 *samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1, &spec, &samples, &length))
    return FALSE;
  // The device is opened anew for each sound because its format comes from that sound's wave
  // header.
  if (device)
    SDL_CloseAudioDevice(device);
  device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
  if (device) {
    SDL_QueueAudio(device, samples, length);
    // SDL opens a device paused. The queue holds its own copy of the samples, so they can be freed
    // right after.
    SDL_PauseAudioDevice(device, 0);
  }
  SDL_FreeWAV(samples);
  return TRUE;
}
