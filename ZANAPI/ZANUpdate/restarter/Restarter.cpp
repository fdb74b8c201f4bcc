#include "ZANAPI/ZANUpdate/restarter/Restarter.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/restarter/RestartSettings.h"
#include "win32/errortext.h"
#include "win32/files.h"
#include "win32/library.h"
#include "win32/process.h"
#include "win32/psapi.h"
#include "win32/sysinfo.h"
#include "win32/time.h"
#include "win32/window.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ZANUpdate {
namespace {
bool logOn = false;
constexpr DWORD kNameSize = 260;

struct SearchContext {
  std::string path;
  bool found = false;
  int32_t count = 0;
};

bool SearchCallback(DWORD, WORD, const char *fileName, void *data) {
  auto &search = *static_cast<SearchContext *>(data);
  char name[kNameSize] = {};
  std::strncpy(name, fileName ? fileName : "", kNameSize - 1);
  char shortName[kNameSize] = {};
  DWORD n = GetShortPathNameA(name, shortName, kNameSize);
  const char *compared = n > 0 && n < kNameSize ? shortName : name;
  if (strcasecmp(compared, search.path.c_str()) == 0) {
    search.found = true;
    ++search.count;
    if (search.count == 1)
      RestarterLog("  Found a running instance of %s ", compared);
    if (search.count % 30 == 0)
      RestarterLog(".");
  }
  return true;
}

// The folder of this program's own file, with its closing "\".
std::string OwnFolder() {
  char module[kNameSize * 4] = {};
  DWORD n = GetModuleFileNameA(nullptr, module, sizeof module);
  std::string path(module, n < sizeof module ? n : 0);
  size_t cut = path.find_last_of('\\');
  return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

struct TaskWalk {
  ProcessCallback callback;
  void *context;
  DWORD processId;
  bool stopped = false;
};

BOOL TaskCallback(DWORD, WORD, WORD task, const char *, const char *fileName, LPARAM data) {
  auto &walk = *reinterpret_cast<TaskWalk *>(data);
  if (!walk.callback(walk.processId, task, fileName, walk.context)) {
    walk.stopped = true;
    return TRUE; // stops the task walk
  }
  return FALSE;
}

bool EndsWithNoCase(const char *text, const char *tail) {
  size_t a = std::strlen(text), b = std::strlen(tail);
  return a >= b && strcasecmp(text + a - b, tail) == 0;
}

bool EnumerateNtProcesses(ProcessCallback callback, void *context) {
  // Our own library beside this program, never one found elsewhere; else the system's.
  HMODULE psapi = LoadLibraryA((OwnFolder() + "LundarUpPsapi.dll").c_str());
  if (!psapi)
    psapi = LoadLibraryA("PSAPI.DLL");
  if (!psapi) {
    RestarterLog("  Failed to load psapi.dll\n");
    return false;
  }
  HMODULE vdm = LoadLibraryA("VDMDBG.DLL");
  if (!vdm) {
    FreeLibrary(psapi);
    RestarterLog("  Failed to load vdmdbg.dll\n");
    return false;
  }
  auto enumProcesses = reinterpret_cast<EnumProcessesProc>(GetProcAddress(psapi, "EnumProcesses"));
  auto enumModules = reinterpret_cast<EnumProcessModulesProc>(GetProcAddress(psapi, "EnumProcessModules"));
  auto moduleFileName = reinterpret_cast<GetModuleFileNameExAProc>(GetProcAddress(psapi, "GetModuleFileNameExA"));
  auto enumTasks = reinterpret_cast<VDMEnumTaskWOWExProc>(GetProcAddress(vdm, "VDMEnumTaskWOWEx"));
  auto release = [&] {
    FreeLibrary(vdm);
    FreeLibrary(psapi);
  };
  if (!enumProcesses || !enumModules || !moduleFileName || !enumTasks) {
    release();
    RestarterLog("  Failed to get proceedure address(es)\n");
    return false;
  }
  std::vector<DWORD> ids;
  DWORD filled = 0;
  for (size_t count = 256;; count *= 2) {
    try {
      ids.assign(count, 0);
    } catch (const std::bad_alloc &) {
      release();
      RestarterLog("  Heap Alloc failed\n");
      return false;
    }
    if (!enumProcesses(ids.data(), DWORD(count * sizeof(DWORD)), &filled)) {
      release();
      RestarterLog("  Enum Processes failed\n");
      return false;
    }
    if (filled < count * sizeof(DWORD))
      break;
  }
  bool goOn = true;
  for (size_t i = 0; goOn && i < filled / sizeof(DWORD); ++i) {
    char name[kNameSize] = {};
    if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i])) {
      HMODULE module = nullptr;
      DWORD needed = 0;
      if (!enumModules(process, &module, sizeof module, &needed) || !moduleFileName(process, module, name, kNameSize))
        name[0] = 0;
      CloseHandle(process);
    }
    goOn = callback(ids[i], 0, name, context);
    if (goOn && EndsWithNoCase(name, "NTVDM.EXE")) {
      TaskWalk walk{callback, context, ids[i]};
      enumTasks(ids[i], &TaskCallback, reinterpret_cast<LPARAM>(&walk));
      goOn = !walk.stopped;
    }
  }
  release();
  return true;
}

