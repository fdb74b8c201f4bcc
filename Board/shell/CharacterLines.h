// The characters' spoken lines: the situation table, line numbers made of character,
// situation and line index, the line count ("CLC ") and lip-sync data ("CDS ") of a
// situation, and per computer character the marks of the lines said in this run.
#pragma once
#include <cstdint>
#include <vector>

class ResourceManager;

struct SituationRecord {
  int32_t id; // -1: no situation
  char name[68];
};

class CharacterLines {
public:
  static const int kSituationCount = 786;
  static const int kSaidBytes = 16; // 128 marks a situation, more than the 99 lines it may have
  static const int kMaxLines = 99;

  // Null: the application's resources.
  explicit CharacterLines(ResourceManager *resources = nullptr) : resources_(resources) {}

  // One said-line set per computer character, in the shell's order; false without any.
  // The sampler's form of the shell takes its own 54 situations and line records.
  bool LoadSituationTable(const std::vector<int> &computerCharacterIds);
  bool LoadSamplerTable(const std::vector<int> &computerCharacterIds);
  bool IsSamplerTable() const { return sampler_; }

  static int32_t GetLineResourceNumber(int characterId, int situation);
  static int32_t GetLineNumber(int characterId, int situation, int line);
  static bool SplitLineNumber(int32_t number, int *characterId, int *situation, int *line);

  uint32_t GetLineCount(int characterId, int situation); // 0 to 99
  uint32_t GetLineCountAt(int characterId, int row);
  bool HasLipSyncData(int32_t lineNumber);
  bool IsLineSaid(int characterId, int situation, int line);
  bool MarkLineSaid(int characterId, int situation, int line);
  bool ClearSaidLines(int characterId, int situation);
  bool ClearAllSaidLines();
  bool HasUnsaidLine(int characterId, int situation);
  bool HasAnyLine(int characterId, int situation);
  // -1 when it has no line. In the sampler's table a situation's extra lines are left
  // out when the attitude (16: always all) is below a random number from 1 to 15.
  int32_t PickLine(int characterId, int situation, int attitude = 16);
  // The number of a situation's line: the line-number scheme, or the sampler's record.
  int32_t GetLineNumberOf(int characterId, int situation, int line) const;

  static int GetSituationCount() { return kSituationCount; }
  static int GetSaidSetSize() { return kSituationCount * kSaidBytes; }
  const SituationRecord &FindSituation(int situation) const;
  const char *GetSituationName(int situation) const { return FindSituation(situation).name; }
  int GetSituationIndex(int situation) const;
  const SituationRecord &GetSituationAt(int row) const;
  int GetTableSize() const { return static_cast<int>(table_.size()); }
  const SituationRecord &FindSituationByName(const char *name) const;
  const SituationRecord &GetNoSituation() const { return table_[0]; }

  static int GetCharacterNameCount() { return 33; }
  static int FindCharacterIdByName(const char *codeName);
  static const char *GetCharacterCodeName(int characterId); // null outside -1 to 31

private:
  uint8_t *SaidSet(int characterId, int situation);
  bool HasUnsaidLineBelow(int characterId, int situation, int limit);
  bool NewSets(const std::vector<int> &computerCharacterIds);

  ResourceManager *resources_;
  std::vector<SituationRecord> table_; // sorted by id
  std::vector<int> characterIds_;
  std::vector<std::vector<uint8_t>> sets_;
  bool sampler_ = false;
};
