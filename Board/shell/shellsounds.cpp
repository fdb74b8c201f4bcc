// The shell's sound effects on its own channels, and the one background song.
#include "shell/Room.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "platform/globals.h"
#include "shell/shellfuncs.h"
#include "platform/sysfuncs.h"
#include "voklib/voksound.h"

namespace {
const int kCreditsRoom = 1002;

VSoundManager *SoundManager() { return gApplication ? gApplication->GetSoundManager() : nullptr; }

// The IsDone test is needed because the number alone does not tell whether the sound is still
// running.
bool IsPlaying(const vokSound *channel, int number) {
  return channel && !channel->IsDone() && channel->GetNumber() == number;
}
} // namespace

int Shell::PlaySound(int number, vokScript *client, int loops, int volume, int pan, int) {
  int index = 0;
  // Stops at the first channel that is finished or not made yet.
  while (index < kSoundChannels && channels_[index] && !channels_[index]->IsDone())
    ++index;
  if (index == kSoundChannels) {
    DebugPrintf("Playing More than NUM_SHELL_SOUNDS (%i) at once.\n", kSoundChannels);
    // With every channel busy, the new sound takes over the first one instead of being dropped.
    index = 0;
  }
  vokSound *channel = channels_[index];
  // The channels are made in Init and deleted in the destructor; outside that time nothing is
  // played.
  if (!channel)
    return 0;
  channel->SetLoops(loops);
  if (gFramework.logSoundNumbers)
    DebugPrintf("Shell PlaySound(%i): %d vol:%i loops:%i pan:%x\n", index, number, volume, loops,
                static_cast<unsigned>(pan));
  return channel->Play(number, volume, client, pan, false);
}

// Stops the first channel that plays this number. If the same sound runs on two channels, the
// second one goes on.
void Shell::StopShellSound(int number, bool cue) {
  for (vokSound *channel : channels_)
    if (IsPlaying(channel, number)) {
      channel->Stop(cue);
      return;
    }
}

bool Shell::IsShellSoundPlaying(int number) {
  for (const vokSound *channel : channels_)
    if (IsPlaying(channel, number))
      return true;
  return false;
}

void Shell::StopAllShellSounds(bool cue) {
  for (vokSound *channel : channels_)
    if (channel && !channel->IsDone())
      channel->Stop(cue);
}

void Shell::PlaySong(int number) {
  // The number is noted even when there is no sound manager, and StopSong leaves it in place, so
  // it does not tell whether a song is running; IsSongPlaying asks the manager.
  playingSong_ = number;
  if (VSoundManager *manager = SoundManager())
    manager->PlaySong(static_cast<uint32_t>(number));
}

void Shell::StopSong() {
  if (VSoundManager *manager = SoundManager())
    manager->StopSong();
}

bool Shell::IsSongPlaying() {
  VSoundManager *manager = SoundManager();
  return manager && manager->IsSongPlaying();
}

// Brings the song in line with the room and the settings, so it has to be called after either
// changes. The reasons for silence come first and win over every room's song.
void Shell::UpdateMusic() {
  Room *room = GetCurrentGameRoom();
  // A product that names no music choices has no background music of the shell's.
  if (!IsMusicOn() || GetNumMusicChoices() == 0 || gFramework.fullCopy || (room && room->WantsNoMusic())) {
    StopSong();
    return;
  }
  // The main screen gets its own song once a person is seated. With no person there, no branch
  // applies and the present song is left running.
  int current = GetCurrentRoomNum();
  if (current == kCreditsRoom)
    PlaySong(GetCreditsMusic());
  else if (current == GetMainRoom() && CountHumanPlayers() > 0)
    PlaySong(GetMainScreenMusic());
  else if (IsGameRoomNum(current))
    PlaySong(GetMusicSetting());
  // Anywhere else the song that plays goes on.
}
