/*
 * Tells which spoken lines a character has for a situation and picks one at random, without
 * repeats until the usable ones are spent. Loading a situation table also makes one set of said
 * marks per computer character; until then nothing is remembered as said. PickLine combines the
 * line count, the presence of lip-sync data and those marks. Line numbers are packed from
 * character, situation and line, or come from the sampler's own records when sampler_ is set.
 */
#include "shell/CharacterLines.h"
#include "shell/samplerlines.h"
#include "shell/shellform.h"
#include "shell/situationtable.h"
#include "platform/VApplication.h"
#include "platform/hostcalls.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "platform/sysfuncs.h"
#include "common/LittleEndian.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const uint32_t kResCLC = MakeResType("CLC ");

ResourceManager *Resources(ResourceManager *given) {
  return given ? given : gApplication ? gApplication->GetResourceManager() : nullptr;
}
} // namespace

// Sets follow the order of the ids, which is how SaidSet finds them, and earlier marks are lost.
// Both callers fill table_ first, because a set has to cover its rows. False means there are no
// computer characters.
bool CharacterLines::NewSets(const std::vector<int> &computerCharacterIds) {
  characterIds_ = computerCharacterIds;
  sets_.assign(computerCharacterIds.size(), std::vector<uint8_t>(GetSaidSetSize()));
  return !sets_.empty();
}

bool CharacterLines::LoadSituationTable(const std::vector<int> &computerCharacterIds) {
  if (CurrentShellForm() == ShellForm::kSampler)
    return LoadSamplerTable(computerCharacterIds);
  sampler_ = false;
  table_.assign(StoredSituations(), StoredSituations() + kSituationCount);
  // A stable sort keeps records with equal ids in stored order, so GetSituationIndex finds the one
  // stored first.
  std::stable_sort(table_.begin(), table_.end(),
                   [](const SituationRecord &a, const SituationRecord &b) { return a.id < b.id; });
  return NewSets(computerCharacterIds);
}

// Row 0 stays "no situation", so an unknown situation finds no lines there either.
bool CharacterLines::LoadSamplerTable(const std::vector<int> &computerCharacterIds) {
  sampler_ = true;
  table_.assign(1, StoredSituations()[0]);
  for (int i = 0; i < samplerlines::kSituationCount; ++i) {
    SituationRecord record{samplerlines::Situations()[i].id, {}};
    std::snprintf(record.name, sizeof record.name, "%s", samplerlines::Situations()[i].name);
    table_.push_back(record);
  }
  return NewSets(computerCharacterIds);
}

int32_t CharacterLines::GetLineNumberOf(int characterId, int situation, int line) const {
  if (!sampler_)
    return GetLineNumber(characterId, situation, line);
  const SamplerLineRecord *record = samplerlines::FindRecord(characterId, situation);
  return record ? record->firstLine + line : -1;
}

// Leaves the last two digits for the line: character 12 with situation 1078 gives 12107800. The
// limits keep each part within its own digits.
int32_t CharacterLines::GetLineResourceNumber(int characterId, int situation) {
  VOK_ASSERT_AS(characterId < 1000, "iCID < 1000");
  VOK_ASSERT_AS(situation < 10000, "iSituation < 10000");
  return characterId * 1000000 + situation * 100;
}

int32_t CharacterLines::GetLineNumber(int characterId, int situation, int line) {
  VOK_ASSERT_AS(line < kMaxLines, "iLine < 99");
  return GetLineResourceNumber(characterId, situation) + line;
}

bool CharacterLines::SplitLineNumber(int32_t number, int *characterId, int *situation, int *line) {
  if (characterId)
    *characterId = number / 1000000;
  if (situation)
    *situation = (number / 100) % 10000;
  if (line)
    *line = number % 100;
  return true;
}

// A count above 99 would reach line numbers of the next situation and marks past the
// said set; a resource too short to hold a count holds none.
uint32_t CharacterLines::GetLineCount(int characterId, int situation) {
  if (sampler_) {
    const SamplerSituation *record = samplerlines::FindSituation(situation);
    // The sampler needs both the situation and a record of it for this character; lacking either,
    // the count is 0.
    if (!record || !samplerlines::FindRecord(characterId, situation))
      return 0;
    return static_cast<uint32_t>(std::clamp(record->lineCount, 0, samplerlines::kMaxLines));
  }
  ResourceManager *resources = Resources(resources_);
  if (!resources || situation < 0) // no situation has no lines (its number would be another's)
    return 0;
  Resource *resource = resources->GetResource(kResCLC, GetLineResourceNumber(characterId, situation));
  uint32_t count = 0;
  if (resource && resource->GetSize() >= 4 && resource->GetData())
    count = std::min<uint32_t>(GetLE32(resource->GetData()), kMaxLines);
  if (resource)
    resources->ReleaseResource(resource);
  return count;
}

uint32_t CharacterLines::GetLineCountAt(int characterId, int row) {
  if (row < 0 || row >= static_cast<int>(table_.size())) {
    VOK_ASSERT_AS(false, "false");
    return 0;
  }
  return GetLineCount(characterId, table_[row].id);
}

// Serves as the test that a line exists, since a count may cover numbers that have no data. The -1
// for a missing sampler record gives false.
bool CharacterLines::HasLipSyncData(int32_t lineNumber) {
  ResourceManager *resources = Resources(resources_);
  if (!resources || lineNumber < 0)
    return false;
  Resource *resource = resources->GetResource(kResCDS, static_cast<uint32_t>(lineNumber));
  bool present = resource && resource->GetSize() > 0 && resource->GetData();
  if (resource)
    resources->ReleaseResource(resource);
  return present;
}

