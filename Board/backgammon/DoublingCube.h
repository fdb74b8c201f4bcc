// The doubling cube: its picture follows the stakes and who owns the cube; clicking it
// offers a double.
#pragma once
#include "voklib/vokview.h"

namespace backgammon {
class CubeStakes;
}

class DoublingCube : public vokView {
public:
  DoublingCube();
  void HandleEvent(vokEvent *event) override;
  void Update(const backgammon::CubeStakes &stakes);
};
