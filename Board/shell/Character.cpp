#include "shell/Character.h"
#include "voklib/vokscript.h"

void Character::Init(Player *player, vokPlane *plane, bool plaqueShown, bool revengeAllowed) {
  player_ = player;
  plane_ = plane;
  plaqueShown_ = plaqueShown;
  revengeAllowed_ = revengeAllowed;
}

void Character::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
}

void Character::Show(bool force, int) {
  Hide(force);
  shown_ = true;
}

void Character::Hide(bool stopSpeech) {
  if (stopSpeech)
    StopSpeaking(true);
  shown_ = false;
}

void Character::StopSpeaking(bool) {}

void Character::DoLipSyncComplete(const SituationReport *, vokScript *callback, int cueTicks, int, bool) {
  if (callback)
    callback->SetTicks(cueTicks);
}
