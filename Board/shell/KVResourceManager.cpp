/*
 * Builds the lists of face-part numbers once, in the constructor, and afterwards answers index and
 * number queries from memory. Sections are opened through OpenSection, which prefers a packaged
 * catalogue and falls back to the loose kelvo.ini. Torsos are read apart from the other kinds,
 * because a torso's value also names the clothing keys that fit it. The constructor takes the face
 * folder as it stands, so the functions at the end that set the folder and register the packages
 * have to run first.
 */
#include "shell/KVResourceManager.h"
#include "platform/ResourceIniFile.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "platform/WinOS/IniFile.h"
#include "shell/facefiles.h"
#include "shell/wholefilewrite.h"
#include "win32/files.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <functional>

namespace {
// The kinds' sections in list order; kind 1 (clothing) has no list of its own.
const char *const kSections[11] = {"TORSO", "HEAD", "LEYE", "REYE", "HAIR", "NOSE",
                                   "MOUTH", "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};
// Later sections start their search at this number instead of at the top. While it is 0, each
// OpenSection tries all ten numbers again.
int rememberedCatalogue = 0; // 0: none found yet
bool looseFileRefreshed = false;

// Clothing has no list, so the kinds above it move down by one: kind 2 uses list 1 and kind 11
// uses list 10. Kind 1 would land on the torsos' list, which is why ListOf turns it away first.
int ListIndex(int kind) { return kind == 0 ? 0 : kind - 1; }

bool WriteWhole(const char *path, const uint8_t *data, uint32_t size) {
  return ReplaceWholeFile(path, data, size) == 0;
}
} // namespace

int32_t ResNumberList::GetNumber(int index) const {
  return index >= 0 && index < GetCount() ? entries_[static_cast<size_t>(index)].number : -1;
}

ResNumber *ResNumberList::At(int index) {
  return index >= 0 && index < GetCount() ? &entries_[static_cast<size_t>(index)] : nullptr;
}

void KVResourceManager::ForgetRun() {
  rememberedCatalogue = 0;
  looseFileRefreshed = false;
}

// path_ is fixed here from kelvoFolder, so a later change of folder does not reach this object.
// ReadTorsos fills list 0, hence the loop from 1.
KVResourceManager::KVResourceManager(ResourceManager *resources)
    : resources_(resources ? resources : (gApplication ? gApplication->GetResourceManager() : nullptr)) {
  std::snprintf(path_, sizeof path_, "%s%s%s", kelvoFolder, "\\", "kelvo.ini");
  ReadTorsos();
  for (int list = 1; list < 11; ++list)
    ReadPlain(lists_[list], kSections[list]);
}

bool KVResourceManager::HasParts() const {
  for (const ResNumberList &list : lists_)
    if (list.GetCount() > 0)
      return true;
  return false;
}

namespace {
// Puts back the value it found, not plain false, so nested uses keep the outer setting.
struct QuietProbes {
  QuietProbes() : was(gFramework.quietMissingResources) { gFramework.quietMissingResources = true; }
  ~QuietProbes() { gFramework.quietMissingResources = was; }
  bool was;
};
} // namespace

void KVResourceManager::RefreshLooseFile() {
  if (looseFileRefreshed)
    return;
  // Set before the work, so a failed write is not tried again until ForgetRun.
  looseFileRefreshed = true;
  // The highest-numbered copy that holds data is the one used; lower ones are not looked at. The
  // loose file is rewritten when its size differs from that copy's.
  for (int number = kLastCopy; number >= kFirstCopy; --number) {
    Resource copy(kResINI, static_cast<uint32_t>(number), resources_, Resource::kLoad);
    if (!copy.GetData() || copy.GetSize() == 0)
      continue;
    if (static_cast<long>(copy.GetSize()) != GetFileSizeByName(path_) &&
        !WriteWhole(path_, copy.GetData(), copy.GetSize()))
      DebugPrintf("Could not refresh %s\n", path_);
    return;
  }
}

bool KVResourceManager::OpenSection(VIniFile **out, const char *section) {
  if (!out)
    return false;
  *out = nullptr;
  // Most numbers tried name no catalogue: their misses are expected, not worth a line each.
  QuietProbes quiet;
  int first = rememberedCatalogue ? rememberedCatalogue : kLastCatalogue;
  for (int number = first; number >= kFirstCatalogue && !*out; --number) {
    auto *ini = new ResourceIniFile(static_cast<uint32_t>(number), resources_, false);
    if (ini->IsLoaded()) {
      rememberedCatalogue = number;
      ini->SetSection(section);
      *out = ini;
    } else {
      delete ini;
    }
  }
  // Must come before the fallback below, so that an IniFile opened there reads the refreshed file.
  RefreshLooseFile();
  if (!*out)
    *out = new IniFile(path_, section);
  return true;
}

// Keys count up from "1" and the first one that is missing or zero ends the list, so a gap in the
// numbering hides everything after it.
void KVResourceManager::ReadPlain(ResNumberList &list, const char *section) {
  VIniFile *ini = nullptr;
  OpenSection(&ini, section);
  char key[16];
  for (int n = 1;; ++n) {
    std::snprintf(key, sizeof key, "%d", n);
    int32_t value = ini->GetInt(key, 0);
    if (value == 0)
      break;
    list.Add(value);
  }
  delete ini;
}

void KVResourceManager::ReadTorsos() {
  VIniFile *ini = nullptr;
  OpenSection(&ini, "TORSO");
  char key[16], value[256];
  for (int n = 1;; ++n) {
    std::snprintf(key, sizeof key, "%d", n);
    int32_t number = ini->GetInt(key, 0);
    if (number == 0)
      break;
    lists_[0].Add(number);
    ini->GetString(key, "", value, sizeof value);
    // The reference points into the list's vector, and the next Add may move the entries, so it
    // must not be kept beyond this call.
    AddClothing(*lists_[0].At(lists_[0].GetCount() - 1), value);
  }
  delete ini;
}

// The keys in a torso's value are not resource numbers themselves: each is looked up in the
// CLOTHING section, and one without a number there is left out.
void KVResourceManager::AddClothing(ResNumber &torso, const char *value) {
  VIniFile *clothing = nullptr;
  OpenSection(&clothing, "CLOTHING");
  char key[16];
  ParseClothingKeys(value, [&](int k) {
    std::snprintf(key, sizeof key, "%d", k);
    if (int32_t number = clothing->GetInt(key, 0))
      torso.clothing.push_back(number);
  });
  delete clothing;
}

// Skips the leading digits, the torso's own number, and one separator, then splits the rest at
// white space. "2001 1-3 7" visits 1, 2, 3 and 7.
bool KVResourceManager::ParseClothingKeys(const char *value, const std::function<void(int)> &visit) {
  const char *p = value ? value : "";
  while (std::isdigit(static_cast<unsigned char>(*p)))
    ++p;
  if (!*p)
    return true;
  ++p; // the separator
  bool allTaken = true;
  std::string token;
  bool tooLong = false;
  auto convert = [&] {
    if (tooLong) {
      allTaken = false;
    } else if (!token.empty()) {
      int from = 0, to = 0;
      bool range = token.find('-') != std::string::npos;
      int fields = range ? std::sscanf(token.c_str(), "%d-%d", &from, &to) : std::sscanf(token.c_str(), "%d", &from);
      if (!range)
        to = from;
      // The difference is taken in 64 bits so that extreme ends cannot overflow. "1-1000" gives
      // 999 and passes; "1-1001" gives 1000 and is refused. A reversed range such as "5-3" visits
      // nothing yet does not count as refused.
      if (fields == (range ? 2 : 1) && static_cast<long long>(to) - from >= kMostRangeKeys)
        allTaken = false;
      else if (fields == (range ? 2 : 1))
        for (int k = from; k <= to; ++k)
          visit(k);
    }
    token.clear();
    tooLong = false;
  };
  for (; *p; ++p) {
    if (std::isspace(static_cast<unsigned char>(*p)))
      convert();
    else if (token.size() < static_cast<size_t>(kMostTokenCharacters))
      token += *p;
    else
      tooLong = true;
  }
  // The last token has no white space after it, so it is converted here.
  convert();
  return allTaken;
}

const ResNumberList *KVResourceManager::ListOf(int kind) const {
  return kind < 0 || kind > 11 || kind == 1 ? nullptr : &lists_[ListIndex(kind)];
}

// For clothing, torso is a resource number, not an index, and index counts within that torso's own
// clothing. The other kinds ignore torso.
int32_t KVResourceManager::GetNumber(int kind, int index, int32_t torso) const {
  if (kind == 1) {
    int t = IndexOfTorso(torso);
    if (t < 0)
      return -1;
    const ResNumber *entry = const_cast<ResNumberList &>(lists_[0]).At(t);
    return index >= 0 && index < static_cast<int>(entry->clothing.size()) ? entry->clothing[static_cast<size_t>(index)]
                                                                          : -1;
  }
  const ResNumberList *list = ListOf(kind);
  return list ? list->GetNumber(index) : -1;
}

int KVResourceManager::GetCount(int kind, int32_t torso) const {
  if (kind == 1) {
    int t = IndexOfTorso(torso);
    return t < 0 ? 0 : static_cast<int>(const_cast<ResNumberList &>(lists_[0]).At(t)->clothing.size());
  }
  const ResNumberList *list = ListOf(kind);
  return list ? list->GetCount() : 0;
}

int KVResourceManager::GetRandomIndex(int kind, int32_t torso) const {
  if (kind < 0 || kind > 11)
    return -1;
  return RandomNumber(GetCount(kind, torso));
}

// With duplicates the lowest index is returned.
int KVResourceManager::IndexOf(int kind, int32_t number, int32_t torso) const {
  int count = GetCount(kind, torso);
  for (int i = 0; i < count; ++i)
    if (GetNumber(kind, i, torso) == number)
      return i;
  return -1;
}

int KVResourceManager::IndexOfTorso(int32_t number) const {
  for (int i = 0; i < lists_[0].GetCount(); ++i)
    if (lists_[0].GetNumber(i) == number)
      return i;
  return -1;
}

namespace {
// A folder named without a drive or a leading separator lies beside the program, whatever
// the current folder is.
void SetFolderBesideProgram(const char *folder) {
  // "faces" is relative, while "\faces" and "C:faces" are not. An empty name is not relative
  // either and is passed on unchanged.
  const bool relative = folder[0] && folder[0] != '\\' && folder[0] != '/' && !(folder[0] && folder[1] == ':');
  if (!relative || !gFramework.programFolder[0])
    return SetKelvoFolder(folder);
  char full[2 * MAX_PATH];
  std::snprintf(full, sizeof full, "%s%s", gFramework.programFolder, folder);
  // A joined path too long for kelvoFolder is dropped in favour of the name as given, rather than
  // cut short.
  SetKelvoFolder(std::strlen(full) < sizeof kelvoFolder ? full : folder);
}
} // namespace

void ReadKelvoPath() {
  SetFolderBesideProgram(GetShellString("SID_SHELL_KELVOPATH"));
  char path[2 * MAX_PATH], value[256] = {};
  std::snprintf(path, sizeof path, "%s%s", gFramework.programFolder, gFramework.settingsFileName);
  IniFile settings(path, "Settings");
  settings.GetString("KelvoPath", "", value, sizeof value);
  // An empty setting leaves the folder chosen above in place.
  if (value[0])
    SetFolderBesideProgram(value);
}

void RegisterKelvoPackages() {
  ReadKelvoPath();
  char path[300];
  std::snprintf(path, sizeof path, "%s%skelvo.ini", kelvoFolder, "\\");
  // Opened just to learn whether the file exists.
  if (FILE *file = compat::OpenFile(path, "r")) {
    std::fclose(file);
    AddPrfSearchDirectory(kelvoFolder);
  }
  for (int number = 1000000; number <= 1000009; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "%d.prf", number);
    AddPrfFileName(name);
  }
  if (gApplication)
    gApplication->FindPrfs();
}
