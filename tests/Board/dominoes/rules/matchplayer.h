// Plays the person's side of a table by posting move records, as a test's hand on the
// mouse would: pick any pile bone, open with the first (or highest doublet), play the first
// bone that fits, else draw, else pass.
#pragma once
#include "fakehost.h"

#include <set>

inline int CountPlaces(DominoesTable &t) {
  std::set<const Bone *> seen;
  int total = 0;
  auto add = [&](const BoneList &list) {
    for (const Bone *b : list) {
      seen.insert(b);
      ++total;
    }
  };
  add(t.Pile().List());
  for (int s = 0; s < 4; ++s)
    add(t.Hand(s)->List());
  add(t.Layout().List());
  add(t.Boneyard());
  return total == 28 && seen.size() == 28 ? 28 : -total;
}

inline bool NumbersUnique(DominoesTable &t) {
  bool seen[28] = {};
  for (int i = 0; i < 28; ++i) {
    const Bone *b = t.Bones()[i];
    if (!b || b->GetNumber() < 0 || b->GetNumber() > 27 || seen[b->GetNumber()])
      return false;
    seen[b->GetNumber()] = true;
  }
  return true;
}

// One action of the person; false when the person has nothing to do.
inline bool HumanAct(DominoesTable &t, FakeHost &host) {
  if (!t.IsHumanMayAct())
    return false;
  DomPlayer *hand = t.GetCurrentHand();
  if (!t.IsDealComplete()) {
    const BoneList &pile = t.Pile().List();
    t.PostMove(dom::GMD_PICK, pile[host.Random(static_cast<int>(pile.size()))]->GetNumber(), -1);
    return true;
  }
  if (t.IsFirstPlay()) {
    Bone *lead = t.GetStartWithHighest() ? hand->HighestDoublet() : hand->BoneAt(0);
    t.PostMove(dom::GMD_PLAY, lead->GetNumber(), -1);
    return true;
  }
  for (Bone *bone : hand->List())
    for (int b = 0; b < 4; ++b)
      if (t.Layout().Branch(b).Accepts(*bone, false)) {
        t.PostMove(dom::GMD_PLAY, bone->GetNumber(), b);
        return true;
      }
  if (t.CanDraw()) {
    const BoneList &yard = t.Boneyard();
    t.PostMove(dom::GMD_DRAW, yard[host.Random(static_cast<int>(yard.size()))]->GetNumber(), -1);
    return true;
  }
  t.ClickPass();
  return !t.IsHumanMayAct();
}
