/*
 * Turns configuration texts into fields of UpdaterConfig. ReadConfiguration reads the default
 * file, if there is one, then the command line, and last checks that the required settings are
 * present. Both sources end in ParseParameters, whose handlers search the same text one after the
 * other and cut out what they take, so what is left at the end is unknown. A ConfigFile key leads
 * back into ReadConfigFile, with nesting_ limiting the depth. Failures are passed on through
 * errorText_ and not through the handlers' results, so a caller learns of them when it tests that
 * text.
 */
#include "ZANAPI/ZANUpdate/ConfigReader.h"
#include "ZANAPI/CryptoSettings.h"
#include "ZANAPI/NetSettings.h"
#include "ZANAPI/ZANUpdate/HelpFiles.h"
#include "ZANAPI/ZANUpdate/ResourceDllTranslator.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterLog.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/files.h"
#include "win32/files.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ZANUpdate {
namespace {
// Counted after carriage returns before line feeds are dropped, which is why ReadConfigFile reads
// up to about twice as many raw bytes.
constexpr size_t kReadLimit = 79999;

bool IsBlank(char16_t c) { return c == 32 || c == 9 || c == 10 || c == 13; }

// Folds A to Z alone; other letters have to match exactly.
char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

std::u16string Units(const GUIString &t) { return std::u16string(t.Chars(), t.Length()); }

// A configuration text holds no zero (a zero byte ends a file's text).
GUIString FromUnits(const std::u16string &u) { return GUIString(u.c_str()); }

// The first valid match of key at or after from: at the start or right after a blank.
size_t FindKey(const std::u16string &text, const std::u16string &key) {
  // An empty key would otherwise match at position 0.
  if (key.empty() || text.size() < key.size())
    return std::u16string::npos;
  for (size_t at = 0; at + key.size() <= text.size();) {
    size_t i = 0;
    while (i < key.size() && Fold(text[at + i]) == Fold(key[i]))
      ++i;
    if (i == key.size()) {
      // What stands after the match is not tested, so a key also matches the beginning of a longer
      // one. A longer key has to be taken out before a shorter one that begins it:
      // ReadResourceKeys looks for LanguageResourceFile before ReadExtraConfig looks for Language.
      if (at == 0 || IsBlank(text[at - 1]))
        return at;
      at += key.size(); // skipped inside a word: go on after it
    } else {
      ++at;
    }
  }
  return std::u16string::npos;
}

size_t SkipBlanks(const std::u16string &t, size_t at) {
  while (at < t.size() && IsBlank(t[at]))
    ++at;
  return at;
}

// Callers ask this at the start of an item or line, not inside a value, so the two slashes in a
// web address do not begin a comment.
bool CommentAt(const std::u16string &t, size_t at) {
  return at < t.size() && (t[at] == u';' || (t[at] == u'/' && at + 1 < t.size() && t[at + 1] == u'/'));
}

std::string Narrow(const GUIString &g) { return g.ToStdString(); }


// A text-mode read: a carriage return and line feed pair arrives as one line feed.
std::string TextModeBytes(const std::string &raw) {
  // "a\r\nb" becomes "a\nb"; a carriage return without a line feed behind it stays.
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i)
    if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n'))
      out += raw[i];
  return out;
}
} // namespace

// Finds the key, reads a quoted or a bare value, then cuts both out together with the blanks and a
// comment behind them. From the text PatchFolder "C:\My Games" ; note, with Debug on the next
// line, it returns C:\My Games and leaves Debug. Text is changed only when the key is found.
GUIString ExtractParameter(GUIString &text, const GUIString &key, const GUIString &defaultValue) {
  std::u16string t = Units(text);
  size_t start = FindKey(t, Units(key));
  if (start == std::u16string::npos)
    return defaultValue;
  size_t at = SkipBlanks(t, start + key.Length());
  std::u16string value;
  if (at < t.size() && t[at] == u'"') {
    size_t close = t.find(u'"', at + 1);
    // Without a closing quote the value runs to the end of the text, and the text is cut from the
    // key on.
    if (close == std::u16string::npos) {
      value = t.substr(at + 1);
      t.erase(start);
      text = FromUnits(t);
      return FromUnits(value);
    }
    value = t.substr(at + 1, close - at - 1);
    // The closing quote becomes a blank so that SkipBlanks below passes over it.
    t[close] = u' ';
    at = close;
  } else {
    // A bare value ends at the next blank; a key at the very end of the text yields an empty
    // value.
    size_t end = at;
    while (end < t.size() && !IsBlank(t[end]))
      ++end;
    value = t.substr(at, end - at);
    at = end;
  }
  at = SkipBlanks(t, at);
  if (CommentAt(t, at)) {
    size_t lineEnd = t.find_first_of(u"\r\n", at);
    if (lineEnd != std::u16string::npos)
      at = SkipBlanks(t, lineEnd);
  }
  // The next item moves to where the key stood, which is the start of the text or right after a
  // blank, so FindKey can still match it.
  t.erase(start, at - start);
  text = FromUnits(t);
  return FromUnits(value);
}

