/*
 * Plays a character's idle movements and spoken lines as a chain of timed states. HandleState runs
 * the current state, which normally queues the next one with a delay in ticks. Blinks, habits,
 * face play and lip sync share one buffer of cel and tick pairs with one index, so one of them can
 * run at a time and loading a new sequence drops the old. A line goes from kLineStart through
 * kVoice, kLipSync and kClosing to kLineEnd, which leads by way of a blink back to kIdle.
 */
#include "shell/CharacterScript.h"
#include "shell/Character.h"
#include "shell/CharacterAnimationCycle.h"
#include "shell/CharacterPart.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/characterhabits.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "voklib/vokshell.h"
#include "voklib/voksound.h"

#include <algorithm>
#include <cstring>

namespace {
const int kLineViewerRoom = 1003;
const int kCharacterWithOwnLineView = 30, kCharacterWithOpening = 2;
const int32_t kOwnLineView = 2203102, kOpeningViews = 2200403;
const int kMaxAhead = 15;

// Same order as the bytes of data_: Copy writes cel, then ticks, and EntryCel and EntryTicks read
// them back at 2 * index and 2 * index + 1.
struct FaceStep {
  uint8_t cel, ticks;
};
const FaceStep kA[] = {{1, 5}, {2, 5}, {1, 5}};
const FaceStep kB[] = {{3, 60}};
const FaceStep kC[] = {{1, 5}, {2, 5}, {3, 5}, {2, 5}, {1, 5}, {7, 5}, {8, 5}, {7, 5}};
const FaceStep kD[] = {{4, 5}, {5, 5}, {6, 5}, {5, 5}, {4, 5}, {7, 5}, {8, 5}, {7, 5}};
const FaceStep kE[] = {{3, 5}, {4, 5}, {3, 5}};
const FaceStep kF[] = {{5, 15}, {6, 15}, {7, 15}, {8, 15}};
const FaceStep kG[] = {{3, 15}, {4, 15}, {3, 15}, {4, 15}, {3, 15}, {4, 15}};
const FaceStep kH[] = {{4, 5}, {5, 5}, {4, 5}};
const FaceStep kI[] = {{5, 5}, {6, 5}, {5, 5}};

template <size_t N> int Copy(const FaceStep (&steps)[N], uint8_t *data) {
  for (size_t i = 0; i < N; ++i) {
    data[2 * i] = steps[i].cel;
    data[2 * i + 1] = steps[i].ticks;
  }
  return static_cast<int>(N);
}

// The idle play of a person's face picture, chosen by its view.
int ChooseFaceSequence(int view, uint8_t *data) {
  // A count of 0 means no play: FaceStep then goes straight back to kIdle, whose wait of at least
  // 180 ticks keeps the two from spinning.
  switch (view) {
  case 1012012: case 1012016: case 1012025: case 1012027:
    return 0;
  case 1012038:
    return RandomNumber(2) == 0 ? Copy(kC, data) : Copy(kD, data);
  case 1012041: case 1012042:
    return RandomNumber(3) == 0 ? Copy(kB, data) : Copy(kA, data);
  case 1012049: {
    int pick = RandomNumber(3);
    return pick == 0 ? Copy(kA, data) : pick == 1 ? Copy(kE, data) : Copy(kF, data);
  }
  case 1012050:
    return RandomNumber(2) == 0 ? Copy(kA, data) : Copy(kG, data);
  case 1012053:
    return RandomNumber(2) == 0 ? Copy(kA, data) : Copy(kI, data);
  case 1012065:
    return RandomNumber(2) == 0 ? Copy(kA, data) : Copy(kH, data);
  default:
    return Copy(kA, data);
  }
}

Shell &TheShell() { return *GetProductShell(); }
} // namespace

// The voice is compared with the tick at which this entry was due. For a 5-tick entry due at 10, a
// voice at 7 gives a wait of 8, and one at 12 a wait of 3. At 19 the sum is -4, so the wait is 0
// but the entry still gets its turn; at 20 it is -5 and the next entry follows at once.
int LipSyncWait(int32_t elapsed, int32_t expected, int entryTicks, bool &showNextAtOnce) {
  int wait = entryTicks;
  showNextAtOnce = false;
  if (elapsed < expected) {
    wait += std::min(expected - elapsed, kMaxAhead);
  } else if (elapsed > expected) {
    wait -= elapsed - expected;
    if (wait < 0) {
      showNextAtOnce = wait < -4;
      wait = 0;
    }
  }
  return wait;
}

// The counters are cleared before the size test, so a refused load leaves no entries instead of
// the old ones. Two bytes make an entry: 1024 bytes give 512, and an odd last byte isn't counted.
bool CharacterScript::LoadEntries(const uint8_t *bytes, uint32_t size) {
  entryCount_ = entryIndex_ = 0;
  expected_ = 0;
  if (size > kMaxData)
    return false;
  if (bytes && size)
    std::memcpy(data_, bytes, size);
  entryCount_ = static_cast<int32_t>(size / 2);
  return true;
}

