// The program's own file name, and starting other programs and documents. Programs are
// started with an argument vector, never through a command interpreter.
#pragma once
#include "win32/handles.h"
#include <string>
#include <functional>
#include <vector>

struct STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved, lpDesktop, lpTitle;
  DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute, dwFlags;
  WORD wShowWindow, cbReserved2;
  BYTE *lpReserved2;
  HANDLE hStdInput, hStdOutput, hStdError;
};
typedef STARTUPINFOA *LPSTARTUPINFOA;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
typedef PROCESS_INFORMATION *LPPROCESS_INFORMATION;

#define NORMAL_PRIORITY_CLASS 0x20u
// A started program in a session of its own, which outlives its starter.
#define DETACHED_PROCESS 0x8u
#define STILL_ACTIVE 259u
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMAXIMIZED 3
#define SE_ERR_NOASSOC 31

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
// A handle that stands for the calling process; closing it does nothing.
HANDLE GetCurrentProcess();
DWORD GetCurrentProcessId();
// Every program runs at the normal priority here.
DWORD GetPriorityClass(HANDLE process);
void GetStartupInfoA(LPSTARTUPINFOA info);
// The command line is split by the system's rules (blanks, double quotes, backslashes);
// the program is `applicationName` when given, else the first word. A host program
// without the ".exe" ending is taken for "name.exe". A started script's module file
// ($VOK_MODULE_FILE) is its own file, so the process list names it, not its interpreter.
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, void *processAttributes,
                    void *threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation);
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
// Programs here have no input queue to wait for: 0 at once for a started process.
DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds);
// Opens a document or address with the desktop's opener; above 32 once the opener runs.
// An opener that cannot start or that fails later gives a box over the owner (or the
// program's window) naming the target; its output goes to the trace log.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, INT showCommand);

namespace compat {
// Replaces the program's file name (a Windows path); empty restores the default, which is
// $VOK_MODULE_FILE (a host path) when set, else the running executable.
void SetModuleFileName(const std::string &windowsPath);
// Replaces what ShellExecute does with a target (tests record it); the result is
// ShellExecute's. An empty function restores the desktop opener.
void SetShellOpener(std::function<intptr_t(const std::string &operation, const std::string &target)> opener);
// Waits until every desktop opener started so far has ended and is reaped (programs they
// left running may live on); their failures then wait as messages for the program's loop
// (tests).
void WaitForOpeners();
// Splits a command line by the system's rules.
std::vector<std::string> SplitCommandLine(const std::string &commandLine);
} // namespace compat
