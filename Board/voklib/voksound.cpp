/*
 * Plays one sound at a time through the application's sound manager and keeps its own clock: Play
 * stores a start and an end tick, and IsDone and Stop judge by these, not by asking the manager.
 * Without a manager the length is 0, so the sound counts as done at once.
 */
#include "voklib/voksound.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

namespace {
VSoundManager *Manager() { return gApplication ? gApplication->GetSoundManager() : nullptr; }
} // namespace

vokSound::vokSound(ResourceManager *resources)
    : resources_(resources ? resources : gApplication ? gApplication->GetResourceManager() : nullptr) {}

int32_t vokSound::Play(int32_t number, int32_t volume, vokScript *client, int32_t pan, bool compressed) {
  if (number != -1)
    number_ = number;
  volume_ = volume == -1 ? 127 : volume;
  int32_t playPan = pan == -1 ? 0x8000 : pan;
  endTick_ = startTick_ = 0;
  int32_t length = 0;
  VSoundManager *manager = Manager();
  if (manager && ((gShell && gShell->IsSoundOn()) || priority_)) {
    manager->StopByHandle(handle_, true);
    length = manager->Play(static_cast<uint32_t>(number_), resources_, loops_, &handle_, -1, playPan, priority_,
                           compressed);
  }
  client_ = client;
  // The gap between system ticks and the shell's own is added to the wait: length 60, system 1000
  // and shell 990 give the client 70.
  if (client_)
    client_->SetTicks(length + vokShell::GetSystemTicks() - (gShell ? gShell->GetTicks() : 0));
  startTick_ = vokShell::GetSystemTicks();
  endTick_ = startTick_ + length;
  loops_ = 0;
  return length;
}

void vokSound::Stop(bool cueClient) {
  // Decided before endTick_ is cleared below, since IsDone reads it; a finished sound no longer
  // cues.
  if (client_ && !IsDone() && cueClient)
    client_->SetTicks(0);
  client_ = nullptr;
  endTick_ = 0;
  if (handle_) {
    if (VSoundManager *manager = Manager())
      manager->StopByHandle(handle_, true);
    handle_ = 0;
  }
}

bool vokSound::IsDone() const { return endTick_ <= vokShell::GetSystemTicks(); }

int32_t vokSound::GetPosition() const {
  VSoundManager *manager = Manager();
  return handle_ && manager ? manager->GetPosition(handle_) : -1;
}
