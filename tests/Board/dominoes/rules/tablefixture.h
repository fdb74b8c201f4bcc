// A table set up by hand: chosen bones in chosen hands, the rest in the boneyard (or the
// pile in Block), every seat a person unless told otherwise, so a test moves each seat.
#pragma once
#include "fakehost.h"
#include "dominoes/rules/DomBones.h"

#include <initializer_list>
#include <memory>
#include <vector>

struct TableFixture {
  FakeHost host;
  std::unique_ptr<DominoesTable> table;

  explicit TableFixture(int variation = dom::kDraw, int seats = 2, int bones = 5) {
    DominoesSettings s = ReadDominoesSettings(host.block);
    s.variation = static_cast<int16_t>(variation);
    s.branchCount = variation >= dom::kSebastopol ? 4 : 2;
    s.bonesInHand = static_cast<int16_t>(bones);
    s.mustPlay = true;
    s.startWithHighest = false;
    WriteDominoesSettings(s, host.block);
    for (int seat = 0; seat < 4; ++seat) {
      host.occupied[seat] = seat < seats;
      host.human[seat] = seat < seats;
    }
    table = std::make_unique<DominoesTable>(host);
  }

  DominoesSettings Options() { return ReadDominoesSettings(host.block); }
  void SetOptions(const DominoesSettings &s) { WriteDominoesSettings(s, host.block); }
  DominoesTable &T() { return *table; }

  // Hands of these bone numbers; the boneyard opens with the rest; seat `first` to play.
  void Deal(std::initializer_list<std::vector<int>> hands, int first = 0) {
    T().Init();
    int seat = 0;
    for (const std::vector<int> &hand : hands) {
      T().SetCurrentHand(seat);
      for (int n : hand)
        T().Hand(seat)->AddBoneToHand(T().FindBone(T().Pile().List(), n), false, -1);
      ++seat;
    }
    T().OpenBoneyard();
    T().SetCurrentHand(first);
    T().StartTurn();
    host.wake = false;
  }

  // The current seat plays a bone (opening: branch -1) and the script runs to the next
  // person's turn; then the turn is given to `next` (-1: as the table passed it on).
  void Play(int number, int branch, int next = -1) {
    T().PostMove(dom::GMD_PLAY, number, branch);
    host.RunUntilHuman(T());
    if (next >= 0) {
      T().SetCurrentHand(next);
      T().StartTurn();
      host.wake = false;
    }
  }

  Bone *B(int number) { return T().GetBone(number); }
  static int N(int a, int b) { return dom::BoneNumber(a, b); }
};
