#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/fileio.h"

namespace ZANUpdate {
GUIString Skin(int id) { return UpdaterConfig::Get().resources.GetString(id); }

UpdaterConfig &UpdaterConfig::Get() {
  static UpdaterConfig instance;
  return instance;
}

UpdaterConfig::UpdaterConfig() : serverContext(new ZANAPI::ServerContext) {}

void UpdaterConfig::Reset() {
  ClearPatchList();
  displayName = GUIString();
  productName.clear();
  extraConfig.clear();
  patchFolder.clear();
  patchTypes.clear();
  currentVersion.clear();
  newVersion.clear();
  updateVersion.clear();
  updaterVersion.clear();
  directoryServers.clear();
  serverContext = new ZANAPI::ServerContext;
  optionalUpdates = false;
  descriptionAddress.clear();
  localUpdateFile.clear();
  motdTimeout = 60000;
  versionTimeout = 120000;
  patchTimeout = 60000;
  monitorPatch = hasPatchSucceededValue = false;
  patchSucceededValue = 0;
  validateVersionFile.clear();
  debug = false;
  dnsTestHost = "localhost";
  knownResourceDlls = {};
}

void UpdaterConfig::SetPatchFolder(const std::string &path) {
  patchFolder = MakeFullPath(path);
  if (!patchFolder.empty() && patchFolder.back() != '\\')
    patchFolder += '\\';
}

std::string UpdaterConfig::GetPatchFolder() {
  if (patchFolder.empty()) {
    char temp[MAX_PATH + 1] = {0};
    if (GetTempPathA(MAX_PATH, temp) <= MAX_PATH)
      SetPatchFolder(temp);
  }
  return patchFolder;
}

SmartPtr<ZANAPI::ServerContext> UpdaterConfig::GetDirectoryServers() {
  serverContext->Clear();
  for (const std::string &text : directoryServers) {
    if (text.find(':') == std::string::npos)
      continue;
    serverContext->AddAddress(ZANAPI::IPAddr(text));
  }
  return serverContext;
}

void UpdaterConfig::ClearPatchList() {
  selectedPatch = nullptr;
  patchList.clear();
}

PatchInfo &UpdaterConfig::AddPatch() {
  patchList.push_back(std::make_unique<PatchInfo>());
  return *patchList.back();
}
} // namespace ZANUpdate
