/*
 * Plays a sound on two of a button's state changes and keeps the one player that all rollover
 * buttons use. The constructor and destructor count the live buttons, and that count decides how
 * long the player exists. SetState picks the sound and hands it to the player, which calls the
 * installed listener if there is one and otherwise the sound object.
 */
#include "voklib/vokrolloverbutton.h"
#include "platform/FrameworkHost.h"
#include "voklib/voksound.h"

#include <memory>

namespace {
// The one player of every rollover button; tests may listen in its place.
struct SharedPlayer {
  explicit SharedPlayer(vokRolloverButton::Player listener) : seam(std::move(listener)) {}
  void Play(int number) {
    if (seam)
      seam(number);
    else
      sound.Play(number, -1, nullptr, -1, false);
  }
  vokRolloverButton::Player seam;
  vokSound sound;
};

vokRolloverButton::Player gPlayerSeam;
std::unique_ptr<SharedPlayer> gSharedPlayer;
int gLiveRolloverButtons = 0;

void PlayIfAny(int sound) {
  // Sound number 0 means silence.
  if (sound != 0 && gSharedPlayer)
    gSharedPlayer->Play(sound);
}
} // namespace

vokRolloverButton::vokRolloverButton(int pressSound, int highlightSound, int alternativeHighlightSound)
    : pressSound_(pressSound), highlightSound_(highlightSound),
      alternativeHighlightSound_(alternativeHighlightSound) {
  if (!gSharedPlayer)
    gSharedPlayer = std::make_unique<SharedPlayer>(gPlayerSeam);
  ++gLiveRolloverButtons;
}

vokRolloverButton::~vokRolloverButton() {
  if (--gLiveRolloverButtons == 0)
    gSharedPlayer.reset();
}

void vokRolloverButton::SetState(int state) {
  // The old state is compared before the base class stores the new one. A jump from normal
  // straight to pressed is silent, as is the way back from pressed to highlighted.
  if (state_ == kHighlighted && state == kPressed)
    PlayIfAny(pressSound_);
  else if (state_ == kNormal && state == kHighlighted)
    PlayIfAny(GetFrameworkHost().IsDebugToggleOn() ? alternativeHighlightSound_ : highlightSound_);
  vokButton::SetState(state);
}

void vokRolloverButton::SetSounds(int pressSound, int highlightSound, int alternativeHighlightSound) {
  pressSound_ = pressSound;
  highlightSound_ = highlightSound;
  alternativeHighlightSound_ = alternativeHighlightSound;
}

void vokRolloverButton::SetPlayerSeam(Player player) {
  gPlayerSeam = std::move(player);
  // Without a live button the listener just waits in gPlayerSeam, and the next player is made with
  // it.
  if (gSharedPlayer)
    gSharedPlayer->seam = gPlayerSeam;
}

bool vokRolloverButton::HasSharedPlayer() { return gSharedPlayer != nullptr; }
int vokRolloverButton::GetLiveCount() { return gLiveRolloverButtons; }
