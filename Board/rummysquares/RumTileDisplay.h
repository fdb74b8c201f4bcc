// One tile's picture. The person drags a tile with the left button between rack and board
// and a whole board line with the right button; each drop changes the working board and
// rack of the state.
#pragma once
#include "rummysquares/rules/RumSet.h"
#include "voklib/vokactor.h"

class RumTileDisplay : public vokActor {
public:
  RumTileDisplay();
  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;

  bool setDrag = false;
  bool dragging = false;
  int32_t tile = -1;
  int32_t startX = 0, startY = 0;
  bool fromHand = false;
  RumSet set;
  int32_t pressRow = 0, pressColumn = 0;
  bool leftDrag = false, rightDrag = false;

private:
  void DropTile(int x, int y);
  void DropSet();
  void BackToStart();
};
