/*
 * Drives the cel animation of the monkey and the natives. The constructor copies one row of the
 * type table; after that every call of an Animate method counts as one tick and either waits for a
 * random draw to build a sequence of up to three entries, or moves the running sequence on at
 * every fifth tick. The natives share one walker actor, claimed through a token that is 0 while
 * free, so they step one at a time. The counter nativesWaiting and monkeyState tie both sides
 * together: a due monkey act starts once no native is waiting.
 */
#include "Demo/anagrams/AnagramsAnimation.h"
#include "Demo/anagrams/AnagramsDisplay.h"
#include "Demo/anagrams/AnagramsRoom.h"
#include "platform/sysfuncs.h"

namespace {
constexpr int kStepSound = 3006;

// Unused places stay 0 and end a list. cels[i] is the cel count of views[i], so a view named in an
// idle row must also stand in views, or CelsOf has no count for it.
struct TypeTable {
  int16_t views[7], cels[7], idle[3][7];
};
// Type 0 the monkey; 1 to 3 the natives (the room shows types 2 and 3).
const TypeTable kTypes[4] = {
    {{11064, 11049, 11050}, {23, 39, 45}, {{11064}, {11049}, {11050}}},
    {{11051, 11025, 11026, 11027, 11028, 11029, 11030},
     {1, 18, 16, 14, 17, 17, 19},
     {{11026, 11027, 11030}, {11026, 11028}, {11025, 11029, 11030}}},
    {{11052, 11031, 11032, 11033, 11034, 11035}, {1, 2, 4, 28, 25, 27}, {{11031, 11034, 11035}, {11032}, {11033, 11034}}},
    {{11053, 11036, 11037, 11042}, {1, 13, 4, 10}, {{11042}, {11036}, {11037}}},
};
// The monkey's idle loops start here and end at its cel counts: the second runs from cel 29 to 38
// of 39.
const int16_t kMonkeyStartCels[3] = {0, 29, 35};

// A native has three consecutive views, for walking, posing and arriving: type 2 uses 11057, 11058
// and 11059.
int WalkView(int type) { return 11054 + 3 * (type - 1); }
int PoseView(int type) { return 11055 + 3 * (type - 1); }
int ArrivalView(int type) { return 11056 + 3 * (type - 1); }
int ArrivalCels(int type) { return type == 3 ? 10 : 6; }
} // namespace

// A type outside 0 to 3 becomes 1, which keeps the table index in range.
AnagramsFigure::AnagramsFigure(int type) : type_(static_cast<int16_t>(type < 0 || type > 3 ? 1 : type)) {
  const TypeTable &t = kTypes[type_];
  for (int i = 0; i < kMaxViews; ++i) {
    views_[i] = t.views[i], cels_[i] = t.cels[i];
    if (views_[i])
      viewCount_ = static_cast<int16_t>(i + 1);
    for (int k = 0; k < 3; ++k) {
      idle_[k][i] = t.idle[k][i];
      if (idle_[k][i])
        idleCount_[k] = static_cast<int16_t>(i + 1);
    }
  }
  if (type_ == 0)
    for (int i = 0; i < 3; ++i)
      startCels_[i] = kMonkeyStartCels[i];
}

AnagramsFigure::~AnagramsFigure() { Hide(); }

// Gives -1 for a view that is not in this figure's row; BuildSequence asserts on that.
int AnagramsFigure::CelsOf(int view) const {
  for (int i = 0; i < viewCount_; ++i)
    if (views_[i] == view)
      return cels_[i];
  return -1;
}

void AnagramsFigure::ResetLook() {
  SetView(views_[0]);
  SetCel(0);
  entries_ = 0;
  current_ = 0;
  animating = false;
}

void AnagramsFigure::StartAnimation() {
  if (entries_ <= 0)
    return;
  SetView(sequence_[0].view);
  SetCel(sequence_[0].firstCel);
  Show();
}

// The budget of 15 to 49 cels is tested before an entry is added, so the last entry may overrun
// it. With a budget of 20, an 18-cel view gets one repeat (30 / 18 = 1) and leaves 2, so a second
// entry follows; at 17 cels it brings the budget to -15 and the loop ends.
void AnagramsFigure::BuildSequence(const int16_t *list, int count) {
  int budget = 15 + AnagramsRoom::RandomBelow(35);
  entries_ = 0;
  while (budget >= 0 && entries_ < 3 && count > 0) {
    Entry &e = sequence_[entries_];
    e.view = list[AnagramsRoom::RandomBelow(count)];
    e.cels = static_cast<int16_t>(CelsOf(e.view));
    if (e.cels < 0)
      ReportAssert("m_animations[m_numAnimations].totCels >= 0", "Demo/anadisp", __LINE__);
    e.firstCel = 0;
    // A count of 0 or -1 is taken as 1, since n divides below.
    const int n = e.cels > 0 ? e.cels : 1;
    e.repeats = static_cast<int16_t>(1 + AnagramsRoom::RandomBelow(30 / n));
    budget -= e.repeats * n;
    ++entries_;
  }
  current_ = 0;
  animating = true;
  StartAnimation();
}

