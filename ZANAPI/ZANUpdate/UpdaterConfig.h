// The updater's one configuration object: the settings the configuration reader fills,
// the state the update steps and the pages share, the skin and the patch-settings file.
#pragma once
#include "ZANAPI/ServerContext.h"
#include "ZANAPI/ZANUpdate/PatchInfo.h"
#include "ZANAPI/ZANUpdate/UpdaterResources.h"
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ZANUpdate {
class UpdaterConfig {
public:
  static UpdaterConfig &Get();
  UpdaterConfig();
  UpdaterConfig(const UpdaterConfig &) = delete;
  UpdaterConfig &operator=(const UpdaterConfig &) = delete;

  GUIString GetDisplayName() const { return displayName; }
  std::string GetCurrentVersion() const { return currentVersion; }
  std::string GetNewVersion() const { return newVersion; }
  std::string GetProductName() const { return productName; }
  std::string GetUpdateVersion() const { return updateVersion; }
  std::string GetExtraConfig() const { return extraConfig; }
  std::string GetPatchTypes() const { return patchTypes; }
  std::string GetValidateVersionFile() const { return validateVersionFile; }
  std::string GetLundarUpVersion() const { return updaterVersion; }
  std::string GetUpdateFilePath() const { return localUpdateFile; }
  void SetUpdateFile(const std::string &path) { localUpdateFile = path; }

  void SetPatchFolder(const std::string &path);
  std::string GetPatchFolder();
  SmartPtr<ZANAPI::ServerContext> GetDirectoryServers();
  void ClearPatchList();
  PatchInfo &AddPatch();

  // "PatchSettings.cfg" in the patch folder. Values that do not fit the file's buffers
  // are refused (the setters write nothing, the tests answer false).
  void SetDefaultHost(const GUIString &host);
  GUIString GetDefaultHost();
  void SetFtpPatchInfo(const std::string &localPath, const std::string &newVersion, int32_t size, int32_t checksum);
  bool IsFtpPatchInfo(const std::string &localPath, const std::string &newVersion, int32_t size, int32_t checksum);
  void SetLastVersion(const std::string &version);
  std::string GetPatchSettingsPath();

  // Back to the state at program start, but the skin (tests).
  void Reset();

  GUIString displayName;
  std::string productName, extraConfig, patchFolder, patchTypes, currentVersion, newVersion, updateVersion,
      updaterVersion;
  std::vector<std::string> directoryServers;
  SmartPtr<ZANAPI::ServerContext> serverContext;
  UpdaterResources resources;
  std::list<std::unique_ptr<PatchInfo>> patchList;
  PatchInfo *selectedPatch = nullptr;
  bool optionalUpdates = false;
  std::string descriptionAddress, localUpdateFile;
  uint32_t motdTimeout = 60000, versionTimeout = 120000, patchTimeout = 60000;
  bool monitorPatch = false;
  bool hasPatchSucceededValue = false;
  int32_t patchSucceededValue = 0;
  std::string validateVersionFile;
  bool debug = false;
  // Not a key of the installer's: the host whose look-up proves that names resolve.
  std::string dnsTestHost = "localhost";
  // Parts of the file names of two other products' resource DLLs, which the translation
  // treats apart (setting KnownResourceDlls "first,second"); an empty part names none.
  std::array<std::string, 2> knownResourceDlls;
};

// A text of the current skin by its id.
GUIString Skin(int id);
} // namespace ZANUpdate