void CharacterScript::HandleState() {
  Player *player = character_->GetPlayer();
  Shell *shell = GetProductShell();
  // Without a player, or with an empty seat, nothing is queued, so the chain stops until a state
  // is queued from elsewhere.
  if (!player || !shell || player->GetSettings()->kind == kEmptySeat)
    return;
  CharacterPart *body = character_->GetBodyPart();
  switch (GetState()) {
  case kIdle: {
    if (body->IsHidden() || shell->GetCurrentRoomNum() == kLineViewerRoom) {
      QueueState(kIdle, 500);
    } else if (!character_->IsSpeakingComputer()) {
      QueueState(kFaceIdle, 180 + RandomNumber(180));
    } else {
      // About one pass in 30 becomes a habit, if memory isn't low and the attitude is above 0;
      // otherwise a blink follows after 180 ticks or more.
      bool habit = RandomNumber(30) == 0;
      if (habit && !gFramework.lowMemory && shell->GetAttitude() > 0)
        QueueState(kHabitChoice, 0);
      else
        QueueState(kBlink, 180 + RandomNumber(180));
    }
    break;
  }
  case kBlink: {
    int variants = CharacterAnimation(player->GetCharacterId()).blinkVariants;
    // Variant 0 is favoured: three draws in four take it outright and the fourth picks among all,
    // 0 included. With 4 variants it comes up in about 13 of 16 blinks.
    character_->StartBlink(RandomNumber(4) == 0 ? RandomNumber(variants) : 0, nullptr);
    break;
  }
  case kBlinkStep:
    BlinkStep();
    break;
  case kHabitChoice: {
    const CharacterAnimationRecord &record = CharacterAnimation(player->GetCharacterId());
    int count = IdleHabitCount(record);
    if (count == 0) {
      QueueState(kIdle, 0);
      break;
    }
    // Idle habits come first in the list.
    const HabitRecord &habit = record.habits[RandomNumber(count)];
    character_->StartHabit(habit.view, RandomNumber(habit.variants), nullptr);
    break;
  }
  case kHabitStep:
    HabitStep();
    break;
  case kLineStart:
    LineStart();
    break;
  // Steps to the last cel, 3 ticks apart, before the voice starts; kClosingSteps goes back down to
  // cel 0 after it.
  case kOpening:
    if (body->GetCel() >= body->LastCel()) {
      QueueState(kVoice, 0);
    } else {
      body->SetCel(body->GetCel() + 1);
      QueueState(kOpening, 3);
    }
    break;
  case kVoice:
    Voice();
    break;
  case kLipSync:
    LipSyncStep();
    break;
  case kClosing:
    Closing();
    break;
  case kClosingSteps:
    if (body->GetCel() <= 0) {
      QueueState(kLineEnd, 0);
    } else {
      body->SetCel(body->GetCel() - 1);
      QueueState(kClosingSteps, 3);
    }
    break;
  case kLineEnd:
    character_->Show(true, 0);
    QueueState(kBlink, 0);
    break;
  case kFaceIdle:
    entryCount_ = ChooseFaceSequence(character_->GetFacePart()->GetView(), data_);
    entryIndex_ = 0;
    QueueState(kFaceStep, 0);
    break;
  case kFaceStep:
    FaceStep();
    break;
  default:
    break;
  }
}

void CharacterScript::BlinkStep() {
  Shell &shell = TheShell();
  int id = character_->GetPlayer()->GetCharacterId();
  bool left = character_->IsOnLeftSide();
  if (entryIndex_ < entryCount_) {
    CharacterPart *body = character_->GetBodyPart(), *face = character_->GetFacePart();
    body->SetView(shell.GetCharacterView(id, left));
    body->SetCel(body->LastCel());
    face->SetView(shell.GetCharacterFaceView(id, left));
    face->SetCel(EntryCel(entryIndex_));
    face->Show();
    QueueState(kBlinkStep, EntryTicks(entryIndex_++));
    return;
  }
  character_->Show(true, 0);
  QueueState(kIdle, 0);
}

void CharacterScript::HabitStep() {
  Shell &shell = TheShell();
  int id = character_->GetPlayer()->GetCharacterId();
  if (entryIndex_ < entryCount_) {
    CharacterPart *body = character_->GetBodyPart();
    // The view numbered one higher is the mirrored one, used on the right side if the character
    // has such views.
    body->SetView(habitView_ + (shell.HasMirroredViews(id) && character_->IsOnRightSide() ? 1 : 0));
    body->SetCel(EntryCel(entryIndex_));
    body->Show();
    character_->GetFacePart()->Hide();
    QueueState(kHabitStep, EntryTicks(entryIndex_++));
    return;
  }
  character_->Show(true, 0);
  QueueState(kBlink, 0);
}

