// The compiled-in situation table and the character code names (row 0: NOBODY, id -1).
#pragma once
#include "shell/CharacterLines.h"

const SituationRecord *StoredSituations(); // CharacterLines::kSituationCount records
const char *const *CharacterCodeNames();   // 33 names: id -1, then ids 0 to 31
