#include "dominoes/rules/DominoesRecord.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesSettings.h"

#include <cstring>
#include <initializer_list>

namespace {
void Put32(uint8_t *p, int32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = uint8_t(uint32_t(v) >> (8 * i));
}
int32_t Get32(const uint8_t *p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
void PutList(uint8_t *p, const DomBoneListRecord &r) {
  Put32(p, r.count);
  for (int i = 0; i < 28; ++i)
    Put32(p + 4 + 4 * i, r.bones[i]);
  Put32(p + 116, r.score);
  Put32(p + 120, r.handWins);
}
DomBoneListRecord GetList(const uint8_t *p) {
  DomBoneListRecord r;
  r.count = Get32(p);
  for (int i = 0; i < 28; ++i)
    r.bones[i] = Get32(p + 4 + 4 * i);
  r.score = Get32(p + 116);
  r.handWins = Get32(p + 120);
  return r;
}
bool ListSound(const DomBoneListRecord &r, int seen[28], bool rootShared, int &root) {
  if (r.count < 0 || r.count > 28)
    return false;
  for (int i = 0; i < r.count; ++i) {
    const int b = r.bones[i];
    if (b < 0 || b > 27)
      return false;
    if (rootShared && i == 0) {
      if (root < 0)
        root = b;
      else if (b != root)
        return false;
      else
        continue; // the root again, in another branch it roots
    }
    if (seen[b]++)
      return false;
  }
  return true;
}

// The rest of the record as play leaves it: the computer's counters, the two flag bytes, the
// layout's branches rooted as the root bone roots them and each bone joined to the open end
// before it, and the spinner a doublet of the layout (with its four sides before there is one).
bool IsLayoutSound(const DominoesRecord &r, int root, int gameType) {
  // A counter in use grows by the turn's draws so far at each of the person's draws: no
  // small top bounds it.
  for (int32_t m : r.memory)
    if (m < -1)
      return false;
  if (r.firstPlay > 1 || r.firstDoublet > 1)
    return false;
  const bool doubletRoot = root >= 0 && dom::IsDoubletNumber(root);
  if ((r.firstDoublet != 0) != doubletRoot)
    return false;
  const int rooted = root < 0 ? 0 : doubletRoot && gameType >= dom::kSebastopol ? 4 : 2;
  bool inLayout[28] = {};
  for (int b = 0; b < 4; ++b) {
    const DomBoneListRecord &branch = r.branches[b];
    if ((branch.count > 0) != (b < rooted))
      return false;
    int open = b == 1 ? dom::HighPip(root) : dom::LowPip(root);
    for (int i = 0; i < branch.count; ++i) {
      const int bone = branch.bones[i];
      inLayout[bone] = true;
      if (i == 0)
        continue;
      if (dom::LowPip(bone) == open)
        open = dom::HighPip(bone);
      else if (dom::HighPip(bone) == open)
        open = dom::LowPip(bone);
      else
        return false;
    }
  }
  if (r.spinner < 0)
    return r.spinnerFreeSides == 4;
  return dom::IsDoubletNumber(r.spinner) && inLayout[r.spinner];
}
} // namespace

void WriteDominoesRecord(const DominoesRecord &r, uint8_t *bytes) {
  std::memset(bytes, 0, dom::kRecordSize);
  Put32(bytes + 0, r.currentSeat);
  Put32(bytes + 4, r.handPhase);
  bytes[8] = r.firstPlay;
  Put32(bytes + 12, r.spinner);
  Put32(bytes + 16, r.spinnerFreeSides);
  bytes[20] = r.firstDoublet;
  for (int i = 0; i < 7; ++i)
    Put32(bytes + 24 + 4 * i, r.memory[i]);
  for (int s = 0; s < 4; ++s)
    PutList(bytes + 52 + 124 * s, r.seats[s]);
  for (int b = 0; b < 4; ++b)
    PutList(bytes + 548 + 124 * b, r.branches[b]);
  PutList(bytes + 1044, r.shufflerList);
  PutList(bytes + 1168, r.boneyard);
}

DominoesRecord ReadDominoesRecord(const uint8_t *bytes) {
  DominoesRecord r;
  r.currentSeat = Get32(bytes + 0);
  r.handPhase = Get32(bytes + 4);
  r.firstPlay = bytes[8];
  r.spinner = Get32(bytes + 12);
  r.spinnerFreeSides = Get32(bytes + 16);
  r.firstDoublet = bytes[20];
  for (int i = 0; i < 7; ++i)
    r.memory[i] = Get32(bytes + 24 + 4 * i);
  for (int s = 0; s < 4; ++s)
    r.seats[s] = GetList(bytes + 52 + 124 * s);
  for (int b = 0; b < 4; ++b)
    r.branches[b] = GetList(bytes + 548 + 124 * b);
  r.shufflerList = GetList(bytes + 1044);
  r.boneyard = GetList(bytes + 1168);
  return r;
}

bool IsDominoesRecordSound(const DominoesRecord &r, const bool seatsInGame[4], int gameType) {
  if (r.currentSeat < 0 || r.currentSeat > 3 || !seatsInGame[r.currentSeat])
    return false;
  if (r.handPhase != 0 && r.handPhase != 1 && r.handPhase != 6)
    return false;
  if (r.spinner < -1 || r.spinner > 27 || r.spinnerFreeSides < 0 || r.spinnerFreeSides > 4)
    return false;
  if (gameType == dom::kBlock && r.boneyard.count != 0)
    return false;
  int seen[28] = {};
  int root = -1;
  // Only a seat's record carries a score and hand wins; a seat out of the game has none.
  for (const DomBoneListRecord *list :
       {&r.branches[0], &r.branches[1], &r.branches[2], &r.branches[3], &r.shufflerList, &r.boneyard})
    if (list->score != 0 || list->handWins != 0)
      return false;
  for (int s = 0; s < 4; ++s) {
    if (!seatsInGame[s] && (r.seats[s].count != 0 || r.seats[s].score != 0 || r.seats[s].handWins != 0))
      return false;
    if (r.seats[s].score < 0 || r.seats[s].handWins < 0)
      return false;
    if (!ListSound(r.seats[s], seen, false, root))
      return false;
  }
  for (int b = 0; b < 4; ++b)
    if (!ListSound(r.branches[b], seen, true, root))
      return false;
  if (r.branches[0].count == 0)
    for (int b = 1; b < 4; ++b)
      if (r.branches[b].count != 0)
        return false;
  if (!ListSound(r.shufflerList, seen, false, root) || !ListSound(r.boneyard, seen, false, root))
    return false;
  // Every bone is in play but the two the leave-two rule keeps out.
  int unlisted = 0;
  for (int b = 0; b < 28; ++b)
    unlisted += seen[b] == 0 && b != root;
  if (unlisted > 2)
    return false;
  return IsLayoutSound(r, root, gameType);
}
