// What the toolkit's demo programs share: their options, draining the queues, saving a
// window's back buffer, and the loop that a line on standard input ends.
//   --script     runs the program's scripted input first
//   --png FILE   saves the window's back buffer after the script
//   --ready      prints "ready X Y W H" (the client area on the screen) and closes the
//                window at the next line on standard input
#pragma once
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/RawImage.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "compat_png.h"
#include "win32/window.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace demo {
struct Options {
  bool script = false, ready = false;
  std::string png;
};

inline Options ParseOptions(int argc, char **argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--script"))
      o.script = true;
    else if (!std::strcmp(argv[i], "--ready"))
      o.ready = true;
    else if (!std::strcmp(argv[i], "--png") && i + 1 < argc)
      o.png = argv[++i];
  }
  return o;
}

inline void DispatchAll() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Until input, queued events and the paints they cause have all been handled.
inline void Drain(ZANAPI::WindowManager &manager) {
  for (int pass = 0; pass < 3; ++pass) {
    DispatchAll();
    manager.ProcessEvents();
  }
  DispatchAll();
}

inline bool SavePicture(ZANAPI::Window &window, const std::string &path) {
  ZANAPI::SmartPtr<ZANAPI::RawImage32> frame = window.GetBackBuffer()->GetRawImage();
  if (compat::WritePng(path, frame->GetWidth(), frame->GetHeight(), frame->GetPixels()))
    return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

inline void CloseWindow(void *window) { static_cast<ZANAPI::Window *>(window)->Close(); }

// Runs the window manager's loop until the window closes.
inline int RunUntilClosed(ZANAPI::MSWindow &window, ZANAPI::WindowManager &manager, bool ready) {
  std::thread closer;
  if (ready) {
    ZANAPI::Rect client;
    window.GetNativeRect(client, true);
    std::printf("ready %d %d %d %d\n", client.x, client.y, client.width, client.height);
    std::fflush(stdout);
    // Another thread reaches the window only through the queue.
    closer = std::thread([w = &window] {
      std::string line;
      std::getline(std::cin, line);
      w->PostEvent(new ZANAPI::UserEvent(CloseWindow, w));
    });
  }
  manager.RunModal();
  if (closer.joinable())
    closer.join();
  return 0;
}
} // namespace demo
