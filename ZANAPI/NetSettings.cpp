/*
 * Keeps three text settings in one static object behind a mutex. Getters and setters go through
 * Get and Set, which take a pointer to the member wanted, so the locking is written once.
 * SetFromText looks a name up in a table that pairs it with its field and the clean-up its value
 * needs, then stores through the same Set.
 */
#include "ZANAPI/NetSettings.h"

#include <mutex>

namespace ZANAPI {
namespace {
constexpr const char *kDefaultFTPPassword = "zanupdate";
constexpr const char *kDefaultDocumentHost = "www.zan.example";
// The first value comes straight from this literal without passing AsFolder, so it must itself
// begin and end with a slash.
constexpr const char *kDefaultDocumentFolder = "/motd/";

struct Values {
  std::mutex lock;
  std::string ftpPassword = kDefaultFTPPassword;
  std::string documentHost = kDefaultDocumentHost;
  std::string documentFolder = kDefaultDocumentFolder;
};
// Built on first use, so other units may call in during their own start-up.
Values &Settings() {
  static Values values;
  return values;
}

// The returned copy is made before the lock is released, so a concurrent Set cannot change it
// halfway.
std::string Get(std::string Values::*field) {
  Values &v = Settings();
  std::lock_guard<std::mutex> lock(v.lock);
  return v.*field;
}

void Set(std::string Values::*field, const std::string &value) {
  Values &v = Settings();
  std::lock_guard<std::mutex> lock(v.lock);
  v.*field = value;
}

// "motd" becomes "/motd/", and both "" and "/" give "/", one slash serving as both ends. The first
// test guarantees that back() has a character to read.
std::string AsFolder(std::string folder) {
  if (folder.empty() || folder.front() != '/')
    folder.insert(folder.begin(), '/');
  if (folder.back() != '/')
    folder.push_back('/');
  return folder;
}

struct Named {
  const char *name;
  std::string Values::*field;
  std::string (*normalise)(std::string);
};
std::string AsIs(std::string value) { return value; }
const Named kNamed[] = {
    {"FTPPassword", &Values::ftpPassword, AsIs},
    {"DocumentHost", &Values::documentHost, AsIs},
    {"DocumentFolder", &Values::documentFolder, AsFolder},
};
} // namespace

std::string NetSettings::GetFTPPassword() { return Get(&Values::ftpPassword); }
void NetSettings::SetFTPPassword(const std::string &password) { Set(&Values::ftpPassword, password); }
std::string NetSettings::GetDocumentHost() { return Get(&Values::documentHost); }
void NetSettings::SetDocumentHost(const std::string &host) { Set(&Values::documentHost, host); }
std::string NetSettings::GetDocumentFolder() { return Get(&Values::documentFolder); }
void NetSettings::SetDocumentFolder(const std::string &folder) { Set(&Values::documentFolder, AsFolder(folder)); }

bool NetSettings::SetFromText(const std::string &name, const std::string &value) {
  if (value.empty())
    return false;
  for (const Named &n : kNamed) {
    if (name == n.name) {
      Set(n.field, n.normalise(value));
      return true;
    }
  }
  return false;
}

void NetSettings::RestoreDefaults() {
  SetFTPPassword(kDefaultFTPPassword);
  SetDocumentHost(kDefaultDocumentHost);
  SetDocumentFolder(kDefaultDocumentFolder);
}
} // namespace ZANAPI