// Called at the last cel of a pass. An entry with 2 repeats is restarted by the first call and
// left by the second. False means the sequence is over; tickCounter is then 0, so the pause of 180
// ticks before the next idle sequence starts afresh.
bool AnagramsFigure::NextInSequence() {
  if (entries_ > 0 && --sequence_[current_].repeats > 0) {
    SetCel(sequence_[current_].firstCel);
    return true;
  }
  if (entries_ > 0 && ++current_ < entries_) {
    SetView(sequence_[current_].view);
    SetCel(sequence_[current_].firstCel);
    return true;
  }
  tickCounter = 0;
  animating = false;
  entries_ = 0;
  return false;
}

// The walker shows cels 0 to type_ + 7, which is 0 to 9 for type 2, and the call after that closes
// the step. At cel 4 the figure itself changes to its new look.
void AnagramsFigure::WalkStep(vokActor *walker, int16_t *walkerToken) {
  AnagramsDisplay *display = AnagramsDisplay::Current();
  AnagramsAnimation *figures = display ? display->GetFigures() : nullptr;
  AnagramsMonkey *monkey = figures ? figures->GetMonkey() : nullptr;
  if (walkCel_ == 0) {
    walker->SetView(WalkView(type_));
    ResetLook();
    // Must follow ResetLook, which clears the flag; without it Animate would return early and the
    // step would stall.
    animating = true;
    hold_ = true;
  }
  if (walkCel_ == 4) {
    Entry &e = sequence_[0];
    if (stepsLeft > 0) {
      e = {static_cast<int16_t>(PoseView(type_)), 3, 0, 8};
      entries_ = 1, current_ = 0;
      SetView(e.view);
      SetCel(8);
    } else {
      e = {static_cast<int16_t>(ArrivalView(type_)), 1, 0, static_cast<int16_t>(ArrivalCels(type_))};
      entries_ = 1, current_ = 0;
      SetView(e.view);
      SetCel(0);
    }
    hold_ = false;
    if (display)
      display->PlaySound(kStepSound);
  }
  if (walkCel_ > type_ + 7) {
    *walkerToken = 0;
    state = stepsLeft > 0 ? kStepEnded : kArrived;
    walker->Hide();
    // With bananas given and steps left, the native goes straight back to waiting: the count is
    // restored and one step used up, which holds off a due monkey act. Otherwise the last native
    // to finish returns the monkey from kNativesStepping to kRest.
    if (monkey) {
      --monkey->nativesWaiting;
      if (figures->bananasGiven && stepsLeft > 0) {
        ++monkey->nativesWaiting;
        state = kWaiting;
        --stepsLeft;
      } else if (monkey->nativesWaiting <= 0 && monkey->monkeyState == AnagramsMonkey::kNativesStepping) {
        monkey->monkeyState = AnagramsMonkey::kRest;
      }
    }
    return;
  }
  walker->SetCel(walkCel_);
  walker->Show();
  Show();
  ++walkCel_;
}

void AnagramsFigure::Animate(int16_t *walkerToken, bool *monkeyIdle, vokActor *walker) {
  ++tickCounter;
  if (!animating) {
    if (state == kWaiting) {
      if (*walkerToken == 0 && *monkeyIdle) {
        *walkerToken = type_;
        walkCel_ = 0;
        animating = true;
        state = kStepping;
      }
    } else if (state == kIdleAfterTimeUp) {
      // The draw comes before the tick test, so it takes a number from the shared generator even
      // during the first 180 ticks. Swapping the two would change the numbers later callers get.
      if (AnagramsRoom::RandomBelow(300) == 1 && tickCounter > 180)
        BuildSequence(idle_[1], idleCount_[1]);
    } else if (AnagramsRoom::RandomBelow(300) == 1 && state == kIdle && tickCounter > 180) {
      BuildSequence(idle_[0], idleCount_[0]);
    }
    return;
  }
  if (tickCounter % 5 != 0)
    return;
  if (state == kStepping)
    WalkStep(walker, walkerToken);
  int c = GetCel();
  // After WalkStep sets the new look, the first pass leaves its cel alone and later ones count
  // from 0 again, so the figure stays at cel 1 until the step ends. Then the rest of the cels
  // play.
  if (state == kStepping && entries_ > 0) {
    if (!hold_) {
      SetCel(c);
      hold_ = true;
      return;
    }
    c = 0;
  }
  if (entries_ > 0 && c + 1 < sequence_[current_].cels) {
    SetView(sequence_[current_].view);
    SetCel(c + 1);
    return;
  }
  // Reached when the current pass has no further cel. An arrived native stops here and keeps its
  // last cel; a waiting one holds it until the walker is free and the monkey idle.
  switch (state) {
  case kIdle:
  case kIdleAfterTimeUp:
    if (!NextInSequence()) {
      SetView(views_[0]);
      SetCel(0);
    }
    break;
  case kStepEnded:
    BuildSequence(idle_[2], idleCount_[2]);
    state = kIdle;
    break;
  case kWaiting:
    if (*walkerToken == 0 && *monkeyIdle) {
      *walkerToken = type_;
      walkCel_ = 0;
      state = kStepping;
      entries_ = 0;
    }
    break;
  case kArrived:
    entries_ = 0;
    animating = false;
    break;
  default:
    break;
  }
}

