// A button with a sound when the pointer enters it and another when it is pressed. All
// rollover buttons share one sound player, so only one of their sounds plays at a time.
#pragma once
#include "voklib/vokbutton.h"

#include <functional>

class vokRolloverButton : public vokButton {
public:
  vokRolloverButton(int pressSound, int highlightSound, int alternativeHighlightSound);
  ~vokRolloverButton() override;

  void SetState(int state) override;
  void SetSounds(int pressSound, int highlightSound, int alternativeHighlightSound);
  int GetPressSound() const { return pressSound_; }
  int GetHighlightSound() const { return highlightSound_; }
  int GetAlternativeHighlightSound() const { return alternativeHighlightSound_; }

  // The shared player: made by the first live rollover button, dropped with the last.
  // It plays through the sound manager, or through a listener that a test installs.
  using Player = std::function<void(int sound)>;
  static void SetPlayerSeam(Player player);
  static bool HasSharedPlayer();
  static int GetLiveCount();

private:
  int32_t pressSound_, highlightSound_, alternativeHighlightSound_;
};
