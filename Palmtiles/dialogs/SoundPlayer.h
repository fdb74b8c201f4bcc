// The game sounds: WAVE resources played asynchronously while sounds are on.
#pragma once

namespace tiles {
class SoundPlayer {
public:
  void Prepare(); // sounds on, volume 64, nothing playing
  void Play(int id) const;
  bool on = true;
  int volume = 64;
};
} // namespace tiles