bool ExtractFlag(GUIString &text, const GUIString &key) {
  std::u16string t = Units(text);
  size_t start = FindKey(t, Units(key));
  if (start == std::u16string::npos)
    return false;
  // The blanks behind the flag go with it, so the next item takes its place; no value is read.
  t.erase(start, SkipBlanks(t, start + key.Length()) - start);
  text = FromUnits(t);
  return true;
}

// Returns true for an empty message and false for a real one. Checks can therefore end with
// "return SetError(...)", and SetError("") clears an earlier error.
bool ConfigReader::SetError(const GUIString &message) {
  errorText_ = message;
  return message.IsEmpty();
}

bool ConfigReader::SetErrorWithFile(const GUIString &message, const std::string &fileName) {
  GUIString text = message;
  ReplaceToken(text, "%FILE%", GUIString(fileName));
  return SetError(text);
}

// The parameters are taken from a copy, while commandLine_ keeps the full line for the log banner.
bool ConfigReader::ReadConfiguration(const GUIString &commandLine) {
  commandLine_ = commandLine;
  GUIString copy = commandLine;
  // The folder is changed first because the default configuration file is looked up by a bare
  // name, relative to the current folder.
  std::string folder = Narrow(ExtractParameter(copy, "WorkingFolder", ""));
  if (!folder.empty())
    SetCurrentDirectoryA(folder.c_str());
  std::string updateVersion = Narrow(ExtractParameter(copy, "UpdateVersion", ""));
  // False here means that normal start-up ends, not that something failed: no error text is set.
  if (!updateVersion.empty()) {
    UpdaterConfig::Get().updateVersion = updateVersion;
    return false;
  }
  // A missing default file is no error, but one that cannot be read ends the start. It is parsed
  // before the command line, so that single values given there overwrite those of the file.
  if (FileExists(kDefaultConfigFile) && !ReadConfigFile(kDefaultConfigFile))
    return false;
  if (!ParseCommandLine(copy))
    return false;
  if (!CheckRequiredSettings()) {
    WriteLog("%s\n", Narrow(errorText_).c_str());
    return false;
  }
  return true;
}

bool ConfigReader::ReadConfigFile(const std::string &fileName) {
  // The level starts at 0 and is refused at 8, so a file that names itself is parsed eight times
  // and the ninth attempt sets the error.
  if (nesting_ >= kMaxConfigNesting) {
    WriteLog("Config files nested too deep at %s\n", fileName.c_str());
    SetErrorWithFile(Skin(IDS_NO_READ_CFG_FILE), fileName);
    return false;
  }
  FILE *file = compat::OpenFile(fileName.c_str(), "rb");
  if (!file) {
    SetErrorWithFile(Skin(IDS_NO_OPEN_CFG_FILE), fileName);
    return false;
  }
  std::string raw;
  char chunk[16384];
  size_t n;
  // Enough raw bytes that the text-mode count can reach the limit.
  while (raw.size() < 2 * kReadLimit && (n = fread(chunk, 1, sizeof chunk, file)) > 0)
    raw.append(chunk, n);
  fclose(file);
  std::string bytes = TextModeBytes(raw);
  if (bytes.size() > kReadLimit)
    bytes.resize(kReadLimit);
  // A configuration text holds at most GUIString::kMaxLength characters; a longer file
  // is refused whole rather than cut.
  if (bytes.size() > GUIString::kMaxLength) {
    GUIString message = Skin(IDS_CFG_FILE_TOO_BIG);
    ReplaceToken(message, "%FILE%", GUIString(fileName));
    // The number shown is the smallest length that is refused.
    ReplaceTokenNumber(message, "%SIZE%", static_cast<int32_t>(GUIString::kMaxLength + 1));
    SetError(message);
    return false;
  }
  if (bytes.empty()) {
    SetErrorWithFile(Skin(IDS_NO_READ_CFG_FILE), fileName);
    return false;
  }
  // Cut after the test for emptiness, so a file that begins with a zero byte counts as read and
  // holds no settings.
  size_t zero = bytes.find('\0');
  if (zero != std::string::npos)
    bytes.resize(zero);
  GUIString text(bytes);
  StripCommentLines(text);
  // Raised just around the parsing, because ReadConfigFileHandler may call this method again from
  // there.
  ++nesting_;
  ParseParameters(text);
  --nesting_;
  // An error set by a nested file is still in errorText_, so it fails the outer file as well.
  return errorText_.IsEmpty();
}