void AnagramsMonkey::ResetLook() {
  SetView(11064);
  SetCel(0);
  Hide();
  entries_ = 0;
  animating = false;
  idle = true;
}

// Like BuildSequence, but the repeat limit comes from the loop's own span: for cels 29 to 38 that
// is 30 / 10 = 3, so 1 to 3 repeats.
void AnagramsMonkey::BuildMonkeySequence(const int16_t *list, int count) {
  int budget = 25 + AnagramsRoom::RandomBelow(35);
  entries_ = 0;
  const int ms = monkeyState >= 0 && monkeyState < 3 ? monkeyState : 0;
  while (budget >= 0 && entries_ < 3 && count > 0) {
    Entry &e = sequence_[entries_];
    e.view = list[AnagramsRoom::RandomBelow(count)];
    e.firstCel = startCels_[ms];
    e.cels = cels_[ms];
    const int span = e.cels - e.firstCel > 0 ? e.cels - e.firstCel : 1;
    e.repeats = static_cast<int16_t>(1 + AnagramsRoom::RandomBelow(30 / span));
    budget -= e.repeats * e.cels; // as a native's: the view's whole cel count a repeat
    ++entries_;
  }
  RunSequence();
}

void AnagramsMonkey::RunSequence() {
  current_ = 0;
  animating = true;
  idle = false;
  StartAnimation();
}

void AnagramsMonkey::PlayAct(const Entry &act, int state) {
  sequence_[0] = act;
  entries_ = 1;
  monkeyState = state;
  RunSequence();
}

void AnagramsMonkey::PlayBananas() { PlayAct({11049, 1, 0, 39}, kFed); }

// Natives that have arrived keep their state and look; the others go over to the time-up idle
// list.
void AnagramsMonkey::PlayTimeUp() {
  if (AnagramsDisplay *display = AnagramsDisplay::Current())
    if (AnagramsAnimation *figures = display->GetFigures())
      for (int k = 1; k <= 2; ++k)
        if (AnagramsFigure *native = figures->GetNative(k); native && native->state != kArrived)
          native->state = kIdleAfterTimeUp;
  PlayAct({11050, 1, 0, 45}, kTimeUpDone);
}

void AnagramsMonkey::Animate(int16_t *, bool *, vokActor *) {
  ++tickCounter;
  AnagramsDisplay *display = AnagramsDisplay::Current();
  const bool intro = display && display->GetFigures() && display->GetFigures()->IsIntroRunning();
  if (!animating) {
    // One draw in each of the three idle states, none while natives step or an end is due.
    const int list = monkeyState == kTimeUpDone ? 2 : monkeyState == kFed ? 1 : monkeyState == kRest ? 0 : -1;
    if (list >= 0 && AnagramsRoom::RandomBelow(300) == 1 && tickCounter > 180 && !(list == 0 && intro))
      BuildMonkeySequence(idle_[list], idleCount_[list]);
    return;
  }
  if (tickCounter % 5 != 0)
    return;
  if (entries_ > 0 && GetCel() + 1 < sequence_[current_].cels) {
    SetCel(GetCel() + 1);
    return;
  }
  switch (monkeyState) {
  case kRest:
  case kFed:
  case kTimeUpDone:
    // This point is first reached at the act's last cel, so the celebration counts as done after
    // one showing. AnagramsRoom::Doit reads that flag to decide whether the figures still need
    // driving.
    if (monkeyState == kFed && display)
      display->SetCelebrationDone(true);
    if (!NextInSequence()) {
      idle = true;
      // The resting cels 29 and 35 equal the start cels of the matching idle loops, so a later
      // loop begins from the look already shown.
      if (monkeyState == kRest) {
        SetView(11064), SetCel(0), Hide();
      } else if (monkeyState == kFed) {
        SetView(11049), SetCel(29);
      } else {
        SetView(11050), SetCel(35);
      }
    }
    break;
  default: // natives stepping, bananas or time-up due
    Hide();
    // A due act waits here, with the monkey hidden and marked idle, until the natives' count has
    // run down.
    if (nativesWaiting <= 0) {
      if (monkeyState == kBananasDue)
        PlayBananas();
      else if (monkeyState == kTimeUpDue)
        PlayTimeUp();
      else
        idle = true, entries_ = 0, animating = false;
    } else {
      idle = true;
      entries_ = 0;
    }
    break;
  }
}
