// A seat's presence on the screen. So far a character keeps only its player, place and
// shown state: it has no pictures, plate or voice yet and never speaks, so every report
// wakes the waiting script after the cue ticks, as when a character says nothing.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class Player;
class vokPlane;
class vokScript;

// What a game reports for a seat's character to comment on.
struct SituationReport {
  int32_t seat;
  int32_t situation;   // -1 none
  int32_t alternative; // -1 none
  double alternativeProbability;
  double importance; // 0 to 1, 0.5 neutral
};

class Character : public vokObject {
public:
  ~Character() override = default;
  void Init(Player *player, vokPlane *plane, bool plaqueShown, bool revengeAllowed);
  void SetPosition(int x, int y);
  void Show(bool force, int plaqueView);
  void Hide(bool stopSpeech);
  void StopSpeaking(bool cue);
  void DoLipSyncComplete(const SituationReport *report, vokScript *callback, int cueTicks, int lineHint,
                         bool allowCharacterToCharacter);
  bool IsTalking() const { return false; }
  bool IsShown() const { return shown_; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  Player *GetPlayer() const { return player_; }
  vokPlane *GetPlane() const { return plane_; }

private:
  Player *player_ = nullptr;
  vokPlane *plane_ = nullptr;
  bool plaqueShown_ = false, revengeAllowed_ = false;
  bool shown_ = false;
  int x_ = 0, y_ = 0;
};
