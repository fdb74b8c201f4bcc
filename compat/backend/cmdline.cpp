/*
 * Provides the command line in narrow and wide form, read from the process itself or set by
 * SetCommandLine. Both forms are refilled together under one mutex, and returned pointers refer to
 * the shared strings.
 */
#include "win32/cmdline.h"

#include <fstream>
#include <iterator>
#include <mutex>

namespace {
std::mutex commandLineMutex;
std::string narrowLine;
std::u16string wideLine;
bool overridden = false;

std::string OwnCommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string line;
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('\0', start);
    if (end == std::string::npos)
      end = raw.size();
    std::string arg = raw.substr(start, end - start);
    if (!line.empty())
      line += ' ';
    // Arguments with blanks and empty ones are quoted, so they stay single arguments: a, b c
    // becomes a "b c".
    line += arg.find_first_of(" \t") != std::string::npos || arg.empty() ? "\"" + arg + "\"" : arg;
    start = end + 1;
  }
  return line;
}

void Fill(const std::string &line) {
  narrowLine = line;
  wideLine.clear();
  for (unsigned char c : line)
    wideLine += static_cast<char16_t>(c); // the system's 8-bit texts are one unit a byte here
}
} // namespace

LPSTR GetCommandLineA() {
  std::lock_guard<std::mutex> lock(commandLineMutex);
  if (!overridden && narrowLine.empty())
    Fill(OwnCommandLine());
  return narrowLine.data();
}

WCHAR *GetCommandLineW() {
  // Fills both forms if needed. It must run before the lock is taken, since the mutex is not
  // recursive.
  GetCommandLineA();
  std::lock_guard<std::mutex> lock(commandLineMutex);
  return reinterpret_cast<WCHAR *>(wideLine.data());
}

namespace compat {
void SetCommandLine(const std::string &commandLine) {
  std::lock_guard<std::mutex> lock(commandLineMutex);
  // An empty text drops the override and brings back the process's own line.
  overridden = !commandLine.empty();
  Fill(overridden ? commandLine : OwnCommandLine());
}
} // namespace compat
