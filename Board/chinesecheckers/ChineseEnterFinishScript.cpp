/*
 * Runs as a child of the move script, in two steps over a checker it borrows. State 0 swaps in the
 * entering picture and stops the ticks, so that the end of the cycle wakes the script. State 1
 * puts the checker's own picture and place back and hands control to the caller.
 */
#include "chinesecheckers/ChineseEnterFinishScript.h"
#include "chinesecheckers/ChineseCheckerDisplay.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokcycle.h"

namespace {
const int kEnterSound = 3064, kEnterView = 3403040, kCheckerView = 3403010;
const char *const kSource = "Board/chinesedisplay";
} // namespace

ChineseEnterFinishScript::ChineseEnterFinishScript(vokScript *caller, int seat, int point,
                                                   ChineseCheckerDisplay *actor)
    : mover_(caller), seat_(seat), point_(point), actor_(actor) {}

// Colour 3 gives view 3403043; a colour outside 0 to 5 is reported and drawn as colour 0.
int ChineseEnterFinishScript::GetView(int colour) {
  if (colour < 0 || colour > 5) {
    ReportAssert("false", kSource, __LINE__);
    return kEnterView;
  }
  return kEnterView + colour;
}

void ChineseEnterFinishScript::HandleState() {
  const int colour = gChineseState ? gChineseState->current.seats[seat_].color : 0;
  const ChineseScreenPoint at = ChineseDisplay::PointToScreen(point_);
  switch (GetState()) {
  case 0:
    if (Shell *shell = GetProductShell())
      shell->PlaySound(kEnterSound);
    SetNextState(1);
    ClearTicks();
    actor_->SetView(GetView(colour));
    actor_->SetCel(0);
    // The entering picture is set 38 pixels up and left of the point: for a point at 200, 150 it
    // goes to 162, 112.
    actor_->SetPosition(at.x - 38, at.y - 38);
    actor_->SetCycle(new vokCycleForwardToEnd(this));
    break;
  case 1:
    actor_->SetCycle(nullptr);
    actor_->SetView(kCheckerView + colour);
    actor_->SetCel(0);
    actor_->SetPosition(at.x, at.y);
    // The caller goes on to the move a second from now; removing this script must not
    // wake it sooner.
    if (mover_ && mover_->GetChild() == this) {
      mover_->SetTicks(60);
      mover_->SetScript(nullptr);
    }
    break;
  default:
    ReportAssert("false", kSource, __LINE__);
    break;
  }
}
