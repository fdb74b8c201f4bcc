// Checking a downloaded or local update file against its entry, running it, and
// confirming the version it installed.
#include "ZANAPI/GetMOTDOp.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/FileCRC.h"
#include "ZANAPI/ZANUpdate/MessageBox.h"
#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/ZANUpdate/ProgramStart.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/executable.h"
#include "win32/files.h"
#include "win32/profile.h"
#include "win32/threads.h"
#include "win32/time.h"

#include <cstdio>
#include <thread>

namespace ZANUpdate {
namespace {
// The answer that ends the validation box when the checksum is ready. ValidateUpdateFile takes any
// other answer from ShowMessageBox as a request to stop.
constexpr int kChecksumDone = 6;


// Ends the validation's box on the window's thread once the checksum is known.
class CRCEndEvent : public ZANAPI::WindowEventBase {
public:
  // The event holds its own reference, because it may be delivered after the thread has dropped
  // the one it worked with.
  explicit CRCEndEvent(CRCThreadData *data) : WindowEventBase(Other), data_(data) {}
  void Deliver() override {
    // If the box was ended some other way, aborted is already set when this late event arrives.
    // Ending a box then could close a later one that has nothing to do with the checksum.
    if (!data_->aborted)
      EndMessageBox(kChecksumDone);
  }

private:
  SmartPtr<CRCThreadData> data_;
};

// Yes deletes the file and asks for another download; No stops.
int32_t AskAgain(ZANAPI::Window *window, int textId, const std::string &file) {
  // Only Yes deletes the file. An answer that is neither Yes nor No also gives FetchAgain, but
  // leaves the file in place.
  int answer = ShowMessageBox(window, Skin(textId), Skin(IDS_INVALID_PATCH), 3);
  if (answer == MB_RESULT_YES) {
    DeleteFileA(file.c_str());
    return FetchAgain;
  }
  return answer == MB_RESULT_NO ? ValidationStopped : FetchAgain;
}
} // namespace

uint32_t CRCThreadProc(CRCThreadData *started) {
  // The thread takes its own reference before it gives back the starter's, so the count cannot
  // reach zero between the two lines.
  SmartPtr<CRCThreadData> data(started);
  started->Release(); // the starter's reference for this thread
  data->checksum = ComputeFileCRC(data->fileName, &data->aborted, kCRCInitialValue);
  if (!data->aborted) {
    // A box normally has to be ended on the window's thread, so the result travels as an event.
    // With no manager there is no queue to post to, and the box is ended directly.
    if (ZANAPI::WindowManager *manager = ZANAPI::WindowManager::Get())
      manager->PostEvent(new CRCEndEvent(data.Get()));
    else
      EndMessageBox(kChecksumDone);
  }
  return data->aborted ? 0 : 1;
}

// Runs the checksum on a second thread while a box keeps this one responsive, then compares size
// and checksum with the selected entry. A mismatch in either adds one to the entry's failures and
// lets AskAgain choose the result; a stop by the user counts as no failure.
int32_t PatchCore::ValidateUpdateFile(ZANAPI::Window *window) {
  UpdaterConfig &config = UpdaterConfig::Get();
  PatchInfo *patch = config.selectedPatch;
  if (!patch)
    return FetchAgain;
  uint32_t start = GetTickCount();
  std::string file = config.GetUpdateFilePath();
  WriteLog("Validating update file: %s\n", file.c_str());
  SmartPtr<CRCThreadData> data = new CRCThreadData(file);
  // This reference belongs to the thread and is released at the start of CRCThreadProc.
  data->AddRef();
  ExpectMessageBoxEnd(); // the checksum may be done before its box waits
  std::thread checksum(CRCThreadProc, data.Get());
  if (ShowMessageBox(window, Skin(IDS_VALIDATING), Skin(IDS_VALIDATION), 5) != kChecksumDone)
    data->aborted = true;
  // Stopped, the thread ends at its next read; it is waited for, so that it never reads on
  // past the program's end into what exit has torn down.
  checksum.join();
  // Only after the join is data->checksum final and free of a race with the thread that writes it.
  if (data->aborted)
    return ValidationStopped;

  uint32_t size = GetSizeOfFile(file);
  // The size is checked before the checksum, so a file cut short is reported as having the wrong
  // size rather than a wrong checksum.
  if (size != patch->size) {
    WriteLog("Validation failed, expected %d bytes, file is %d\n", static_cast<int>(patch->size), static_cast<int>(size));
    ++patch->failures;
    return AskAgain(window, IDS_WRONG_SIZE, file);
  }
  // A download is outside data: without a checksum to compare, it is not taken.
  if (patch->checksum != 0 && patch->checksum == data->checksum) {
    WriteLog("Validation succeeded, validation time = %d ms.\n", static_cast<int>(GetTickCount() - start));
    // Only a file found right may be run, here or by the restarter.
    compat::MakeProgramExecutable(file.c_str());
    return ValidFile;
  }
  WriteLog(patch->checksum == 0 ? "Validation failed, the update has no checksum\n"
                                : "Validation failed, incorrect checksum\n");
  ++patch->failures;
  return AskAgain(window, IDS_INVALID_CHECKSUM, file);
}

// Runs the validated file and turns the outcome into a result code. While gameResult is NotChecked
// it returns SelfUpdate without running anything, though the message cache has been deleted by
// then.
int32_t PatchCore::ApplyUpdateFile(ZANAPI::Window *window) {
  DeleteMotdCache();
  if (gameResult == NotChecked)
    return SelfUpdate;
  UpdaterConfig &config = UpdaterConfig::Get();
  std::string file = config.GetUpdateFilePath();
  WriteLog("Applying update file: %s\n", file.c_str());
  bool ok = RunPatch(window, file);
  int32_t result = ok ? UpdateRan : UpdateFailed;
  // The installed version can be confirmed only after a monitored run, since an unmonitored
  // program may still be working when RunPatch returns.
  if (!config.monitorPatch || !ok || config.validateVersionFile.empty())
    return result;
  std::string version;
  if (ReadCurrentVersion(window, version)) {
    // The new version is kept in memory and also written to the settings file, so both agree after
    // a confirmed update.
    config.currentVersion = version;
    config.SetLastVersion(config.currentVersion);
    return UpdateConfirmed;
  }
  GUIString text = Skin(IDS_VERSION_FILE_CHECK_FAILED);
  ReplaceToken(text, "%FILE%", GUIString(config.validateVersionFile));
  ReplaceToken(text, "%EXP_VERSION%", GUIString(version));
  ShowMessageBox(window, text, Skin(IDS_PATCH_APPLIED), 1);
  return UpdateFailed;
}

// Starts the file and, if monitoring is on, waits for it to exit and judges its exit code. Without
// monitoring, true means only that the program was started. Every path after a successful start
// must close both handles.
bool PatchCore::RunPatch(ZANAPI::Window *window, const std::string &file) {
  UpdaterConfig &config = UpdaterConfig::Get();
  PROCESS_INFORMATION info{};
  if (!StartProgram({file}, &info)) {
    // The error code is read before any other call, because showing a box could overwrite it.
    int textId = GetLastError() == ERROR_FILE_NOT_FOUND ? IDS_NO_FIND_PATCH : IDS_NO_RUN_PATCH;
    ShowMessageBox(window, Skin(textId), Skin(IDS_PATCH_FAILED), 1);
    return false;
  }
  auto closeBoth = [&] {
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  };
  if (!config.monitorPatch) {
    closeBoth();
    return true;
  }
  // Closing the handles on this path does not end the program; it only gives up watching it.
  if (WaitForInputIdle(info.hProcess, INFINITE) != 0) {
    ShowMessageBox(window, Skin(IDS_NO_MONITOR), Skin(IDS_PS_UNDETERMINED), 1);
    closeBoth();
    return false;
  }
  DWORD code = 0;
  BOOL asked;
  // Polls about twice a second and handles waiting messages each round, so the window still
  // repaints during a long installation. The loop also ends when the exit code cannot be read,
  // which asked records for the test below.
  while ((asked = GetExitCodeProcess(info.hProcess, &code)) && code == STILL_ACTIVE) {
    PumpMessagesFor(0);
    Sleep(500);
  }
  closeBoth();
  if (!asked) {
    ShowMessageBox(window, Skin(IDS_NO_MONITOR), Skin(IDS_PS_UNDETERMINED), 1);
    return false;
  }
  // The exit code is unsigned but compared as signed, so 0xFFFFFFFF matches a configured value of
  // -1. Without a configured value, any exit code is accepted.
  if (config.hasPatchSucceededValue && static_cast<int32_t>(code) != config.patchSucceededValue) {
    WriteLog("Patch Failed: Return code (%d) from patch did not match 'success' value (%d)\n", static_cast<int>(code),
             static_cast<int>(config.patchSucceededValue));
    ShowMessageBox(window, Skin(IDS_PATCH_RETURNED_ERROR), Skin(IDS_PATCH_FAILED), 1);
    return false;
  }
  return true;
}

// Reads the installed version from the configured profile file. With no such file configured it
// returns true and leaves version untouched, so callers must not take true as proof that a version
// was read.
bool PatchCore::ReadCurrentVersion(ZANAPI::Window *window, std::string &version) {
  UpdaterConfig &config = UpdaterConfig::Get();
  if (config.validateVersionFile.empty())
    return true;
  char buffer[260] = {0};
  GetPrivateProfileStringA("VersionInfo", "CurrentVersion", kNoVersion, buffer, sizeof buffer,
                           config.validateVersionFile.c_str());
  version = buffer;
  // A file that names no version confirms nothing, and the version we know stays.
  if (!FileExists(config.validateVersionFile) || !IsValidVersion(version))
    return false;
  // An equal version passes; only an older one is refused. The older version still becomes
  // currentVersion, because it is what the file says is installed.
  if (CompareVersions(version, config.currentVersion) < 0) {
    ShowMessageBox(window, Skin(IDS_INCOMPLETE_PATCH), Skin(IDS_WARNING), 1);
    config.currentVersion = version;
    return false;
  }
  return true;
}

// The operation is built only to work out the names of its two cache files, and is not started
// here. The document name is set before those names are asked for.
void PatchCore::DeleteMotdCache() {
  UpdaterConfig &config = UpdaterConfig::Get();
  SmartPtr<ZANAPI::GetMOTDOp> op = new ZANAPI::GetMOTDOp(config.GetProductName());
  if (!config.GetExtraConfig().empty())
    op->docName = config.GetExtraConfig();
  for (int which : {ZANAPI::GetHTTPDocumentOp::System, ZANAPI::GetHTTPDocumentOp::Product})
    std::remove(op->GetCacheFile(which).c_str()); // the library keeps host paths
}

// Matches a local file to an entry by size alone, and the first entry of that size wins; the
// checksum is left to ValidateUpdateFile. If the user accepts a file that matches nothing, its
// path is stored but selectedPatch stays null.
bool PatchCore::SelectLocalFile(ZANAPI::Window *window, const std::string &file) {
  UpdaterConfig &config = UpdaterConfig::Get();
  config.selectedPatch = nullptr;
  uint32_t size = GetSizeOfFile(file);
  for (auto &patch : config.patchList) {
    if (patch->size == size) {
      config.selectedPatch = patch.get();
      config.SetUpdateFile(file);
      return true;
    }
  }
  if (ShowMessageBox(window, Skin(IDS_LOCAL_PATCH_DOES_NOT_MATCH), Skin(IDS_WARNING), 3) == MB_RESULT_YES) {
    config.SetUpdateFile(file);
    return true;
  }
  config.SetUpdateFile("");
  return false;
}
} // namespace ZANUpdate