void CharacterScript::LineStart() {
  int id = character_->GetPlayer()->GetCharacterId();
  CharacterPart *body = character_->GetBodyPart();
  if (id == kCharacterWithOwnLineView) {
    body->SetView(kOwnLineView);
    character_->GetFacePart()->Hide();
    QueueState(kVoice, 3);
  } else if (id == kCharacterWithOpening && entryCount_ > 0 && EntryCel(0) >= 32) {
    // The first entry's cel doubles as a selector: divided by 32 it picks the view, so 70 gives 2
    // and view 2200405. Below 32 there is no opening.
    body->SetView(kOpeningViews + EntryCel(0) / 32);
    body->SetCel(0);
    character_->GetFacePart()->Hide();
    QueueState(kOpening, 3);
  } else {
    QueueState(kVoice, 0);
  }
}

void CharacterScript::Voice() {
  vokSound *voice = character_->GetVoice();
  int32_t length = voice ? voice->Play(lineNumber_, -1, nullptr, -1, true) : 0;
  expected_ = 0;
  entryIndex_ = 0;
  // With no lip-sync entries the script just waits for the length Play returned, or not at all
  // without a voice, and skips kClosing.
  if (entryCount_ == 0) {
    QueueState(kLineEnd, length);
    return;
  }
  if (int gesture = character_->GetGestureView()) {
    int view = gesture + (TheShell().HasMirroredViews(character_->GetPlayer()->GetCharacterId()) &&
                                  character_->IsOnRightSide()
                              ? 1
                              : 0);
    character_->GetBodyPart()->SetView(view);
    character_->GetBodyPart()->SetCycle(new CharacterAnimationCycle(view, 0, nullptr));
  }
  QueueState(kLipSync, 0);
  Cue();
}

void CharacterScript::LipSyncStep() {
  Shell &shell = TheShell();
  vokSound *voice = character_->GetVoice();
  CharacterPart *body = character_->GetBodyPart(), *face = character_->GetFacePart();
  int id = character_->GetPlayer()->GetCharacterId();
  bool left = character_->IsOnLeftSide();
  int gesture = character_->GetGestureView();
  for (;;) {
    // The mouth stops when the entries or the voice run out, but a gesture's cycle on the body may
    // last longer; this looks again every 2 ticks until it has ended.
    if (entryIndex_ >= entryCount_ || !voice || voice->IsDone()) {
      if (gesture && body->GetCycle())
        QueueState(kLipSync, 2);
      else
        QueueState(kClosing, 0);
      return;
    }
    if (!gesture) {
      body->SetView(shell.GetCharacterView(id, left));
      body->SetCel(body->LastCel());
      face->SetView(shell.GetCharacterFaceView(id, left));
    } else {
      face->SetView(gesture + (shell.HasMirroredViews(id) && !left ? 1 : 0));
    }
    face->SetCel(EntryCel(entryIndex_));
    face->Show();
    int32_t started = voice->GetStartTick();
    bool showNext = false;
    int wait = LipSyncWait(vokShell::GetSystemTicks() - started, expected_, EntryTicks(entryIndex_), showNext);
    // Adds the entry's own ticks, not the corrected wait, so the next comparison is again with the
    // voice and errors don't pile up.
    expected_ += EntryTicks(entryIndex_);
    ++entryIndex_;
    if (!showNext) {
      QueueState(kLipSync, wait);
      return;
    }
  }
}

void CharacterScript::Closing() {
  character_->SetGestureView(0);
  int id = character_->GetPlayer()->GetCharacterId();
  CharacterPart *body = character_->GetBodyPart();
  if (id == kCharacterWithOwnLineView) {
    body->SetView(kOwnLineView);
    character_->GetFacePart()->Hide();
    QueueState(kLineEnd, 3);
  } else if (id == kCharacterWithOpening && entryCount_ > 0 && EntryCel(0) >= 32) {
    // Repeats the choice made in LineStart, so the line's entries must still be in data_ at this
    // point.
    body->SetView(kOpeningViews + EntryCel(0) / 32);
    body->SetCel(body->LastCel());
    character_->GetFacePart()->Hide();
    QueueState(kClosingSteps, 3);
  } else {
    QueueState(kLineEnd, 0);
  }
}

void CharacterScript::FaceStep() {
  CharacterPart *face = character_->GetFacePart();
  if (entryIndex_ < entryCount_) {
    face->SetCel(EntryCel(entryIndex_));
    face->Show();
    QueueState(kFaceStep, EntryTicks(entryIndex_++));
    return;
  }
  character_->Show(true, 0);
  QueueState(kIdle, 0);
}
