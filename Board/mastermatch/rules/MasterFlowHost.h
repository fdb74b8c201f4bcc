// What the Master Match turn flow asks of the room and the display: the room script's next
// wake-up, the child scripts (peg drops, lids), the character's comments, messages,
// sounds, the selected tray colour and the seats' settings blocks. The room implements it.
#pragma once
#include <cstdint>

struct MasterComment;

class MasterFlowHost {
public:
  virtual ~MasterFlowHost() = default;
  virtual void Continue(int ticks) = 0; // the next step after that many ticks
  virtual void WaitForCue() = 0;        // the next step when something cues the script
  virtual bool IsScriptBusy() = 0;      // a child script runs
  virtual int GetSpeed(int mode) = 0;
  virtual void Refresh() {}
  virtual bool IsBoardShown(int /*board*/) { return true; }
  // Hands the comment to the character; the script is cued when it is done.
  virtual void ReportComment(const MasterComment &comment, int cueTicks) = 0;
  virtual void StartWinAnimation() = 0; // cues the script at its end
  virtual void ShowResult() {}
  virtual void ShowLookAway(int /*firstPlayer*/, int /*secondPlayer*/) {}
  virtual void ShowNoDuplicatesError() {}
  virtual void CloseLid(int /*board*/) {}
  virtual void ShowLidsClosed() {} // both lids closed at once, without their animation
  virtual void OpenLids() {}
  virtual void RunDrop(int /*player*/, int /*board*/, int /*row*/, int /*position*/, int /*colour*/) {}
  virtual void PlayHandInSound() {}
  virtual int GetSelectedColour(int /*player*/) { return -1; }
  virtual uint8_t *GetSeatBlock(int seat) = 0; // null: no block
  virtual void WriteSeat(int /*seat*/) {}
  virtual void Debug(const char * /*text*/) {}
};