std::string AbsolutePath(const std::string &path) {
  if (path.size() >= 3 && path[1] == ':' && path[2] == '\\')
    return path;
  char current[kNameSize * 4] = {};
  DWORD n = GetCurrentDirectoryA(sizeof current, current);
  std::string folder(current, n < sizeof current ? n : 0);
  if (!folder.empty() && folder.back() != '\\')
    folder += '\\';
  if (!path.empty() && path[0] == '\\')
    return folder.substr(0, 2) + path;
  return folder + path;
}

int Shutdown(int code) {
  const char *why = code == kRestarterSuccess          ? "success"
                    : code == kRestarterParsingFailure ? "Parsing failure"
                    : code == kRestarterUpdateFailed   ? "Unable to start update"
                                                       : "Unable to restart LundarUpdate";
  RestarterLog("  Shutting down LundarUpRestarter (%s).\n\n", why);
  return code;
}
} // namespace

void SetRestarterLog(bool on) { logOn = on; }

void RestarterLog(const char *format, ...) {
  if (!logOn)
    return;
  va_list args;
  va_start(args, format);
  AppendToLog(format, args);
  va_end(args);
}

bool EnumerateProcesses(ProcessCallback callback, void *context) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExA(&version))
    return false;
  if (version.dwPlatformId == VER_PLATFORM_WIN32_NT)
    return EnumerateNtProcesses(callback, context);
  return false; // the toolhelp list of the older family is not on this system
}

bool WaitForInstance(const std::string &program, int32_t waitTime) {
  if (program.empty())
    return false;
  RestarterLog("  Checking for a running instance of %s\n", program.c_str());
  SearchContext search;
  search.path = program;
  bool seen = false;
  for (;;) {
    search.found = false;
    EnumerateProcesses(&SearchCallback, &search);
    if (!search.found)
      break;
    seen = true;
    SpinFor(500);
  }
  if (seen)
    RestarterLog("\n");
  RestarterLog("  Instance has shut down.\n");
  if (seen && waitTime > 0) {
    RestarterLog("  Spinning for %d milliseconds.\n", waitTime);
    SpinFor(waitTime);
  }
  return seen;
}

bool StartApp(const std::string &program, const std::string &parameters) {
  if (program.empty())
    return true;
  std::string command = "\"" + program + "\" " + parameters;
  if (command.size() >= kRestarterCommandLineSize) {
    RestarterLog("  Error: the command line \"%s\" %s does not fit in %d characters.\n", program.c_str(),
                 parameters.c_str(), int(kRestarterCommandLineSize - 1));
    return false;
  }
  RestarterLog("  Attempting to start %s\n", command.c_str());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  const std::string path = AbsolutePath(program);
  if (CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, FALSE, GetPriorityClass(GetCurrentProcess()),
                     nullptr, nullptr, &startup, &info)) {
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    RestarterLog("  Application was started.\n");
    return true;
  }
  DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND) {
    RestarterLog("  Error: unable to start application, could not find it.\n");
  } else {
    char text[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0, text, sizeof text, nullptr);
    RestarterLog("  Error: unable to start application, error %d: %s", int(error), text);
  }
  return false;
}

void SpinFor(int32_t milliseconds) {
  const uint32_t end = uint32_t(GetTickCount()) + uint32_t(milliseconds);
  while (uint32_t(GetTickCount()) < end) {
    Sleep(50);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

int RunRestarter(const std::vector<std::string> &arguments) {
  std::string path;
  for (const std::string &argument : arguments)
    path += (path.empty() ? "" : " ") + argument;
  RestartSettings settings;
  settings.Read(path);
  RestarterLog("\n");
  RestarterLog("LundarUpRestarter started:\n");
  RestarterLog("  Raw parameters:\n");
  for (const std::string &argument : arguments)
    RestarterLog("    %s\n", argument.c_str());
  RestarterLog("  Settings:\n");
  RestarterLog("    Wait Time      = %d\n", settings.waitTime);
  RestarterLog("    Wait App       = %s\n", settings.waitApp.c_str());
  RestarterLog("    Restart Params = %s\n", settings.restartParams.c_str());
  RestarterLog("    Update App     = %s\n", settings.updateApp.c_str());
  RestarterLog("    Update Params  = %s\n", settings.updateParams.c_str());
  if (settings.waitApp.empty() || settings.updateApp.empty())
    return Shutdown(kRestarterParsingFailure);
  WaitForInstance(settings.waitApp, settings.waitTime);
  if (!StartApp(settings.updateApp, settings.updateParams))
    return Shutdown(kRestarterUpdateFailed);
  RestarterLog("  Spinning for %d milliseconds.\n", settings.waitTime);
  SpinFor(settings.waitTime);
  WaitForInstance(settings.updateApp, settings.waitTime);
  if (!StartApp(settings.waitApp, settings.restartParams))
    return Shutdown(kRestarterRestartFailed);
  return Shutdown(kRestarterSuccess);
}
} // namespace ZANUpdate
