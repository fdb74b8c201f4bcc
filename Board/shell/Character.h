// A seat's presence on the screen: a picture in two parts (the body, and the face whose
// cels blinks and lip sync change), a name plate, and for a computer character a voice,
// a revenge button and its spoken comments. The animation runs in the body part's
// CharacterScript.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class CharacterPart;
class CharacterScript;
class KelvoFace;
class Plaque;
class Player;
class RevengeButton;
class vokEvent;
class vokPlane;
class vokScript;
class vokSound;

// A feature its maker deletes: off the list of features a room change deletes.
template <class Feature> Feature *OwnedFeature(Feature *feature) {
  ReleaseFromRoomChange(feature);
  return feature;
}
void ReleaseFromRoomChange(vokObject *feature);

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
  static const int kWidth = 100, kHeight = 84;

  ~Character() override;
  void Init(Player *player, vokPlane *plane, bool plaqueShown, bool revengeAllowed);
  void SetPosition(int x, int y);
  void SetPriority(int priority);
  void Show(bool force, int plaqueView);
  void Hide(bool stopSpeech);
  bool IsOnLeftSide() const;
  bool IsOnRightSide() const { return !IsOnLeftSide(); }
  bool ContainsPoint(const vokEvent *event) const;
  int GetX() const;
  int GetY() const;
  int GetWidth() const { return kWidth; }
  int GetHeight() const { return kHeight; }
  int GetPriority() const;
  int GetAnchorX() const;
  int GetAnchorY() const;
  Plaque *GetPlaque() const { return plaque_; }

  void DoLipSyncComplete(const SituationReport *report, vokScript *callback, int cueTicks, int lineHint,
                         bool allowCharacterToCharacter);
  bool TransferLine(int situation, vokScript *callback, int cueTicks);
  void StartLine(int32_t lineNumber, vokScript *callback, int cueTicks);
  void StartHabit(int habitView, int variant, vokScript *callback);
  void StartBlink(int variant, vokScript *callback);
  void StopSpeaking(bool cue);
  void InterruptLine(); // a click on the talking character
  void DoRevenge(vokScript *callback);
  bool FindHabit(const char *name, int *view, int *variants) const;
  int FindHabitView(const char *name) const;

  bool IsTalking() const;
  bool IsBlinking() const;
  bool IsDoingHabit() const;
  bool IsShown() const { return shown_; }
  void SetReversed(bool reversed) { reversed_ = reversed; }
  int GetCharacterId() const; // -1 for a person or an empty seat
  bool IsSpeakingComputer() const; // a computer character without a face link
  Player *GetPlayer() const { return player_; }
  vokPlane *GetPlane() const { return plane_; }
  CharacterPart *GetFacePart() const { return face_; }
  CharacterPart *GetBodyPart() const { return body_; }
  KelvoFace *GetMadeFace() const { return madeFace_; }
  CharacterScript *GetScript() const;
  vokSound *GetVoice() const { return voice_; }
  RevengeButton *GetRevengeButton() const { return revenge_; }
  // Moves the revenge button to (x, y), or beside the plate where it would cut the name.
  void PlaceRevengeButton(int x, int y);
  int GetGestureView() const { return gestureView_; }
  void SetGestureView(int view) { gestureView_ = view; }

private:
  void KeepRevengeButtonInside();
  bool LoadScriptData(int32_t number, vokScript *callback, int cueTicks, bool isLine);
  void ShowFacePicture(int view, bool force);
  bool LoadMadeFace();
  int ScriptState() const;

  Player *player_ = nullptr;
  vokPlane *plane_ = nullptr;
  CharacterPart *face_ = nullptr;
  CharacterPart *body_ = nullptr;
  KelvoFace *madeFace_ = nullptr; // seats of a person with a made face
  bool reversed_ = false;
  Plaque *plaque_ = nullptr;
  RevengeButton *revenge_ = nullptr;
  vokSound *voice_ = nullptr;
  bool plaqueShown_ = false, revengeAllowed_ = false;
  bool shown_ = false;
  int32_t plaqueView_ = 0;
  int32_t gestureView_ = 0;
  int32_t voicePan_ = -1;
};