uint8_t *CharacterLines::SaidSet(int characterId, int situation) {
  if (sets_.empty())
    return nullptr;
  auto found = std::find(characterIds_.begin(), characterIds_.end(), characterId);
  size_t index = 0;
  if (found == characterIds_.end())
    VOK_ASSERT_AS(false, "false");
  else
    index = static_cast<size_t>(found - characterIds_.begin());
  // The rows lie back to back, kSaidBytes each. An unknown situation has index 0 and so shares the
  // marks of row 0.
  return sets_[index].data() + GetSituationIndex(situation) * kSaidBytes;
}

bool CharacterLines::IsLineSaid(int characterId, int situation, int line) {
  uint8_t *set = SaidSet(characterId, situation);
  return set && line >= 0 && line < kMaxLines && (set[line / 8] >> (line % 8) & 1);
}

bool CharacterLines::MarkLineSaid(int characterId, int situation, int line) {
  uint8_t *set = SaidSet(characterId, situation);
  if (set && line >= 0 && line < kMaxLines)
    set[line / 8] = static_cast<uint8_t>(set[line / 8] | 1 << (line % 8));
  return true;
}

bool CharacterLines::ClearSaidLines(int characterId, int situation) {
  if (uint8_t *set = SaidSet(characterId, situation))
    std::memset(set, 0, kSaidBytes);
  return true;
}

bool CharacterLines::ClearAllSaidLines() {
  for (auto &set : sets_)
    std::fill(set.begin(), set.end(), 0);
  return true;
}

bool CharacterLines::HasUnsaidLineBelow(int characterId, int situation, int limit) {
  for (int i = 0; i < limit; ++i)
    if (!IsLineSaid(characterId, situation, i) && HasLipSyncData(GetLineNumberOf(characterId, situation, i)))
      return true;
  return false;
}

bool CharacterLines::HasUnsaidLine(int characterId, int situation) {
  return HasUnsaidLineBelow(characterId, situation, static_cast<int>(GetLineCount(characterId, situation)));
}

// Ignores the said marks: a character that has used up its lines still has them, because PickLine
// clears the marks and starts over.
bool CharacterLines::HasAnyLine(int characterId, int situation) {
  const int count = static_cast<int>(GetLineCount(characterId, situation));
  for (int i = 0; i < count; ++i)
    if (HasLipSyncData(GetLineNumberOf(characterId, situation, i)))
      return true;
  return false;
}

int32_t CharacterLines::PickLine(int characterId, int situation, int attitude) {
  int count = static_cast<int>(GetLineCount(characterId, situation));
  // A count above 0 proves that FindSituation has a record, so the pointer can be dereferenced.
  // The result narrows the choice to the lines below it.
  if (sampler_ && count > 0)
    count = samplerlines::UsableLines(*samplerlines::FindSituation(situation), attitude, 1 + RandomNumber(15));
  // Once every usable line has been said, the marks are cleared and all of them may come up again.
  if (!HasUnsaidLineBelow(characterId, situation, count))
    ClearSaidLines(characterId, situation);
  // Nothing left even after clearing means that no line below count has data. Passing this test is
  // also what guarantees that the draw loop below can end.
  if (!HasUnsaidLineBelow(characterId, situation, count)) {
    VOK_ASSERT_AS(false, "false");
    return -1;
  }
  int line = 0;
  do {
    line = RandomNumber(count);
  } while (IsLineSaid(characterId, situation, line) || !HasLipSyncData(GetLineNumberOf(characterId, situation, line)));
  // The mark is set when the line is picked, whether or not it is then played.
  MarkLineSaid(characterId, situation, line);
  return GetLineNumberOf(characterId, situation, line);
}

const SituationRecord &CharacterLines::FindSituation(int situation) const {
  return table_.empty() ? StoredSituations()[0] : table_[GetSituationIndex(situation)];
}

// Row 0 also answers for an unknown id, so callers cannot tell the two apart by the index.
int CharacterLines::GetSituationIndex(int situation) const {
  for (size_t row = 0; row < table_.size(); ++row)
    if (table_[row].id == situation)
      return static_cast<int>(row);
  return 0;
}

const SituationRecord &CharacterLines::GetSituationAt(int row) const {
  if (row < 0 || row >= static_cast<int>(table_.size())) {
    VOK_ASSERT_AS(false, "false");
    return StoredSituations()[0];
  }
  return table_[row];
}

// A null or unknown name gives row 0, or the first stored record while the table is empty.
const SituationRecord &CharacterLines::FindSituationByName(const char *name) const {
  for (const SituationRecord &record : table_)
    if (name && std::strcmp(record.name, name) == 0)
      return record;
  return table_.empty() ? StoredSituations()[0] : table_[0];
}

// Names start with the entry for id -1, so a row is the id plus one: row 5 belongs to character 4.
int CharacterLines::FindCharacterIdByName(const char *codeName) {
  for (int row = 1; row < GetCharacterNameCount(); ++row)
    if (codeName && std::strcmp(CharacterCodeNames()[row], codeName) == 0)
      return row - 1;
  return -1;
}

// Accepts -1, which is row 0; ids outside the table give null.
const char *CharacterLines::GetCharacterCodeName(int characterId) {
  return characterId >= -1 && characterId < GetCharacterNameCount() - 1 ? CharacterCodeNames()[characterId + 1]
                                                                        : nullptr;
}
