// The celebration of a win over the room: one of sixteen kinds, each a scripted sequence of
// pictures and sounds; when it ends (or a click stops it) the game's script is cued and the
// song that was playing comes back. Kinds 0 to 6 show the animation's own view. The
// sampler's form has an older set of 14 kinds of its own (samplerwinkinds.cpp), drawn at
// random at every start.
#pragma once
#include "voklib/vokactor.h"
#include "voklib/vokscript.h"

#include <cstdint>
#include <initializer_list>

class vokSound;
class vokText;

struct WinKind {
  int32_t view, sound, speed, x, y;
};
const WinKind &WinKindAt(int kind); // 0 to 15
const int kWinKinds = 16;
const WinKind &SamplerWinKindAt(int kind); // 0 to 13
const int kSamplerWinKinds = 14;

class WinAnimation : public vokActor {
public:
  WinAnimation() = default;
  ~WinAnimation() override;
  void OnCelChanged() override;

  // Kind -1: a random one. The sampler's form takes no kind: it draws one of its own.
  void Start(vokScript *client, int32_t seat, int32_t kind);
  // The sampler's start with the kind its draw gave.
  void StartSamplerKind(vokScript *client, int32_t seat, int32_t kind);
  void Stop(bool stopEffects);
  void SetResumeSong(int32_t song) { resumeSong_ = song; }
  bool IsActive() const { return active_; }
  int32_t GetKindView() const { return kindView_; }
  int GetKind() const { return kind_; }
  vokText *GetNameText() const { return nameText_; }
  vokProp *GetUnderProp() const { return underProp_; }
  vokActor *GetActor(int role) const { return role >= 0 && role < kMaxActors ? actors_[role] : nullptr; }
  vokSound *GetLoopSound() const { return loopSound_; }

  void RunState(int state); // the script's states, handed to the kind's routine

private:
  void Begin(vokScript *client, int32_t seat, int kind, const WinKind &k, bool sampler);
  void PlayStandardKind(int state);
  // The sampler's older set (samplerwinkinds.cpp).
  void RunSamplerState(int state);
  void PlayCountingView(int state); // view 2400012
  void PlayClimbingView(int state); // view 2400016
  void SamplerCelChanged();
  void MakeRisers(int count, int32_t firstView, int stepSize);
  void PlayKind7(int state);
  void PlayKind8(int state);
  void PlayKind9(int state);
  void PlayKind10(int state);
  void PlayKind11(int state);
  void PlayKind12(int state);
  void PlayKind13(int state);
  void PlayKind14(int state);
  void PlayKind15(int state);
  void SetUpKind15();
  void DeleteOwned();
  void PlayKindSound();
  // The routines' helpers (winkinds.cpp).
  void Preload(std::initializer_list<int32_t> sounds, int32_t firstView, int32_t lastView, int slots);
  vokActor *MakeActor(int role, int32_t view, int x, int y, int priority);
  void PlaySlot(int slot, int32_t sound);
  void StopSlots(std::initializer_list<int> slots);
  void MoveTo(vokActor *actor, int x, int y, bool cueing);
  void Finish();

public:
  static const int kMaxActors = 64, kSlots = 4;

private:
  vokActor *actors_[kMaxActors] = {};
  vokSound *slots_[kSlots] = {};
  vokSound *loopSound_ = nullptr; // the sampler's own looping sound
  bool sampler_ = false;
  int16_t counter_ = 0;
  int32_t rememberedX_ = 0;

  vokScript *client_ = nullptr;
  int kind_ = 0;
  int32_t kindView_ = 0, kindSound_ = 0;
  int32_t resumeSong_ = -1;
  const char *winnerName_ = "";
  bool active_ = false;
  vokText *nameText_ = nullptr;
  vokProp *underProp_ = nullptr;
  vokScript *retiredScript_ = nullptr; // the script that stopped the run, deleted later
};

class WinAnimationScript : public vokScript {
public:
  explicit WinAnimationScript(WinAnimation *animation) : animation_(animation) {}
  ~WinAnimationScript() override = default;
  void HandleState() override { animation_->RunState(GetState()); }

private:
  WinAnimation *animation_;
};
