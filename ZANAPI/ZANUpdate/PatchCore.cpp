#include "ZANAPI/ZANUpdate/PatchCore.h"
#include "ZANAPI/DNSTestOp.h"
#include "ZANAPI/GetMOTDOp.h"
#include "ZANAPI/GetMultiDirOp.h"
#include "ZANAPI/Status.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"

namespace ZANUpdate {
namespace {
const std::u16string kPatchServerName = u"Patch Server";
const std::u16string kSelfPatchPath = u"/LundarUp/Patch";
constexpr const char *kSelfProductName = "LundarUp";
constexpr const char *kSelfDisplayName = "LundarUpdate";
constexpr const char *kSelfExtraConfig = "EN";
constexpr uint32_t kDirectoryGetFlags = 0x05000033u;

bool CountsAsDone(int status) {
  return status == 0 || status == ZANAPI::WS_DBProxyServ_OutOfDate || status == ZANAPI::WS_DBProxyServ_OutOfDateNoUpdate ||
         status == ZANAPI::WS_DBProxyServ_ValidNotLatest;
}

bool Finished(const PatchCore::Step &step) { return step.op && CountsAsDone(step.op->GetStatus()); }


GUIString SkinWithError(int id, int status) {
  GUIString text = Skin(id);
  ReplaceToken(text, "%ERROR%", GUIString(ZANAPI::StatusToString(status)));
  return text;
}

// Reaches the one PatchCore through its static pointer, so a completion that comes after
// the instance has gone does nothing.
class PatchCoreCompletion : public AsyncOp::Completion {
public:
  using Member = void (PatchCore::*)(const SmartPtr<AsyncOp> &);
  explicit PatchCoreCompletion(Member member) : member_(member) {}
  void Complete(SmartPtr<AsyncOp> op) override {
    if (PatchCore *core = PatchCore::Instance())
      (core->*member_)(op);
  }

private:
  Member member_;
};
} // namespace

PatchCore *PatchCore::instance_ = nullptr;

PatchCore::PatchCore() : selfPatchServers(new ZANAPI::ServerContext), gamePatchServers(new ZANAPI::ServerContext) {
  instance_ = this;
}

PatchCore::~PatchCore() {
  KillAll();
  instance_ = nullptr;
}

void PatchCore::KillAll() {
  aborted = true;
  for (Step *step : {&dnsTest, &motd, &serverLookup, &selfVersionCheck, &gameVersionCheck})
    if (step->op)
      step->op->Kill(true);
}

void PatchCore::ForgetGameVersionCheck() {
  if (gameVersionCheck.op && gameVersionCheck.op->IsPending())
    gameVersionCheck.op->Kill(true);
  gameVersionCheck.op = nullptr;
  gameVersionCheck.statusText = GUIString();
  gameResult = NotChecked;
}

void PatchCore::NextStep() {
  if (aborted)
    return;
  if (!Finished(dnsTest))
    return RunDNSTest();
  if (!motd.op || motd.op->IsCompletionDue())
    return RunMotd();
  if (!Finished(serverLookup))
    return RunServerLookup();
  if (!Finished(selfVersionCheck))
    return RunSelfVersionCheck();
  if (selfResult != UpToDate)
    return;
  if (Finished(gameVersionCheck))
    return;
  RunGameVersionCheck();
}

void PatchCore::Run(Step &step, void (PatchCore::*start)()) {
  if (aborted)
    return;
  if (step.op && step.op->GetStatus() == 0)
    return Tell(step);
  if (step.op && (step.op->IsPending() || step.op->IsCompletionDue()))
    return; // its completion goes on from here
  (this->*start)();
}

void PatchCore::Tell(Step &step) {
  for (PatchCoreCallback *callback : step.callbacks)
    callback->StepDone(step);
}

void PatchCore::Started(Step &step, AsyncOp *op, Member done, int timeout) {
  step.op = op;
  op->SetCompletion(new PatchCoreCompletion(done));
  op->Run(AsyncOp::ModeAsync, timeout);
}

void PatchCore::StartDNSTest() {
  WriteLog("Starting DNS Test...\n");
  Started(dnsTest, new ZANAPI::DNSTestOp(UpdaterConfig::Get().dnsTestHost), &PatchCore::OnDNSTestDone, -1);
}

void PatchCore::OnDNSTestDone(const SmartPtr<AsyncOp> &op) {
  if (op->IsKilled())
    return;
  bool ok = op->GetStatus() == 0;
  dnsTest.statusText = Skin(ok ? IDS_SUCCESS : IDS_CHECK_CONECTION);
  Tell(dnsTest);
  if (ok)
    NextStep();
}

void PatchCore::StartMotd() {
  WriteLog("Starting MotD Download...\n");
  UpdaterConfig &config = UpdaterConfig::Get();
  auto *op = new ZANAPI::GetMOTDOp(config.GetProductName());
  if (!config.GetExtraConfig().empty())
    op->docName = config.GetExtraConfig();
  Started(motd, op, &PatchCore::OnMotdDone, static_cast<int>(config.motdTimeout));
}

void PatchCore::OnMotdDone(const SmartPtr<AsyncOp> &op) {
  if (op->IsKilled())
    return;
  int status = op->GetStatus();
  if (status == 0) {
    motd.statusText = Skin(IDS_SUCCESS);
  } else {
    motdFailed = true;
    motd.statusText = status == ZANAPI::WS_GetMOTD_SysNotFound    ? Skin(IDS_MOTD_NOT_FOUND)
                      : status == ZANAPI::WS_GetMOTD_GameNotFound ? Skin(IDS_GAME_MOTD_NOT_FOUND)
                                                                  : SkinWithError(IDS_MOTD_ERROR, status);
  }
  Tell(motd);
  NextStep(); // a missing message of the day never stops the check
}

std::u16string PatchCore::GetProductPatchPath() const {
  std::u16string path = u"/";
  for (unsigned char c : UpdaterConfig::Get().GetProductName())
    path += static_cast<char16_t>(c);
  return path + u"/Patch";
}

void PatchCore::StartServerLookup() {
  WriteLog("Starting Server Lookup Operation...\n");
  UpdaterConfig &config = UpdaterConfig::Get();
  auto *op = new ZANAPI::GetMultiDirOp(config.GetDirectoryServers());
  op->getFlags = kDirectoryGetFlags;
  op->AddPath(kSelfPatchPath);
  op->AddPath(GetProductPatchPath());
  Started(serverLookup, op, &PatchCore::OnServerLookupDone, static_cast<int>(config.versionTimeout));
}

void PatchCore::OnServerLookupDone(const SmartPtr<AsyncOp> &op) {
  if (op->IsKilled())
    return;
  int status = op->GetStatus();
  if (status == ZANAPI::WS_DirServ_MultiGetPartialFailure) {
    serverLookup.statusText = Skin(IDS_PARTIAL_DIR_SERVER_FAILURE);
  } else if (status == 0) {
    serverLookup.statusText = Skin(IDS_SUCCESS);
    selfPatchServers->Clear();
    gamePatchServers->Clear();
    std::u16string productPath = GetProductPatchPath();
    auto *lookup = static_cast<ZANAPI::GetMultiDirOp *>(op.Get());
    for (const auto &answer : lookup->GetRequests()) {
      if (answer->status != 0)
        continue;
      ZANAPI::ServerContext *target = answer->path == kSelfPatchPath ? selfPatchServers.Get()
                                      : answer->path == productPath  ? gamePatchServers.Get()
                                                                     : nullptr;
      if (!target)
        continue;
      for (const auto &entry : answer->results) {
        // These get flags carry a service's name as its display name.
        const std::u16string &name = entry->name.empty() ? entry->displayName : entry->name;
        if (name == kPatchServerName)
          target->AddAddress(entry->GetNetAddress());
      }
    }
  } else {
    serverLookup.statusText = SkinWithError(IDS_DIR_SERVER_FAILURE, status);
  }
  Tell(serverLookup);
  if (status == 0)
    NextStep();
}

void PatchCore::StartSelfVersionCheck() {
  WriteLog("Starting LundarUp (Self) Version Check ...\n");
  UpdaterConfig &config = UpdaterConfig::Get();
  auto *op = new ZANAPI::CheckValidVersionOp(kSelfProductName, selfPatchServers);
  op->versionData = new ZANAPI::VersionData;
  op->versionData->text1 = kSelfExtraConfig;
  op->versionData->text2 = config.GetLundarUpVersion();
  Started(selfVersionCheck, op, &PatchCore::OnSelfVersionCheckDone, static_cast<int>(config.versionTimeout));
}

void PatchCore::OnSelfVersionCheckDone(const SmartPtr<AsyncOp> &op) {
  if (op->IsKilled())
    return;
  auto *check = static_cast<ZANAPI::CheckValidVersionOp *>(op.Get());
  UpdaterConfig &config = UpdaterConfig::Get();
  config.newVersion = check->GetReplyText1();
  int status = op->GetStatus();
  bool goOn = false;
  switch (status) {
  case 0:
  case ZANAPI::WS_DBProxyServ_ValidNotLatest:
    selfResult = UpToDate;
    selfVersionCheck.statusText = Skin(IDS_SUCCESS);
    goOn = true;
    break;
  case ZANAPI::WS_DBProxyServ_OutOfDateNoUpdate:
    WriteLog("LundarUp's version is out of date, but no updates (from this version) found.\n");
    selfResult = NoUpdatePath;
    selfVersionCheck.statusText = Skin(IDS_LUNDARUP_BAD_VERSION_NO_UPDATE);
    break;
  case ZANAPI::WS_DBProxyServ_OutOfDate:
    selfResult = UpdateRequired;
    selfVersionCheck.statusText = Skin(IDS_PATCH_REQUIRED);
    PrepareSelfUpdate();
    BuildPatchList(check->GetPatches());
    break;
  case ZANAPI::WS_TimedOut:
    WriteLog("Version request timed out.\n");
    selfResult = CheckFailed;
    selfVersionCheck.statusText = Skin(IDS_UPDATE_SERVER_TIMED_OUT);
    break;
  default:
    WriteLog("LundarUp version info request failed.\n");
    selfResult = CheckFailed;
    selfVersionCheck.statusText = SkinWithError(IDS_PATCH_SERVER_ERROR, status);
  }
  Tell(selfVersionCheck);
  if (goOn)
    NextStep();
}

void PatchCore::AddPatchTypes(ZANAPI::VersionData &request) const {
  std::string types = UpdaterConfig::Get().GetPatchTypes();
  size_t start = 0;
  while (start <= types.size()) {
    size_t comma = types.find(',', start);
    if (comma == std::string::npos)
      comma = types.size();
    if (comma > start)
      request.texts.push_back(types.substr(start, comma - start));
    start = comma + 1;
  }
}

void PatchCore::StartGameVersionCheck() {
  WriteLog("Starting LundarUp (Game) Version Check ...\n");
  UpdaterConfig &config = UpdaterConfig::Get();
  auto *op = new ZANAPI::CheckValidVersionOp(config.GetProductName(), gamePatchServers);
  op->versionData = new ZANAPI::VersionData;
  op->versionData->text1 = config.GetExtraConfig();
  op->versionData->text2 = config.GetCurrentVersion();
  AddPatchTypes(*op->versionData);
  Started(gameVersionCheck, op, &PatchCore::OnGameVersionCheckDone, static_cast<int>(config.versionTimeout));
}

void PatchCore::OnGameVersionCheckDone(const SmartPtr<AsyncOp> &op) {
  if (op->IsKilled())
    return;
  auto *check = static_cast<ZANAPI::CheckValidVersionOp *>(op.Get());
  UpdaterConfig &config = UpdaterConfig::Get();
  config.descriptionAddress = check->GetReplyText2();
  config.newVersion = check->GetReplyText1();
  int status = op->GetStatus();
  switch (status) {
  case 0:
    gameResult = UpToDate;
    config.optionalUpdates = false;
    gameVersionCheck.statusText = Skin(IDS_SUCCESS);
    break;
  case ZANAPI::WS_DBProxyServ_ValidNotLatest:
    gameResult = OptionalUpdate;
    config.optionalUpdates = true;
    gameVersionCheck.statusText = Skin(IDS_OPTIONAL_PATCH);
    BuildPatchList(check->GetPatches());
    break;
  case ZANAPI::WS_DBProxyServ_OutOfDate:
    gameResult = UpdateRequired;
    config.optionalUpdates = false;
    gameVersionCheck.statusText = Skin(IDS_PATCH_REQUIRED);
    BuildPatchList(check->GetPatches());
    break;
  case ZANAPI::WS_DBProxyServ_OutOfDateNoUpdate:
    WriteLog("Version is out of date, but no updates (from this version) found.\n");
    gameResult = NoUpdatePath;
    gameVersionCheck.statusText = Skin(IDS_BAD_VERSION_NO_UPDATE);
    break;
  case ZANAPI::WS_TimedOut:
    WriteLog("Version request timed out.\n");
    gameResult = CheckFailed;
    gameVersionCheck.statusText = Skin(IDS_UPDATE_SERVER_TIMED_OUT);
    break;
  default:
    WriteLog("Game version info request failed.\n");
    gameResult = CheckFailed;
    gameVersionCheck.statusText = SkinWithError(IDS_PATCH_SERVER_ERROR, status);
  }
  Tell(gameVersionCheck);
  if (status == 0)
    NextStep(); // finds everything done
}

void PatchCore::BuildPatchList(const std::vector<SmartPtr<ZANAPI::PatchData>> &records) {
  UpdaterConfig &config = UpdaterConfig::Get();
  config.ClearPatchList();
  for (const auto &record : records) {
    PatchInfo &patch = config.AddPatch();
    patch.name = record->text4;
    patch.downloadAddress = record->text5;
    patch.hostName = record->text6;
    patch.webPage = record->text7;
    patch.hostText = record->text8.empty() ? Skin(IDS_VISIT).ToStdString() + record->text6 : record->text8;
    patch.bannerAddress = record->text9;
    patch.reserved = record->text2;
    patch.webLaunch = record->recordFlag ? 1 : 0;
    patch.size = record->size;
    patch.checksum = record->checksum;
  }
}

void PatchCore::PrepareSelfUpdate() {
  UpdaterConfig &config = UpdaterConfig::Get();
  config.displayName = kSelfDisplayName;
  config.productName = kSelfProductName;
  config.currentVersion = config.updaterVersion;
  config.extraConfig = kSelfExtraConfig;
  config.monitorPatch = false;
  config.patchTypes.clear();
  config.validateVersionFile.clear();
}
} // namespace ZANUpdate
