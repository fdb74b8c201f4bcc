#include "words/VeriruMoveTileScript.h"
#include "words/VeriruAIPlaceTilesScript.h"
#include "words/VeriruRoom.h"
#include "words/VeriruTileDisplay.h"
#include "words/VeriruScriptStep.h"
#include "platform/sysfuncs.h"
#include "voklib/vokmotion.h"

VeriruMoveTileScript::VeriruMoveTileScript(char letter, VeriruSquare from, VeriruSquare to, int playIndex)
    : letter_(letter), from_(from), to_(to), playIndex_(int16_t(playIndex)) {}

VeriruMoveTileScript::~VeriruMoveTileScript() {
  // A tile still sliding must not cue a deleted script.
  if (moving_ && moving_->GetMotion())
    moving_->SetMotion(nullptr);
}

void VeriruMoveTileScript::ChangeState(int state) {
  VeriruRoom *room = RoomForScriptStep(*this, state);
  if (!room)
    return;
  switch (state) {
  case 0: {
    SetNextState(1);
    if (playIndex_ < 0) { // a person's tile lies where it was dropped
      room->Game().MoveTile(room->State().currentSeat, letter_, from_, to_);
      SetTicks(1);
      return;
    }
    // The computer's letter slides from its slot; the state changes when it lands, so the
    // tiles are laid as the state has them until then.
    moving_ = room->TileShowing(from_, letter_);
    if (!moving_) {
      ReportAssert("false", "Board/veriruDisplay", __LINE__);
      SetTicks(1);
      return;
    }
    const int x = to_.InRack() ? VeriruRoom::SlotX(to_.y) : VeriruRoom::SquareX(to_.x);
    const int y = to_.InRack() ? VeriruRoom::kRackY : VeriruRoom::SquareY(to_.y);
    moving_->SetPriority(VeriruTileDisplay::kHeldPriority);
    moving_->SetMoveSpeed(room->Speed() / 2 + 1);
    moving_->SetMotion(new vokMotionTo(this, x, y, false));
    return;
  }
  case 1: {
    moving_ = nullptr;
    if (playIndex_ >= 0)
      room->Game().MoveTile(room->State().currentSeat, letter_, from_, to_);
    room->PlaySound(3054);
    room->SetInAnimation(false);
    room->Refresh();
    if (playIndex_ < 0) {
      room->SetScript(nullptr); // deletes this script: nothing may follow
      return;
    }
    const VeriruAIPlay &play = room->AI().Chosen();
    room->SetScript(new VeriruAIPlaceTilesScript(play.start, play.direction, play.text, playIndex_));
    return;
  }
  default:
    return;
  }
}