// Drops the program's name and parses the rest. A name in quotes ends at its closing quote,
// another at the first space: "up.exe Debug" leaves " Debug". With no delimiter nothing is left to
// parse.
bool ConfigReader::ParseCommandLine(const GUIString &commandLine) {
  SetError("");
  std::u16string t = Units(commandLine);
  char16_t delimiter = u' ';
  if (!t.empty() && t[0] == u'"') {
    t.erase(0, 1);
    delimiter = u'"';
  }
  size_t at = t.find(delimiter);
  t.erase(0, at == std::u16string::npos ? t.size() : at);
  GUIString text = FromUnits(t);
  ParseParameters(text);
  return errorText_.IsEmpty();
}

void ConfigReader::ParseParameters(GUIString &text) {
  UpdaterConfig &config = UpdaterConfig::Get();
  // A key that is absent or empty leaves the field alone, so values of an earlier text survive a
  // later one that does not mention them.
  auto store = [&](const char *key, std::string &field) {
    std::string value = Narrow(ExtractParameter(text, key, ""));
    if (!value.empty())
      field = value;
  };
  // Runs first so that keys in sections for other programs are gone before the search for keys
  // begins.
  ReadConfigSection(text);
  LogStartBanner(text);
  // The named file is read before this text's own keys below, so a single value given here
  // overwrites the same one from that file.
  ReadConfigFileHandler(text);
  ReadResourceKeys(text);
  store("ProductName", config.productName);
  GUIString display = ExtractParameter(text, "DisplayName", "");
  if (!display.IsEmpty())
    config.displayName = display;
  std::string folder = Narrow(ExtractParameter(text, "PatchFolder", ""));
  if (!folder.empty())
    config.SetPatchFolder(folder);
  store("PatchTypes", config.patchTypes);
  store("CurrentVersion", config.currentVersion);
  // The key may be repeated. Servers are added in the order of the text and behind those already
  // read; each pass cuts one out, and the first empty result ends the loop.
  for (;;) {
    std::string server = Narrow(ExtractParameter(text, "DirectoryServer", ""));
    if (server.empty())
      break;
    config.directoryServers.push_back(server);
  }
  ReadHelpKeys(text);
  ReadExtraConfig(text);
  // Keys whose result is dropped, here and below, are still taken out so that they do not count as
  // unknown leftovers.
  ExtractFlag(text, "AutoStart");
  if (ExtractFlag(text, "MonitorPatch"))
    config.monitorPatch = true;
  std::string succeeded = Narrow(ExtractParameter(text, "PatchSucceededValue", ""));
  if (!succeeded.empty()) {
    // Text that is not a number becomes 0 through atoi. The separate flag keeps a stored 0 apart
    // from a value that was never given.
    config.patchSucceededValue = atoi(succeeded.c_str());
    config.hasPatchSucceededValue = true;
  }
  ExtractParameter(text, "VersionExe", "");
  ExtractParameter(text, "LaunchExe", "");
  ExtractParameter(text, "LaunchParams", "");
  store("ValidateVersionFile", config.validateVersionFile);
  ExtractParameter(text, "NoPatchURL", "");
  ReadTimeouts(text);
  ReadServiceSettings(text);
  // Cutting items out can bring a comment to the start of a line, so comments are stripped again
  // before the leftovers are judged.
  StripCommentLines(text);

  if (!errorText_.IsEmpty())
    return;
  std::u16string rest = Units(text);
  bool onlyBlanks = true;
  for (char16_t c : rest)
    onlyBlanks = onlyBlanks && IsBlank(c);
  if (!onlyBlanks) {
    std::string format = Narrow(Skin(IDS_UNKNOWN_PARAM));
    std::string leftover = Narrow(text);
    // The skin's text is the line's format; its one "%s" takes the leftovers.
    GUIString line(format);
    // The token is replaced as text and the finished line is passed to WriteLog as an argument, so
    // percent signs in the leftovers are printed as they are.
    ReplaceToken(line, "%s", GUIString(leftover));
    WriteLog("%s", Narrow(line).c_str());
    WriteLog("\n");
  }
}

