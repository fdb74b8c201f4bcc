// The system menu: Alt+Space shows the window's own items and the appended ones, the chosen
// one comes back as WM_SYSCOMMAND; Alt+F4 closes.
#include "win32/input.h"
#include "win32/sysmenu.h"
#include "win32/system.h"
#include "win32/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<WPARAM> commands;

LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND)
    commands.push_back(wParam & 0xFFF0);
  if (message == WM_SYSCOMMAND && wParam == 0x110)
    return 0; // the program's own item
  return DefWindowProcA(window, message, wParam, lParam);
}

class SystemMenu : public ::testing::Test {
protected:
  HWND Make(DWORD style) {
    static int n = 0;
    std::string name = "SysMenuTest" + std::to_string(n++);
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = name.c_str();
    RegisterClassA(&wc);
    return CreateWindowA(name.c_str(), "Menu test", style | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                         nullptr);
  }
  // As the keys arrive: Alt is up again by the time the message is handled.
  void AltKey(HWND window, WPARAM key) { SendMessageA(window, WM_SYSKEYDOWN, key, 1 | (1 << 29)); }
  ~SystemMenu() override {
    compat::SetSystemMenuChooser(nullptr);
    compat::ResetWindowing();
    commands.clear();
  }
};

std::string Labels(const std::vector<compat::SystemMenuItem> &items) {
  std::string all;
  for (const auto &item : items)
    all += (item.flags & MF_SEPARATOR ? std::string("-") : item.text) + "|";
  return all;
}
} // namespace

TEST_F(SystemMenu, AltSpaceShowsTheItemsAndSendsTheChosenOne) {
  HWND window = Make(WS_OVERLAPPEDWINDOW);
  HMENU menu = GetSystemMenu(window, FALSE);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, 0x110, "About");
  std::string shown;
  compat::SetSystemMenuChooser([&](HWND, const std::vector<compat::SystemMenuItem> &items) {
    shown = Labels(items);
    return UINT_PTR(0x110);
  });
  AltKey(window, VK_SPACE);
  EXPECT_EQ(shown, "Minimize|Maximize|-|Close|-|About|");
  EXPECT_EQ(commands, (std::vector<WPARAM>{SC_KEYMENU, 0x110}));

  // Maximised: Restore comes first and Maximize goes; choosing it restores.
  ShowWindow(window, SW_MAXIMIZE);
  commands.clear();
  compat::SetSystemMenuChooser([&](HWND, const std::vector<compat::SystemMenuItem> &items) {
    shown = Labels(items);
    return UINT_PTR(SC_RESTORE);
  });
  AltKey(window, VK_SPACE);
  EXPECT_EQ(shown, "Restore|Minimize|-|Close|-|About|");
  EXPECT_FALSE(IsZoomed(window));

  // Nothing chosen (Escape): nothing sent.
  commands.clear();
  compat::SetSystemMenuChooser([](HWND, const std::vector<compat::SystemMenuItem> &) { return UINT_PTR(0); });
  AltKey(window, VK_SPACE);
  EXPECT_EQ(commands, std::vector<WPARAM>{SC_KEYMENU});
  // Space without Alt is only a key.
  commands.clear();
  SendMessageA(window, WM_SYSKEYDOWN, VK_SPACE, 1);
  EXPECT_TRUE(commands.empty());
}

TEST_F(SystemMenu, AFixedWindowHasNoSizeItemsAndAltF4ClosesIt) {
  HWND window = Make(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
  std::string shown;
  compat::SetSystemMenuChooser([&](HWND, const std::vector<compat::SystemMenuItem> &items) {
    shown = Labels(items);
    return UINT_PTR(0);
  });
  AltKey(window, VK_SPACE);
  EXPECT_EQ(shown, "Close|");
  AltKey(window, 0x73 /* F4 */);
  EXPECT_FALSE(IsWindow(window));
}
