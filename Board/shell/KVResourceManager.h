// The face-part catalogue: for every kind the resource numbers of its parts, and for each
// torso the clothing that fits it, read from a packaged "INI " catalogue or the loose
// "kelvo.ini" of the face folder.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class VIniFile;
class ResourceManager;

struct ResNumber {
  explicit ResNumber(int32_t n) : number(n) {}
  int32_t number;
  std::vector<int32_t> clothing; // torsos only
};

class ResNumberList {
public:
  void Add(int32_t number) { entries_.emplace_back(number); }
  int32_t GetNumber(int index) const; // -1 outside the list
  ResNumber *At(int index);
  int GetCount() const { return static_cast<int>(entries_.size()); }

private:
  std::vector<ResNumber> entries_;
};

class KVResourceManager {
public:
  static const int kFirstCatalogue = 1000800, kLastCatalogue = 1000809;
  static const int kFirstCopy = 1000001, kLastCopy = 1000009;
  static const int kMostTokenCharacters = 49;
  static const int kMostRangeKeys = 1000; // a longer range is refused

  explicit KVResourceManager(ResourceManager *resources = nullptr);

  bool HasParts() const;
  int32_t GetNumber(int kind, int index, int32_t torso = 0) const;
  int GetCount(int kind, int32_t torso = 0) const;
  int GetRandomIndex(int kind, int32_t torso = 0) const;
  int IndexOf(int kind, int32_t number, int32_t torso = 0) const;
  int IndexOfTorso(int32_t number) const;
  // A reader on the section, from a packaged catalogue or the loose file; the caller
  // deletes it. False only when out is null.
  bool OpenSection(VIniFile **out, const char *section);
  const char *GetCataloguePath() const { return path_; }

  // Each clothing key of a torso's value in the order written; tokens over 49 characters
  // and ranges of more
  // than 1000 keys are refused (false when one was).
  static bool ParseClothingKeys(const char *value, const std::function<void(int)> &visit);

  // The program-wide memory of the packaged catalogue's number and the loose file's refresh.
  static void ForgetRun();

private:
  const ResNumberList *ListOf(int kind) const; // null for clothing
  void ReadPlain(ResNumberList &list, const char *section);
  void ReadTorsos();
  void AddClothing(ResNumber &torso, const char *value);
  void RefreshLooseFile();

  ResourceManager *resources_;
  char path_[300] = {};
  ResNumberList lists_[11]; // torsos, heads, eyes, hair, noses, mouths, brows, facial hair, glasses
};

// Start-up: the face folder from the settings, else from "SID_SHELL_KELVOPATH".
void ReadKelvoPath();
// The face folder's packages: the folder searched when it holds "kelvo.ini", the ten
// package names always, then the packages searched again.
void RegisterKelvoPackages();
