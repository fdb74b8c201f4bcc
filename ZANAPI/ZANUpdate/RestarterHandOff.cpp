#include "ZANAPI/ZANUpdate/RestarterHandOff.h"
#include "ZANAPI/ZANUpdate/LundarUpMain.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/cmdline.h"
#include "win32/executable.h"
#include "win32/fileio.h"
#include "win32/files.h"
#include "win32/process.h"
#include "win32/profile.h"
#include "win32/resources.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace ZANUpdate {
namespace {
constexpr DWORD kPathSize = 260;

GUIString Text(int id) { return UpdaterConfig::Get().resources.GetString(id); }

ZANAPI::Window *MainWindow() { return Main().mainWindow.Get(); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Whether the file holds exactly these bytes.
bool HoldsBytes(const std::string &path, const unsigned char *bytes, DWORD size) {
  FILE *file = compat::OpenFile(path.c_str(), "rb");
  if (!file)
    return false;
  std::vector<unsigned char> read(size + 1u);
  size_t n = fread(read.data(), 1, read.size(), file);
  fclose(file);
  return n == size && std::memcmp(read.data(), bytes, size) == 0;
}
} // namespace

bool ExtractResourceFile(int number, const std::string &path) {
  HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(number), RT_RCDATA);
  if (!resource) {
    WriteLog("Error - Unable to locate embedded resource file %d -> %s ", number, path.c_str());
    return false;
  }
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const DWORD size = SizeofResource(nullptr, resource);
  const auto *bytes = static_cast<const unsigned char *>(LockResource(loaded));
  const std::string temporary = path + ".new";
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE || !bytes) {
    if (file != INVALID_HANDLE_VALUE)
      CloseHandle(file);
    WriteLog("Error - Unable to create file %s for resource extraction", path.c_str());
    FreeResource(loaded);
    return false;
  }
  DWORD written = 0;
  if (!WriteFile(file, bytes, size, &written, nullptr))
    written = size + 1;
  CloseHandle(file);
  // Only a checked whole copy replaces the file: an interrupted write leaves the old one.
  if (written != size || !HoldsBytes(temporary, bytes, size)) {
    WriteLog("Error - Unable to write file %s for resource extraction", path.c_str());
    DeleteFileA(temporary.c_str());
    FreeResource(loaded);
    return false;
  }
  FreeResource(loaded);
  compat::MakeProgramExecutable(temporary.c_str());
  if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    WriteLog("Error - Unable to create file %s for resource extraction", path.c_str());
    DeleteFileA(temporary.c_str());
    return false;
  }
  return true;
}

bool PrepareRestarter() {
  WriteLog("Preparing to extract restarter\n");
  if (!ExtractResourceFile(kRestarterResource, kRestarterFile)) {
    ShowMessageBox(MainWindow(), Text(IDS_NO_WRITE_RESTARTER), Text(IDS_ERROR), 0);
    return false;
  }
  if (!ExtractResourceFile(kRestarterLibraryResource, kRestarterLibraryFile)) {
    ShowMessageBox(MainWindow(), Text(IDS_NO_WRITE_PSAPI), Text(IDS_ERROR), 0);
    return false;
  }
  return true;
}

std::string RestartParameters(const std::string &commandLine, const std::string &programName) {
  std::string parameters = commandLine;
  if (programName.empty())
    return parameters;
  // The name where it ends the program's path: a folder of the same name comes before it.
  const std::string lower = Lower(commandLine), name = Lower(programName);
  size_t at = lower.find(name);
  while (at != std::string::npos) {
    const size_t end = at + name.size();
    if (end == lower.size() || lower[end] == '"' || lower[end] == ' ' || lower[end] == '\t')
      break;
    at = lower.find(name, at + 1);
  }
  if (at == std::string::npos)
    return parameters;
  parameters.erase(0, at + programName.size());
  if (!parameters.empty() && parameters[0] == '"')
    parameters.erase(0, 1);
  if (!parameters.empty())
    parameters.erase(0, 1);
  return parameters;
}

bool LaunchRestarter(const std::string &updateFile) {
  WriteLog("Preparing to launch restarter (applying update file: %s)\n", updateFile.c_str());
  char module[kPathSize] = {};
  DWORD n = GetModuleFileNameA(nullptr, module, kPathSize);
  const std::string executable(module, n < kPathSize ? n : kPathSize - 1);
  const size_t cut = executable.find_last_of('\\');
  const std::string folder = cut == std::string::npos ? "" : executable.substr(0, cut + 1);
  const std::string name = cut == std::string::npos ? executable : executable.substr(cut + 1);
  WriteLog("LundarUpdate folder: %s\n", folder.c_str());
  WriteLog("LundarUpdate executable: %s\n", name.c_str());
  const std::string command = GetCommandLineA();
  WriteLog("Original Command Line = '%s'\n", command.c_str());
  const std::string parameters = RestartParameters(command, name);
  WriteLog("New Command Line (for restart) = '%s'\n", parameters.c_str());
  const std::string fullUpdate = MakeFullPath(updateFile);
  WriteLog("Full update path = '%s'\n", fullUpdate.c_str());

  const char *settings = kRestarterSettingsFile;
  WritePrivateProfileStringA("Restart", "WaitTime", "1000", settings);
  WritePrivateProfileStringA("Restart", "WaitApp", executable.c_str(), settings);
  WritePrivateProfileStringA("Restart", "RestartParams", parameters.c_str(), settings);
  WritePrivateProfileStringA("Restart", "UpdateApp", fullUpdate.c_str(), settings);
  WritePrivateProfileStringA("Restart", "UpdateParams", folder.c_str(), settings);
  WritePrivateProfileStringA("Restart", "Debug", UpdaterConfig::Get().debug ? "1" : "0", settings);

  std::string line = std::string("\"") + kRestarterFile + "\" " + kRestarterSettingsFile;
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back(0);
  WriteLog("Launching LundarUpRestarter\n");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                     &info)) {
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
  }
  const DWORD error = GetLastError();
  GUIString message;
  if (error == ERROR_FILE_NOT_FOUND) {
    message = Text(IDS_NO_FIND_RESTARTER);
  } else {
    message = Text(IDS_NO_RUN_RESTARTER);
    ReplaceTokenNumber(message, GUIString("%ERROR%"), int32_t(error));
  }
  WriteLog("Error Starting LundarUpRestarter: %s\n", message.ToStdString().c_str());
  ShowMessageBox(MainWindow(), message, Text(IDS_RESTARTER_FAILED), 0);
  return false;
}

void DeleteRestarterFiles() {
  DeleteFileA(kRestarterFile);
  DeleteFileA(kRestarterLibraryFile);
  if (!UpdaterConfig::Get().debug)
    DeleteFileA(kRestarterSettingsFile);
}
} // namespace ZANUpdate
