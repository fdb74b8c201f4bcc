// Values of the downloads that belong to the deployment, not the code: the anonymous
// FTP password and the host and folder of the message-of-the-day documents. Built-in
// defaults; the updater's configuration may replace them at start-up.
#pragma once
#include <string>

namespace ZANAPI {
class NetSettings {
public:
  static std::string GetFTPPassword();
  static void SetFTPPassword(const std::string &password);

  static std::string GetDocumentHost();
  static void SetDocumentHost(const std::string &host);

  // Begins and ends with "/".
  static std::string GetDocumentFolder();
  static void SetDocumentFolder(const std::string &folder);

  // A setting by name ("FTPPassword", "DocumentHost", "DocumentFolder") as a
  // configuration file gives it. False, with nothing changed, for an unknown name or
  // an empty value.
  static bool SetFromText(const std::string &name, const std::string &value);

  static void RestoreDefaults();
};
} // namespace ZANAPI
