// The computer player of Fives: scores every bone of its hand at every open end for
// blocking, Fives points and a composite of what the person could answer, weakened at
// random for the lower skill levels. Also the open-end counts of Fives scoring.
#pragma once
#include "dominoes/rules/Bone.h"

#include <cstdint>

class DomLayout;
class DomPlayer;
class DominoesTable;

namespace domai {
constexpr int kEmpty = 0x77;
constexpr int kFloor = -1000000;
int MakeCode(int a, int b);

struct CodeList {
  int codes[28];
  CodeList() { Clear(); }
  void Clear();
  bool Add(int code);
  void Remove(int code);
  int Count(int pip) const; // 7: every entry
  int Find(int a, int b) const;
  int Size() const;
};

struct GameState {
  int pip[4];
  int count[4];
  int spinnerCode;
  int spinnerSlot;
};
} // namespace domai

class DominoAI {
public:
  explicit DominoAI(DominoesTable &table) : table_(table) {}

  bool FinishChoice(int skill, const DomPlayer &hand0, const DomPlayer &hand1, const BoneList &boneyard,
                    const DomLayout &layout, int &boneNumber);
  void ResetMemory();
  void NoteOpponentDraw(const DomLayout &layout, int drawsThisTurn);
  void SaveMemory(int32_t *words) const;
  void RestoreMemory(const int32_t *words);
  int LayoutEndTotal(const DomLayout &layout);
  int LayoutFivesPoints(const DomLayout &layout);
  const int *Counters() const { return counters_; }

  domai::GameState BuildState(const DomLayout &layout);
  // The search on prepared lists (public for tests and benchmarks).
  bool SearchMove(int skill, const domai::GameState &state, const domai::CodeList &hand,
                  const domai::CodeList &layout, const domai::CodeList &boneyard, int &code, int &end);
  void SetUp(int skill, const domai::GameState &state, const domai::CodeList &hand, const domai::CodeList &layout,
             const domai::CodeList &boneyard);
  bool IsLegal(int code, int end, domai::GameState &state) const;
  static int SpinnerArms(const domai::GameState &state);
  int FivesPoints(const domai::GameState &state);
  // The Fives points the person could answer the state with (after SearchMove's set-up).
  int ReplyThreat(const domai::GameState &state, bool halve);
  void DumpGameState(const domai::GameState &state);

private:
  bool RandomAnswer(bool &answer);
  bool Taken(int intermediate, int beginner, bool beginnerAtLeast = false, int beginnerLimit = 0);
  void ApplyMove(int code, int matched, int slot, domai::GameState &state) const;
  int ChooseBone(int &end);
  int CountUnplayed(int pip);
  int CountInMyHand(int pip) const;
  int CountOutstanding(int pip) { return CountUnplayed(pip) - CountInMyHand(pip); }
  bool CertainlyLacks(int pip);
  bool RecentlyLacked(int pip);
  bool FewOutstanding(int pip);
  bool SurelyHolds(int pip);
  int BlockScore(int code, const domai::GameState &after);
  int FivesScore(int code, const domai::GameState &after);
  int CompositeScore(int code, int end, const domai::GameState &after, bool sloppyA, bool sloppyB);
  bool IsDoubletWithBackup(int code) const;
  bool IsLonelyDoublet(int code) const;
  static int UniqueMax(int *scores, int count, bool clear);

  DominoesTable &table_;
  int me_ = 1, opponent_ = 0;
  domai::GameState state_{};
  domai::CodeList hand_, layout_, boneyard_, handBackup_, layoutBackup_;
  int counters_[7] = {-1, -1, -1, -1, -1, -1, -1};
  int skill_ = 2;
};
