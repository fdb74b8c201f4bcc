// The Dominoes table's host for the fuzz targets: one person in seat 0, computers beside,
// flights and comments that end at once, and a person who plays the first bone that fits.
#pragma once
#include "dominoes/rules/DominoesTable.h"
#include "common/Random.h"

#include <cstdlib>
#include <set>

// Drives a dominoes table without a screen or a real player. The table reports back through the
// overrides: SetNextState stores the state to run and Wake, flights, comments and the score dialog
// raise a flag, which Play uses to keep running states until the table falls quiet. Play then
// checks that all bones are accounted for and posts one move for the person, and repeats.
class DominoesFuzzHost : public DominoesHost {
public:
  uint8_t block[28] = {};
  bool occupied[4] = {true, true, false, false};
  ::Random random{5};
  // State and flag start so that the first Play runs state 0 without being woken.
  int nextState = 0;
  bool wake = true;
  int saves = 0;

  uint8_t *Settings() override { return block; }
  // The mask keeps any seat number inside the four entries.
  bool IsSeatOccupied(int seat) override { return occupied[seat & 3]; }
  bool IsHuman(int seat) override { return seat == 0; }
  int PickRandomComputerSeat() override { return 1; }
  const char *PlayerName(int) override { return "P"; }
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *, int) override {}
  void SetNextState(int state) override { nextState = state; }
  void Wake(int) override { wake = true; }
  int GetSpeed(int factor) override { return factor; }
  void StartFlight(Bone *bone) override {
    bone->SetFlying(false);
    wake = true;
  }
  void PlaySound(int) override {}
  // Adds to the flag rather than setting it, so a comment that does not wake cannot cancel an
  // earlier wake.
  void Comment(int, int, int, double, double, bool wakes) override { wake = wake || wakes; }
  void ShowScoreDialog() override { wake = true; }
  void SaveMainPlayer() override { ++saves; }

  // Runs the table for at most `actions` of the person; aborts when a bone is lost.
  void Play(DominoesTable &t, int actions) {
    for (int a = 0; a < actions; ++a) {
      // The limit ends a table that keeps waking itself.
      for (int steps = 0; wake && steps < 5000; ++steps) {
        // Cleared before the call, since RunState may raise it again through the host.
        wake = false;
        t.RunState(nextState);
      }
      CheckPlaces(t);
      if (!t.IsHumanMayAct())
        return;
      DomPlayer *hand = t.GetCurrentHand();
      // Until the deal is complete, the person's move is to pick the first bone left in the pile.
      if (!t.IsDealComplete()) {
        if (t.Pile().Size() == 0)
          return;
        t.PostMove(dom::GMD_PICK, t.Pile().At(0)->GetNumber(), -1);
      } else if (t.IsFirstPlay()) {
        if (!hand->BoneAt(0))
          return;
        t.PostMove(dom::GMD_PLAY, hand->BoneAt(0)->GetNumber(), -1);
      } else {
        // Tries the hand in order against branches 0 to 3; once a bone is posted, the flag stops
        // further moves.
        bool played = false;
        for (Bone *bone : hand->List())
          for (int b = 0; b < 4 && !played; ++b)
            if (t.Layout().Branch(b).Accepts(*bone, false)) {
              t.PostMove(dom::GMD_PLAY, bone->GetNumber(), b);
              played = true;
            }
        if (!played && t.CanDraw())
          t.PostMove(dom::GMD_DRAW, t.Boneyard().front()->GetNumber(), -1);
        else if (!played)
          t.PostMove(dom::GMD_PASS, -1, -1);
      }
    }
  }

  static void CheckPlaces(DominoesTable &t) {
    std::set<const Bone *> seen;
    size_t total = 0;
    auto add = [&](const BoneList &list) {
      for (const Bone *b : list)
        seen.insert(b), ++total;
    };
    add(t.Pile().List());
    for (int s = 0; s < 4; ++s)
      add(t.Hand(s)->List());
    add(t.Layout().List());
    add(t.Boneyard());
    // Both counts are needed: a bone held twice while another is lost still totals 28, but leaves
    // only 27 distinct ones.
    if (total != 28 || seen.size() != 28)
      std::abort();
  }
};