void ConfigReader::ReadConfigFileHandler(GUIString &text) {
  std::string file = Narrow(ExtractParameter(text, "ConfigFile", ""));
  if (!file.empty())
    ReadConfigFile(file);
}

bool ConfigReader::CheckResourceFile(const std::string &file) {
  if (FileExists(file))
    return true;
  SetErrorWithFile(Skin(IDS_BAD_RES_FILE), file);
  return false;
}

void ConfigReader::ReadResourceKeys(GUIString &text) {
  UpdaterResources &skin = UpdaterConfig::Get().resources;
  std::string custom = Narrow(ExtractParameter(text, "CustomResourceFile", ""));
  if (!custom.empty() && CheckResourceFile(custom))
    skin.Custom().Open(GUIString(compat::HostPath(custom.c_str())));
  std::string language = Narrow(ExtractParameter(text, "LanguageResourceFile", ""));
  if (!language.empty() && CheckResourceFile(language))
    skin.Language().Open(GUIString(compat::HostPath(language.c_str())));
  std::string known = Narrow(ExtractParameter(text, "KnownResourceDlls", ""));
  if (!known.empty()) {
    // Split at the first comma: "a.dll,b.dll" gives two names, and a single name leaves the second
    // one empty.
    size_t comma = known.find(',');
    UpdaterConfig::Get().knownResourceDlls = {known.substr(0, comma),
                                              comma == std::string::npos ? "" : known.substr(comma + 1)};
  }
  // A DLL is looked for only while this part of the skin is still empty, so a resource file opened
  // above takes precedence.
  if (UpdaterResources::IsEmpty(skin.Custom())) {
    std::string dll = Narrow(ExtractParameter(text, "LanguageDllFile", ""));
    if (!dll.empty() && CheckResourceFile(dll))
      OpenResourceDll(dll, skin.Custom());
  }
  if (UpdaterResources::IsEmpty(skin.Language())) {
    std::string dll = Narrow(ExtractParameter(text, "ResourceDllFile", ""));
    if (!dll.empty() && CheckResourceFile(dll))
      OpenResourceDll(dll, skin.Language());
  }
}

void ConfigReader::ReadHelpKeys(GUIString &text) {
  struct HelpKey {
    const char *key;
    void (*set)(const std::string &);
  };
  static const HelpKey keys[] = {
      {"WelcomeDlgHelpFile", SetWelcomeHelpFile},         {"VersionCheckDlgHelpFile", SetVersionCheckHelpFile},
      {"OptionalPatchDlgHelpFile", SetOptionalPatchHelpFile}, {"SelectDlgHelpFile", SetSelectHelpFile},
      {"ProxyDlgHelpFile", SetProxyHelpFile},             {"DownloadDlgHelpFile", SetDownloadHelpFile},
      {"VisitHostDlgHelpFile", SetVisitHostHelpFile},
  };
  // A missing help file sets the error but does not stop the loop, so the remaining keys are still
  // taken out and the last missing file is the one reported.
  for (const HelpKey &k : keys) {
    std::string file = Narrow(ExtractParameter(text, k.key, ""));
    if (file.empty())
      continue;
    if (FileExists(file))
      k.set(file);
    else
      SetErrorWithFile(Skin(IDS_BAD_HELP_FILE), file);
  }
  std::string viewer = Narrow(ExtractParameter(text, "HelpExe", ""));
  if (!viewer.empty())
    SetHelpExe(viewer);
}

void ConfigReader::ReadExtraConfig(GUIString &text) {
  UpdaterConfig &config = UpdaterConfig::Get();
  std::string value = Narrow(ExtractParameter(text, "ExtraConfig", ""));
  if (!value.empty()) {
    config.extraConfig = value;
    // Language, the older name, is looked up only when ExtraConfig gave no value.
    return;
  }
  value = Narrow(ExtractParameter(text, "Language", ""));
  if (!value.empty()) {
    WriteLog("Old parameter 'Language' specified, should be changed to 'ExtraConfig'\n");
    config.extraConfig = value;
  }
}

void ConfigReader::ReadTimeouts(GUIString &text) {
  UpdaterConfig &config = UpdaterConfig::Get();
  struct Timeout {
    const char *key;
    uint32_t *field;
  };
  // A null field marks a key that is accepted and cut out but stored nowhere.
  Timeout keys[] = {{"MotdTimeout", &config.motdTimeout},
                    {"VersionTimeout", &config.versionTimeout},
                    {"PatchTimeout", &config.patchTimeout},
                    {"PatchDescriptionTimeout", nullptr}};
  for (const Timeout &k : keys) {
    std::string value = Narrow(ExtractParameter(text, k.key, ""));
    if (!value.empty() && k.field)
      *k.field = static_cast<uint32_t>(atoi(value.c_str()));
  }
}

