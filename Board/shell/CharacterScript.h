// The state machine on a character's body part: idle decisions, blinks, habits, the
// spoken line with its lip sync, and the idle play of a person's face picture.
#pragma once
#include "voklib/vokscript.h"

#include <cstdint>

class Character;

// How long the current mouth entry is held (ticks) given how far the voice has played
// and how far the mouth has got; `showNextAtOnce` when the mouth is so far behind that
// the next entry is shown in the same tick.
int LipSyncWait(int32_t elapsed, int32_t expected, int entryTicks, bool &showNextAtOnce);

class CharacterScript : public vokScript {
public:
  enum State {
    kIdle = 0, kBlink = 1, kBlinkStep = 2, kHabitChoice = 3, kHabitStep = 4, kLineStart = 5, kOpening = 6,
    kVoice = 7, kLipSync = 8, kClosing = 9, kClosingSteps = 10, kLineEnd = 11, kFaceIdle = 12, kFaceStep = 13
  };
  static const int kMaxData = 1024;

  explicit CharacterScript(Character *character) : character_(character) {}
  ~CharacterScript() override = default;
  void HandleState() override;

  // Copies "CDS " entries; false (and none kept) when there are more than 1024 bytes.
  bool LoadEntries(const uint8_t *bytes, uint32_t size);
  void SetCallback(vokScript *callback, int cueTicks) { callback_ = callback, cueTicks_ = cueTicks; }
  vokScript *TakeCallback() {
    vokScript *callback = callback_;
    callback_ = nullptr;
    return callback;
  }
  vokScript *GetCallback() const { return callback_; }
  void SetLineNumber(int32_t line) { lineNumber_ = line; }
  int32_t GetLineNumber() const { return lineNumber_; }
  void SetHabitView(int32_t view) { habitView_ = view; }
  void SetStartTime(int32_t time) { startTime_ = time; }
  int GetEntryCount() const { return entryCount_; }
  int GetEntryIndex() const { return entryIndex_; }

private:
  void BlinkStep();
  void HabitStep();
  void LineStart();
  void Voice();
  void LipSyncStep();
  void Closing();
  void FaceIdle();
  void FaceStep();
  int EntryCel(int index) const { return data_[2 * index]; }
  int EntryTicks(int index) const { return data_[2 * index + 1]; }

  Character *character_;
  vokScript *callback_ = nullptr;
  int32_t lineNumber_ = -1;
  uint8_t data_[kMaxData] = {};
  int32_t entryCount_ = 0, entryIndex_ = 0;
  int32_t habitView_ = 0;
  int32_t cueTicks_ = 0;
  int32_t startTime_ = 0;
  int32_t expected_ = 0; // ticks of the mouth entries already shown
};
