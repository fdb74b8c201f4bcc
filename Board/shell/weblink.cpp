#include "shell/Shell.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "win32/profile.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {
const char kDefaultProductId[] = "2000";

bool StartsWithNoCase(const char *text, const char *prefix) {
  for (; *prefix; ++text, ++prefix)
    if (std::tolower(static_cast<unsigned char>(*text)) != *prefix)
      return false;
  return true;
}

// Only a web address leaves the program: a link never opens a file or another kind of
// address, whatever the caller or the settings hand over.
bool IsWebAddress(const char *address) {
  static const char *const kSchemes[] = {"http://", "https://"};
  bool web = false;
  for (const char *scheme : kSchemes)
    web = web || (StartsWithNoCase(address, scheme) && address[std::strlen(scheme)] != '\0');
  for (const char *c = address; web && *c; ++c)
    web = static_cast<unsigned char>(*c) > ' ' && *c != 0x7F;
  return web;
}

// "SubProductID", else "ProductID", else "2000", from "lundar.inf" beside the program.
std::string ProductId() {
  std::string file = std::string(gFramework.programFolder) + "lundar.inf";
  char id[100] = "";
  GetPrivateProfileStringA("Ident", "SubProductID", "", id, sizeof id, file.c_str());
  if (!id[0])
    GetPrivateProfileStringA("Ident", "ProductID", "", id, sizeof id, file.c_str());
  return id[0] ? id : kDefaultProductId;
}
} // namespace

bool Shell::OpenWebLink(const char *address) {
  if (!address || !*address)
    return false;
  if (!IsWebAddress(address)) {
    VOK_ASSERT_AS(false, "a web address");
    return false;
  }
  std::string target = std::string(address) + "#" + ProductId();
  return OpenWithShell(target.c_str());
}

bool Shell::OpenDocument(const char *target) { return target && *target && OpenWithShell(target); }
