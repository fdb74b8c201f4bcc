/*
 * Makes the 28 bones, deletes them at the end, and between hands brings them back into one pile.
 * Hands, layout and boneyard hold only pointers to them, so a bone changes place by moving its
 * pointer from one list to another. Shuffle gathers and reorders the pile, and Spread then lays it
 * out in that order, drawing its rotations from the generator that Shuffle seeded.
 */
#include "dominoes/rules/DomShuffler.h"
#include "dominoes/rules/DomBones.h"
#include "dominoes/rules/DominoesTable.h"
#include "win32/time.h"

namespace {
const int kHeapX = 307, kHeapY = 197;
} // namespace

DomShuffler::DomShuffler(DominoesTable &table)
    : table_(table), random_(0) {
  for (int n = 0; n < dom::kNumBones; ++n) {
    Bone *bone = new Bone(n);
    bone->Hide();
    bone->SetView(dom::kFaceView, n * 4);
    // owned_ keeps each pointer for deletion, wherever the bone travels; pile_ holds only those
    // not in play.
    owned_[n] = bone;
    pile_.push_back(bone);
    table.BoneSlots()[n] = bone;
  }
}

DomShuffler::~DomShuffler() {
  // Empties the table's lists before the bones are deleted, so none is left pointing at freed
  // memory. The hands and the layout must therefore still exist here.
  Gather(true);
  for (Bone *bone : owned_)
    delete bone;
}

bool DomShuffler::Gather(bool hide) {
  BoneList *lists[6] = {&table_.Hand(0)->List(), &table_.Hand(1)->List(), &table_.Hand(2)->List(),
                        &table_.Hand(3)->List(), &table_.Layout().List(), &table_.Boneyard()};
  for (BoneList *list : lists) {
    if (!list)
      continue;
    while (!list->empty()) {
      Bone *bone = list->front();
      list->erase(list->begin());
      pile_.insert(pile_.begin(), bone);
      // A bone may be caught in mid-flight, so its motion flags are cleared before it is used
      // again.
      bone->SetFlying(false);
      bone->SetCycling(false);
      if (hide)
        bone->Hide();
    }
  }
  return true;
}

bool DomShuffler::Shuffle() {
  Gather(true);
  table_.Assert(Size() == dom::kNumBones, "Size() == NUMBONES", __LINE__);
  random_.Seed(static_cast<uint32_t>(compat::CalendarSeconds()));
  table_.Host().PlaySound(table_.Host().RunsFromHardDiskCopy() ? 5029 : 3041);
  const int size = Size();
  for (int i = 0; i < size; ++i) {
    const int j = static_cast<int>(random_.Next(static_cast<uint32_t>(size - 1 > 0 ? size - 1 : 1)));
    std::swap(pile_[i], pile_[j]);
  }
  return true;
}

bool DomShuffler::Spread() {
  const int size = Size();
  for (int i = 0; i < size; ++i) {
    Bone *bone = pile_[i];
    bone->Hide();
    int rotation;
    if (i == 25)
      rotation = 2;
    else if (i == 26)
      rotation = 9;
    else if (i == 27)
      rotation = 15;
    else
      rotation = static_cast<int>(random_.Next(15));
    bone->ShowRotatedBack(rotation);
    bone->MoveTo(kHeapX, kHeapY);
    // Nudged until it lies clear of every bone before it (bounded, so a pile never hangs).
    for (int guard = 0; guard < 4000 && i > 0; ++guard) {
      bool clear = true;
      for (int k = 0; k < i; ++k)
        if (Overlaps(*pile_[k], *bone)) {
          clear = false;
          break;
        }
      if (clear)
        break;
      bone->Nudge(i);
    }
    bone->SetPriority(640 - bone->GetLeft() + bone->GetTop());
    bone->Show();
  }
  return true;
}

// Tests corners both ways, then the middles of a's sides and a's centre. Two bones crossed like a
// plus sign may have no corner inside each other, and the centre catches that.
bool DomShuffler::Overlaps(const Bone &a, const Bone &b) {
  for (int k = 0; k < 4; ++k) {
    if (b.ContainsPoint(a.GetCornerX(k), a.GetCornerY(k)) || a.ContainsPoint(b.GetCornerX(k), b.GetCornerY(k)))
      return true;
    const int n = (k + 1) % 4;
    if (b.ContainsPoint((a.GetCornerX(k) + a.GetCornerX(n)) / 2, (a.GetCornerY(k) + a.GetCornerY(n)) / 2))
      return true;
  }
  return b.ContainsPoint((a.GetCornerX(0) + a.GetCornerX(2)) / 2, (a.GetCornerY(0) + a.GetCornerY(2)) / 2);
}
