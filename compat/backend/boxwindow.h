// The stand-in's own message box (internal): a pop-up owned by the program's window,
// centred on that window and kept on the screen, drawn with the stand-in's GDI. The
// system's box that SDL shows places itself by the window's offset taken twice, so on X11
// it stood partly off the window.
#pragma once
#include "win32/types.h"
#include <string>
#include <utility>
#include <vector>

namespace compat {
struct BoxButton {
  int id;
  std::string label;
  RECT rect; // in the box
};

struct BoxLayout {
  RECT window{};  // on the screen
  RECT caption{}; // in the box: the title strip
  RECT text{};    // in the box: where the whole text is drawn
  std::vector<BoxButton> buttons;
  bool textWhole = false; // the whole text fits in the box and the box on the screen
};

// The box for a text, a caption and buttons (id, label) over the owner's rectangle on a
// screen rectangle: sized to its text, centred on the owner, moved inside the screen.
BoxLayout LayOutBox(const std::string &text, const std::string &caption,
                    const std::vector<std::pair<int, std::string>> &buttons, const RECT &owner,
                    const RECT &screen);

// Shows the box over the owner and waits for a button, Enter (the default button) or
// Escape (the cancelling one); a termination request ends it with the cancelling answer.
// 0 when no box can be shown here (no window, or not the windows' thread).
int RunBoxWindow(HWND owner, const std::string &text, const std::string &caption,
                 const std::vector<std::pair<int, std::string>> &buttons, int defaultAnswer, int cancelAnswer);
} // namespace compat
