/*
 * Answers help calls by logging and recording each one, then showing the asked topic in a message
 * box. WinHelpA appends to a shared request list under a mutex, and TakeHelpRequests empties that
 * list for its caller. The lock is dropped before a box opens, so the list stays reachable
 * meanwhile.
 */
#include "win32/help.h"
#include "backend/help_topic.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>

namespace {
std::mutex helpMutex;
std::vector<compat::HelpRequest> requests;
const char kNoHelp[] = "The help for this is not on this disc.";

// The topic's title and text from the help file; false when the file or topic is missing.
bool ReadTopic(const char *helpFile, unsigned long topic, std::string &title, std::string &text) {
  // A null file name becomes an empty path, which counts as a missing topic.
  const std::string host = helpFile ? compat::HostPath(helpFile) : std::string();
  std::ifstream in(host);
  return !host.empty() && in && compat::ReadHelpTopic(in, topic, title, text);
}
} // namespace

BOOL WinHelpA(HWND window, LPCSTR helpFile, UINT command, ULONG_PTR data) {
  char line[512];
  std::snprintf(line, sizeof line, "WinHelp: %s command %u data %lu\n", helpFile ? helpFile : "", command,
                static_cast<unsigned long>(data));
  OutputDebugStringA(line);
  {
    std::lock_guard<std::mutex> lock(helpMutex);
    requests.push_back({helpFile ? helpFile : "", command, data});
  }
  // Other commands are only recorded and report success.
  if (command != HELP_CONTEXT)
    return TRUE;
  std::string title, text;
  if (!ReadTopic(helpFile, static_cast<unsigned long>(data), title, text)) {
    MessageBoxA(window, kNoHelp, "Help", MB_OK);
    return FALSE;
  }
  MessageBoxA(window, text.c_str(), title.c_str(), MB_OK);
  return TRUE;
}

namespace compat {
std::vector<HelpRequest> TakeHelpRequests() {
  std::lock_guard<std::mutex> lock(helpMutex);
  // The list is left empty, so each request is handed out once.
  return std::exchange(requests, {});
}
} // namespace compat
