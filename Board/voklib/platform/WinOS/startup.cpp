/*
 * Takes the program from WinMain to its exit code, with each step able to end the run early. The
 * steps share their results through gFramework: the program folder is stored first, because the
 * help file and the data search build paths from it, and the application must exist before its
 * settings can be read. The data is looked for before the single-instance mutex is made, and the
 * machine checks come last before the shell runs. ShutDownProgram then takes down the shell before
 * the application.
 */
#include "platform/WinOS/startup.h"
#include "platform/WinOS/ExceptionReport.h"
#include "platform/FrameworkHost.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/blockalloc.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/gdi.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/sync.h"
#include "win32/system.h"
#include "win32/wave.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const int kSerious = 2;
// 15 * 1024 * 1024 bytes, compared with the physical memory.
const SIZE_T kLowMemoryBytes = 15728640;

FrameworkHost &Host() { return GetFrameworkHost(); }

bool Opens(const char *path) {
  FILE *file = compat::OpenFile(path, "r");
  if (!file)
    return false;
  std::fclose(file);
  return true;
}

// The drive type is asked first, so a marker file on a hard disk does not make that a data disc.
// The root already ends in a backslash, so the name follows it directly.
bool DiscInDrive(char letter) {
  char root[4] = {letter, ':', '\\', 0};
  if (GetDriveTypeA(root) != DRIVE_CDROM)
    return false;
  char marker[MAX_PATH + 4];
  std::snprintf(marker, sizeof marker, "%s%s", root, Host().GetMarkerFileName());
  return Opens(marker);
}

// Null until the application is created, and again once ShutDownProgram has deleted it.
VIniFile *Settings() { return gApplication ? gApplication->GetIniFile() : nullptr; }
} // namespace

bool StoreProgramFolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  // A path that does not fit is cut and gives the buffer size as its length, so that counts as
  // failure just as 0 does.
  if (length == 0 || length >= sizeof path) {
    gFramework.programPath[0] = gFramework.programFolder[0] = 0;
    return false;
  }
  std::snprintf(gFramework.programPath, sizeof gFramework.programPath, "%s", path);
  std::snprintf(gFramework.programFolder, sizeof gFramework.programFolder, "%s", path);
  // The folder keeps its final backslash, as file names are appended to it directly:
  // "C:\App\run.exe" leaves "C:\App\".
  if (char *slash = std::strrchr(gFramework.programFolder, '\\'))
    slash[1] = 0;
  else
    gFramework.programFolder[0] = 0;
  char folder[MAX_PATH];
  std::snprintf(folder, sizeof folder, "%s", gFramework.programFolder);
  size_t n = std::strlen(folder);
  if (n > 0 && folder[n - 1] == '\\')
    folder[--n] = 0;
  // Without its backslash "C:\" becomes "C:", which means the current folder on that drive and not
  // its root; n is then 2 and the call is skipped. Network paths, which start with a backslash,
  // are skipped too.
  if (n > 2 && folder[0] != '\\')
    SetCurrentDirectoryA(folder);
  return true;
}

void FindHelpFile() {
  int length = std::snprintf(gFramework.helpFilePath, sizeof gFramework.helpFilePath, "%s%s",
                             gFramework.programFolder, Host().GetHelpFileName());
  // snprintf returns the length it wanted, so a cut path shows here. The bare file name then
  // replaces it.
  if (length >= static_cast<int>(sizeof gFramework.helpFilePath) || !Opens(gFramework.helpFilePath))
    std::snprintf(gFramework.helpFilePath, sizeof gFramework.helpFilePath, "%s", Host().GetHelpFileName());
}

int CheckSoundDevice() {
  WAVEOUTCAPSA caps;
  // Only a successful query says anything about the device.
  bool known = waveOutGetDevCapsA(0, &caps, sizeof caps) == MMSYSERR_NOERROR;
  // 0 stands both for a failed query and for a device with neither format.
  gFramework.waveSampleBits = !known                                ? 0
                              : (caps.dwFormats & WAVE_FORMAT_2M16) ? 16
                              : (caps.dwFormats & WAVE_FORMAT_2M08) ? 8
                                                                    : 0;
  // WAVECAPS_SYNC marks a driver that blocks while it plays. caps is filled only when the query
  // succeeded, so `known` has to be tested before it.
  return waveOutGetNumDevs() > 0 && known && (caps.dwSupport & WAVECAPS_SYNC) ? kSerious : 0;
}

int CheckScreen() {
  HDC desktop = GetDC(nullptr);
  gFramework.screenBitsPerPixel = static_cast<uint8_t>(GetDeviceCaps(desktop, BITSPIXEL));
  ReleaseDC(nullptr, desktop);
  return GetSystemMetrics(SM_CXSCREEN) < 640 || GetSystemMetrics(SM_CYSCREEN) < 480 ? kSerious : 0;
}

void CheckMemory() {
  MEMORYSTATUS status;
  status.dwLength = sizeof status;
  GlobalMemoryStatus(&status);
  gFramework.lowMemory = status.dwTotalPhys < kLowMemoryBytes;
}

