/*
 * Joins arguments into one quoted command line and starts the program with it, so that the started
 * program's parser recovers each argument unchanged.
 */
#include "ZANAPI/ZANUpdate/ProgramStart.h"

namespace ZANUpdate {
std::string QuoteArgument(const std::string &argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: doubled there, and the quote escaped.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

bool StartProgram(const std::vector<std::string> &arguments, PROCESS_INFORMATION *info) {
  if (arguments.empty() || arguments[0].empty()) {
    // Set by hand, since no system call has failed yet and callers read GetLastError.
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  std::string line;
  for (const std::string &a : arguments)
    line += (line.empty() ? "" : " ") + QuoteArgument(a);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION local{};
  // The program path is passed separately, so blanks in it cannot change which file is started.
  if (!CreateProcessA(arguments[0].c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &local))
    return false;
  // With info given, the caller owns both handles and must close them.
  if (info) {
    *info = local;
  } else {
    CloseHandle(local.hThread);
    CloseHandle(local.hProcess);
  }
  return true;
}
} // namespace ZANUpdate
