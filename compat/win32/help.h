// The help viewer. There is no help engine here: the help file is a text of our own, one
// topic a section ("[topic NUMBER TITLE]" then its lines), and a topic asked for is shown
// in a message box; a missing file or topic gives a box saying so. Each request is also
// logged on the debugger output and kept for tests.
#pragma once
#include "win32/types.h"
#include <string>
#include <vector>

#define HELP_CONTEXT 0x0001u
#define HELP_QUIT 0x0002u

BOOL WinHelpA(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data);

namespace compat {
struct HelpRequest {
  std::string file;
  UINT command;
  ULONG_PTR data;
};
std::vector<HelpRequest> TakeHelpRequests(); // and forget them
} // namespace compat
