/*
 * Silences running sounds on Prepare, then starts resources by id and returns at once while they
 * play.
 */
#include "Palmtiles/dialogs/SoundPlayer.h"

#include "handheld/kit/kit_window.h"
#include "wince/resources.h"
#include "wince/shell.h"

namespace tiles {
void SoundPlayer::Prepare() {
  on = true;
  volume = 64;
  PlaySoundW(nullptr, nullptr, SND_PURGE);
}

void SoundPlayer::Play(int id) const {
  if (on)
    PlaySoundW(MAKEINTRESOURCEW(id), kit::GetKitInstance(), SND_RESOURCE | SND_ASYNC);
}
} // namespace tiles
