// The sampler form's older set of win animations: fourteen kinds, most of them the
// standard routine; the counting view and the climbing view have routines of their own.
#include "shell/Room.h"
#include "shell/WinAnimation.h"
#include "platform/hostcalls.h"
#include "voklib/vokcycle.h"
#include "voklib/vokplane.h"
#include "voklib/voksound.h"

namespace {
const WinKind kSamplerKinds[kSamplerWinKinds] = {
    {2400015, 8001, 15, 120, 103}, {2400010, 8004, 8, 144, 40}, {2400014, 8004, 8, 0, 107},
    {2400016, 8002, 15, 136, 156}, {2400012, 8005, 8, 165, 0},  {2400013, 8004, 8, 181, 27},
    {2400011, 8003, 8, 116, 43},   {2400009, 8006, 12, 0, 75},  {2400000, 8011, 8, 0, 0},
    {2400001, 8008, 8, 0, 0},      {2400004, 8007, 4, 0, 0},    {2400005, 8012, 8, 0, 0},
    {2400007, 8009, 4, 0, 0},      {2400008, 8013, 5, 0, 0}};
const int32_t kCountingView = 2400012, kClimbingView = 2400016;
const int32_t kFirstClimber = 2400017;
const int kClimbers = 15;
const int32_t kReelSound = 8010; // the looping sound of view 2400007

int PlaneWidth(vokPlane *plane) { return plane && plane->GetWidth() > 0 ? plane->GetWidth() : 640; }

// One fade step of 50; true once the alpha has reached 5.
bool FadeStep(vokActor *actor) {
  if (actor->GetAlpha() <= 5)
    return true;
  actor->SetAlpha(static_cast<uint8_t>(actor->GetAlpha() - 50));
  return false;
}
} // namespace

const WinKind &SamplerWinKindAt(int kind) { return kSamplerKinds[kind >= 0 && kind < kSamplerWinKinds ? kind : 0]; }

void WinAnimation::RunSamplerState(int state) {
  if (kindView_ == kCountingView)
    PlayCountingView(state);
  else if (kindView_ == kClimbingView)
    PlayClimbingView(state);
  else
    PlayStandardKind(state);
}

// Cels 0 to 7 come up two ticks apart, then after a pause cels 8 to 15; then it fades.
void WinAnimation::PlayCountingView(int state) {
  vokScript *script = GetScript();
  switch (state) {
  case 0:
    Hide();
    counter_ = -1;
    PlayKindSound();
    script->QueueState(1, 30);
    break;
  case 1:
    ++counter_;
    SetCel(counter_);
    Show();
    if (counter_ < 7)
      script->QueueState(1, 2);
    else
      script->QueueState(2, 60);
    break;
  case 2:
    ++counter_;
    SetCel(counter_);
    if (counter_ < 15)
      script->QueueState(2, 2);
    else
      script->QueueState(3, 120);
    break;
  default:
    if (FadeStep(this))
      Finish();
    else
      script->QueueState(3, 2);
    break;
  }
}

// Fifteen climbers rise from below the screen to above its top; the slowest one's arrival
// starts the fade of the animation and the climbers.
void WinAnimation::PlayClimbingView(int state) {
  vokScript *script = GetScript();
  switch (state) {
  case 0:
    Show();
    MakeRisers(kClimbers, kFirstClimber, 40);
    script->QueueState(1, 2);
    break;
  case 1: {
    script->SetNextState(2);
    PlayKindSound();
    SetCycle(new vokCycleForward);
    const int width = PlaneWidth(GetPlane());
    for (int i = 0; i < kClimbers - 1; ++i) {
      vokActor *climber = actors_[i];
      MoveTo(climber, RandomNumber(width), -100, false);
      climber->SetMoveSpeed(4 + RandomNumber(4));
    }
    vokActor *last = actors_[kClimbers - 1];
    last->SetMoveSpeed(12);
    MoveTo(last, RandomNumber(width), -100, true);
    break;
  }
  case 2:
    if (FadeStep(this)) {
      script->SetNextState(3);
    } else {
      for (int i = 0; i < kClimbers; ++i)
        actors_[i]->SetAlpha(GetAlpha());
      script->SetNextState(2);
    }
    script->SetTicks(5);
    break;
  default:
    Finish();
    break;
  }
}

void WinAnimation::SamplerCelChanged() {
  if (kindView_ != 2400007)
    return;
  const int cel = GetCel();
  if (cel == 1 || cel == 52) {
    if (!loopSound_)
      loopSound_ = new vokSound();
    loopSound_->SetLoops(-1);
    loopSound_->Play(kReelSound);
  } else if ((cel == 28 || cel == 76) && loopSound_) {
    loopSound_->Stop(true);
  }
}
