// The two talking skulls: a skull comments on the situation (time running low, a word
// found, a wrong word, idle chatter), the other may answer, and now and then a follow-up
// exchange comes; their mouths move while a line plays. Off with the option.
#pragma once
#include "voklib/vokprop.h"
#include "voklib/vokscript.h"

#include <cstdint>

class vokSound;

class AnagramsLinesScript : public vokScript {
public:
  void ChangeState(int state) override;
};

class AnagramsLines : public vokProp {
public:
  enum Situation { kLowTime = 0, kLowTimeBananas = 1, kWordFound = 2, kWrongWord = 3, kChatter = 4, kFollowUp = 5 };

  AnagramsLines();
  ~AnagramsLines() override;

  void Attach() override; // builds everything; not attached to a plane
  void Prompt(int situation);
  void StopTalking();
  void UpdateSkulls();
  void HideSkulls();
  bool IsTalking() const { return talking_ && linePlaying_; }
  bool IsConversationOn() const { return talking_; }
  void ResetForGame(); // the low-time comment and every once-only line available again
  bool LowTimeSaid() const { return lowTimeSaid_; }
  int GetSpeaker() const { return speaker_; }
  int GetCurrentLine() const { return currentLine_; }
  int GetTicksSinceLine() const { return ticksSinceLine_; }
  void SetTicksSinceLine(int ticks) { ticksSinceLine_ = ticks; }
  void LineEnded() { linePlaying_ = false; }
  vokView *GetSkull(int k) const { return k == 0 || k == 1 ? skulls_[k] : nullptr; }
  bool IsUsed(int tablePosition) const;

  // The line tables, for the tests.
  static int LineAt(int position);
  static int CategoryBound(int category);
  static bool CanReply(int reply, int line, bool followUp);

private:
  void ChooseLine(int situation);
  int GetMouthCel(int skull);

  vokView *skulls_[2] = {};
  int16_t speaker_ = 0;
  bool replyPending_ = false;
  bool talking_ = false;
  bool linePlaying_ = false;
  int32_t ticksSinceLine_ = 0;
  int16_t variant_[2] = {};
  int16_t currentLine_ = 0;
  int16_t mouthCel_ = 0;
  bool lowTimeSaid_ = false;
  char used_[75] = {};
  AnagramsLinesScript *script_ = nullptr;
  vokSound *sound_ = nullptr;
};
