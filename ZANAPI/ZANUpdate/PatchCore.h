// The online part of an update check in five steps (DNS test, message of the day, lookup
// of the patch servers, version check of the updater itself, of the product), and the
// validation and run of a downloaded update.
#pragma once
#include "ZANAPI/AsyncOp.h"
#include "ZANAPI/CheckValidVersionOp.h"
#include "ZANAPI/GUIString.h"
#include "ZANAPI/ServerContext.h"
#include <atomic>
#include <string>
#include <vector>

namespace ZANAPI {
class Window;
}

namespace ZANUpdate {
using ZANAPI::AsyncOp;
using ZANAPI::GUIString;
using ZANAPI::SmartPtr;

enum VersionCheckResult : int32_t {
  NotChecked = -1,
  UpToDate = 0,
  UpdateRequired = 1,
  OptionalUpdate = 3,
  CheckFailed = -3,
  NoUpdatePath = -7,
};

// Results of ValidateUpdateFile and ApplyUpdateFile.
enum UpdateResult : int32_t {
  ValidFile = 2,
  ValidationStopped = -2,
  FetchAgain = -5,
  SelfUpdate = 5,
  UpdateRan = 4,
  UpdateConfirmed = 6,
  UpdateFailed = -8,
};

class PatchCoreCallback;

// Shared by the window's thread and the checksum thread.
class CRCThreadData : public ZANAPI::RefCount {
public:
  explicit CRCThreadData(const std::string &file) : fileName(file) {}
  std::string fileName;
  std::atomic<bool> aborted{false};
  std::atomic<uint32_t> checksum{0};
};

uint32_t CRCThreadProc(CRCThreadData *data);

class PatchCore {
public:
  struct Step {
    std::vector<PatchCoreCallback *> callbacks;
    SmartPtr<AsyncOp> op;
    GUIString statusText;
  };

  PatchCore();
  ~PatchCore();
  PatchCore(const PatchCore &) = delete;
  PatchCore &operator=(const PatchCore &) = delete;

  void NextStep();
  void KillAll();
  // After a confirmed update the product's version check counts as not done, so the next
  // NextStep asks again with the new current version.
  void ForgetGameVersionCheck();

  void RunDNSTest() { Run(dnsTest, &PatchCore::StartDNSTest); }
  void RunMotd() { Run(motd, &PatchCore::StartMotd); }
  void RunServerLookup() { Run(serverLookup, &PatchCore::StartServerLookup); }
  void RunSelfVersionCheck() { Run(selfVersionCheck, &PatchCore::StartSelfVersionCheck); }
  void RunGameVersionCheck() { Run(gameVersionCheck, &PatchCore::StartGameVersionCheck); }

  void StartDNSTest();
  void StartMotd();
  void StartServerLookup();
  void StartSelfVersionCheck();
  void StartGameVersionCheck();
  void OnDNSTestDone(const SmartPtr<AsyncOp> &op);
  void OnMotdDone(const SmartPtr<AsyncOp> &op);
  void OnServerLookupDone(const SmartPtr<AsyncOp> &op);
  void OnSelfVersionCheckDone(const SmartPtr<AsyncOp> &op);
  void OnGameVersionCheckDone(const SmartPtr<AsyncOp> &op);

  void BuildPatchList(const std::vector<SmartPtr<ZANAPI::PatchData>> &records);
  void PrepareSelfUpdate();
  std::u16string GetProductPatchPath() const;
  void AddPatchTypes(ZANAPI::VersionData &request) const;

  int32_t ValidateUpdateFile(ZANAPI::Window *window);
  int32_t ApplyUpdateFile(ZANAPI::Window *window);
  bool RunPatch(ZANAPI::Window *window, const std::string &file);
  bool ReadCurrentVersion(ZANAPI::Window *window, std::string &version);
  void DeleteMotdCache();
  bool SelectLocalFile(ZANAPI::Window *window, const std::string &file);

  static PatchCore *Instance() { return instance_; }

  Step dnsTest, motd, serverLookup, selfVersionCheck, gameVersionCheck;
  int32_t selfResult = NotChecked;
  int32_t gameResult = NotChecked;
  SmartPtr<ZANAPI::ServerContext> selfPatchServers;
  SmartPtr<ZANAPI::ServerContext> gamePatchServers;
  bool motdFailed = false;
  bool aborted = false;

private:
  using Member = void (PatchCore::*)(const SmartPtr<AsyncOp> &);
  void Run(Step &step, void (PatchCore::*start)());
  void Started(Step &step, AsyncOp *op, Member done, int timeout);
  void Tell(Step &step);
  static PatchCore *instance_;
};

class PatchCoreCallback {
public:
  virtual ~PatchCoreCallback() = default;
  virtual void StepDone(PatchCore::Step &step) = 0;
};
} // namespace ZANUpdate