void ConfigReader::ReadServiceSettings(GUIString &text) {
  // The deployment's values of the online service; the servers must agree with them.
  static const char *const netKeys[] = {"FTPPassword", "DocumentHost", "DocumentFolder"};
  static const char *const cryptoKeys[] = {"BlowfishIV", "VerifierKey"};
  // A refused value does not stop the reading. The log line names the key and leaves the value
  // out.
  for (const char *key : netKeys) {
    std::string value = Narrow(ExtractParameter(text, key, ""));
    if (!value.empty() && !ZANAPI::NetSettings::SetFromText(key, value))
      WriteLog("Invalid value for %s ignored\n", key);
  }
  for (const char *key : cryptoKeys) {
    std::string value = Narrow(ExtractParameter(text, key, ""));
    if (!value.empty() && !ZANAPI::CryptoSettings::SetFromText(key, value))
      WriteLog("Invalid value for %s ignored\n", key);
  }
  std::string host = Narrow(ExtractParameter(text, "DNSTestHost", ""));
  if (!host.empty())
    UpdaterConfig::Get().dnsTestHost = host;
}

// Cuts sections with other headers, from their header through the next own header, or to the end
// of the text when none follows. Text before the first header is kept. "a 1", "[Other]", "b 2",
// "[LundarUp]", "c 3" on separate lines become "a 1", "c 3". The own header is compared with its
// case.
void ConfigReader::ReadConfigSection(GUIString &text) {
  static const std::u16string kOwnHeader = u"[LundarUp]";
  std::u16string t = Units(text);
  size_t line = 0;
  size_t foreignStart = std::u16string::npos;
  while (line < t.size()) {
    size_t next = t.find_first_of(u"\r\n", line);
    next = next == std::u16string::npos ? t.size() : next + 1;
    if (t[line] == u'[') {
      bool own = t.compare(line, kOwnHeader.size(), kOwnHeader) == 0;
      if (own && foreignStart != std::u16string::npos) {
        t.erase(foreignStart, next - foreignStart);
        // The erased part ended at next, so the line that followed now begins at foreignStart and
        // the scan goes on there.
        next = foreignStart;
        foreignStart = std::u16string::npos;
      } else if (!own && foreignStart == std::u16string::npos) {
        foreignStart = line;
      }
    }
    line = next;
  }
  if (foreignStart != std::u16string::npos)
    t.erase(foreignStart);
  text = FromUnits(t);
}

void ConfigReader::StripCommentLines(GUIString &text) {
  std::u16string t = Units(text), out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    // The start of a line is judged by what has been kept, so several comment lines in a row are
    // removed. A comment behind an item stays here; ExtractParameter removes it with the value.
    bool lineStart = out.empty() || out.back() == 13 || out.back() == 10; // a cut line ended in a break
    if (lineStart && CommentAt(t, i)) {
      size_t end = t.find_first_of(u"\r\n", i);
      i = end == std::u16string::npos ? t.size() : end + 1;
      continue;
    }
    out += t[i++];
  }
  text = FromUnits(out);
}

// Stops at the first missing setting, so one message is given at a time. It runs after both
// sources are read, because either may supply a value.
bool ConfigReader::CheckRequiredSettings() {
  UpdaterConfig &config = UpdaterConfig::Get();
  if (config.productName.empty())
    return SetError(Skin(IDS_IP_NO_PROD_NAME));
  if (config.displayName.IsEmpty())
    return SetError(Skin(IDS_IP_NO_DISP_NAME));
  if (config.GetPatchFolder().empty())
    return SetError(Skin(IDS_IP_NO_PATCH_FOLDER));
  if (config.currentVersion.empty())
    return SetError(Skin(IDS_IP_NO_VERSION));
  if (config.directoryServers.empty())
    return SetError(Skin(IDS_IP_NO_DIR_SERVER));
  return true;
}

void ConfigReader::LogStartBanner(GUIString &text) {
  UpdaterConfig &config = UpdaterConfig::Get();
  // Once debug is on, the banner is not written again for later texts. The flag is set before the
  // first WriteLog call.
  if (config.debug || !ExtractFlag(text, "Debug"))
    return;
  config.debug = true;
  WriteLog("%s\n", std::string(70, '=').c_str());
  WriteLog("Starting LundarUpdate, Version %s\n", GetOwnVersionString().c_str());
  WriteLog("Command Line: %s\n", Narrow(commandLine_).c_str());
}
} // namespace ZANUpdate