bool FindDataDisc() {
  VIniFile *settings = Settings();
  gFramework.dataDiscDrive = static_cast<char>(settings ? settings->GetInt("CDDrive", 0) : 0);
  // With the search switched off, the stored letter is taken unchecked, even when it is 0.
  if (settings && !settings->GetBool("ForceCDSearch", true))
    return true;
  // Keeps Windows from putting up its own error box when an empty drive is probed. The mode holds
  // for the whole process and is not set back.
  SetErrorMode(SEM_FAILCRITICALERRORS);
  char found = 0;
  if (gFramework.dataDiscDrive && DiscInDrive(gFramework.dataDiscDrive))
    found = gFramework.dataDiscDrive;
  // The stored drive wins if it has the disc; otherwise the first match from C onwards does.
  for (char letter = 'c'; !found && letter <= 'z'; ++letter)
    if (DiscInDrive(letter))
      found = letter;
  if (found) {
    gFramework.dataDiscDrive = found;
    return true;
  }
  // With no drive letter, Window::HandleDeviceChange ignores disc removals, which suits a copy
  // running from the program folder.
  gFramework.dataDiscDrive = 0;
  char besideProgram[2 * MAX_PATH];
  std::snprintf(besideProgram, sizeof besideProgram, "%s%s", gFramework.programFolder,
                Host().GetMarkerFileName());
  if (Opens(besideProgram)) {
    gFramework.fullCopy = true;
    return true;
  }
  char message[256];
  std::snprintf(message, sizeof message, GetShellString("SID_SHELL_MISSINGFILES_FORMAT"),
                Host().GetProductTitle());
  ShowMessageBox(message, Host().GetProductTitle(), MB_TASKMODAL | MB_ICONSTOP);
  return false;
}

bool CheckSystem() {
  char message[256] = {}, caption[256];
  bool serious = false;
  FindHelpFile();
  if (CheckSoundDevice() == kSerious) {
    std::snprintf(message, sizeof message, "%s", GetShellString("SID_SHELL_BADSOUNDDRIVER"));
    serious = true;
  }
  // Each failed check overwrites the message, so the box shows just the last one. CheckScreen also
  // sets the bit depth tested next, so it must run before that.
  if (CheckScreen() == kSerious) {
    std::snprintf(message, sizeof message, GetShellString("SID_SHELL_BADSCREENRESOLUTION_FORMAT"),
                  Host().GetProductTitle());
    serious = true;
  }
  if (gFramework.screenBitsPerPixel < 16) {
    std::snprintf(message, sizeof message, GetShellString("SID_SHELL_BADBITDEPTH_FORMAT"),
                  Host().GetProductTitle());
    serious = true;
  }
  CheckMemory();
  if (!serious)
    return true;
  size_t used = std::strlen(message);
  std::snprintf(message + used, sizeof message - used, "%s", GetShellString("SID_SHELL_SERIOUSWARNING"));
  std::snprintf(caption, sizeof caption, GetShellString("SID_SHELL_ERROR_FORMAT"), Host().GetProductTitle());
  return ShowMessageBox(message, caption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES;
}

// The report is written after the application is deleted, so that blocks its destructor frees are
// not listed as leaks. Shutdown is called only on an application that was initialised.
bool ShutDownProgram() {
  bool memoryStats = Host().ShutDownShell();
  if (gApplication) {
    if (gApplicationInitialised)
      gApplication->Shutdown();
    delete gApplication;
    gApplication = nullptr; // nothing may reach the deleted application
    gApplicationInitialised = false;
  }
  if (memoryStats)
    WriteMemoryReport();
  return true;
}

namespace {
// A second copy ends quietly, as the first one keeps the window; one line on the terminal
// says why: "<program> is already running." with the program file's name.
void TellAlreadyRunning() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string name = path;
  if (const size_t slash = name.find_last_of("\\/"); slash != std::string::npos)
    name.erase(0, slash + 1);
  // "Game.exe" becomes "Game"; a dot in first place is kept, so the name is not emptied.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
    name.erase(dot);
  compat::WriteTerminalLine(((name.empty() ? std::string("The program") : name) + " is already running.").c_str());
}
} // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  InitFrameworkGlobals();
  gFramework.instance = instance;
  SetUnhandledExceptionFilter(ReportUnhandledException); // the frame around the whole program
  if (!StoreProgramFolder() || !Host().CreateApplicationAndShell())
    return 0;
  // The sampler's WinMain has no exception frame; its shell says it is the sampler.
  if (gFramework.sampleEdition)
    SetUnhandledExceptionFilter(nullptr);
  if (!Host().RegisterResourceFolders() || !FindDataDisc() || !Host().RegisterPackageFiles())
    return 0;
  HANDLE mutex = nullptr;
  if (Host().UsesSingleInstanceMutex()) {
    mutex = CreateMutexA(nullptr, FALSE, Host().GetInstanceMutexName());
    // CreateMutexA returns a valid handle even when the mutex exists already; only the last error
    // tells the two apart, so it is read before any other call can change it.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
      CloseHandle(mutex);
      TellAlreadyRunning();
      ShutDownProgram();
      return 0;
    }
  }
  if (!Host().CheckAfterMutex()) {
    if (mutex)
      CloseHandle(mutex);
    ShutDownProgram();
    return 0;
  }
  if (!CheckSystem())
    return 0;
  int result = Host().RunShell();
  // The handle is held while the shell runs, since the mutex exists only as long as some handle to
  // it is open.
  if (mutex)
    CloseHandle(mutex);
  ShutDownProgram();
  return result;
}
