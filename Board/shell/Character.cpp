/*
 * Puts one seat's player on the shell plane and, for a computer character, makes it speak, blink
 * and react. Init builds the parts; SetPosition and Show then place them and choose pictures by
 * the player's kind. A game report enters DoLipSyncComplete, runs through its filters and, if it
 * survives them, reaches StartLine, which loads timing data into the body part's CharacterScript
 * and queues the state that plays it; habits and blinks end the same way. That script's state is
 * the shared record of what the character is doing. Init must come first, since many methods use
 * the parts unchecked.
 */
#include "shell/Character.h"
#include "shell/CharacterPart.h"
#include "shell/CharacterScript.h"
#include "shell/KelvoFace.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/RevengeButton.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/characterhabits.h"
#include "shell/util.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/voksound.h"

#include <cstring>

namespace {
const int kFacePriority = 110, kBodyPriority = 111;
const int kWhappedSituation = 1078;

// The sounds are offsets from kReactionSounds, so BOXING_GLOVE runs from 2300611 to 2300615.
struct Reaction {
  const char *habit;
  int firstSound, lastSound;
};
const Reaction kReactions[3] = {{"BOXING_GLOVE", 3, 7}, {"ELECTRIC_SHOCK", 8, 10}, {"PIE_IN_FACE", 0, 2}};
const int kReactionSounds = 2300608;

// A null callback is allowed, which lets the early exits below report completion without a test of
// their own.
void Cue(vokScript *callback, int ticks) {
  if (callback)
    callback->SetTicks(ticks);
}

bool IsPerson(const Player *player) {
  uint32_t kind = player ? const_cast<Player *>(player)->GetSettings()->kind : kEmptySeat;
  return kind == kPerson || kind == kPersonWithOwnFace;
}

void DeleteFeature(vokFeature *feature) { delete feature; }

// Null reads as kEmptySeat, so callers can compare kinds without testing player_ first.
uint32_t KindOf(Player *player) { return player ? player->GetSettings()->kind : kEmptySeat; }

const char *SituationName(Shell &shell, int situation) {
  return situation == -1 ? "NO_SITUATION" : shell.GetCharacterLines().GetSituationName(situation);
}
} // namespace

// Without this a part would be deleted by the room change and then again by its Character.
void ReleaseFromRoomChange(vokObject *feature) { UnplacedFeatures().Remove(feature); }

// player_ and plane_ are borrowed, so they are left alone here.
Character::~Character() {
  DeleteFeature(face_);
  DeleteFeature(body_);
  DeleteFeature(plaque_);
  DeleteFeature(revenge_);
  delete madeFace_;
  delete voice_;
}

// Can run again on the same object: each part is deleted before its replacement is made, while the
// made face is kept and attached anew. The face, body and plate end up hidden until Show. A null
// plane means the shell's main plane.
void Character::Init(Player *player, vokPlane *plane, bool plaqueShown, bool revengeAllowed) {
  Shell *shell = GetProductShell();
  player_ = player;
  plane_ = plane ? plane : shell ? shell->GetMainPlane() : nullptr;
  DeleteFeature(face_);
  face_ = OwnedFeature(new CharacterPart(this, plane_));
  face_->SetPixelHitTest(true);
  face_->SetHitByte(80);
  face_->Attach();
  face_->SetPriority(kFacePriority);
  DeleteFeature(body_);
  body_ = OwnedFeature(new CharacterPart(this, plane_));
  body_->SetPixelHitTest(true);
  body_->SetHitByte(80);
  body_->Attach();
  body_->SetPriority(kBodyPriority);
  // The script hangs on the body, which is where GetScript looks for it.
  body_->SetScript(new CharacterScript(this));
  reversed_ = false;
  if (!madeFace_)
    madeFace_ = new KelvoFace();
  madeFace_->Attach(plane_, this);
  madeFace_->SetPriority(kFacePriority);
  madeFace_->Hide();
  if (KindOf(player_) == kPersonWithOwnFace)
    LoadMadeFace();
  DeleteFeature(plaque_);
  plaque_ = OwnedFeature(new Plaque(this, plane_));
  plaque_->Attach();
  // GetPriority reads the face, already at 110, so the plate gets 310 and the button 311.
  plaque_->SetPriority(GetPriority() + 200);
  plaqueShown_ = plaqueShown;
  revengeAllowed_ = revengeAllowed;
  plaqueView_ = 0;
  plaque_->KeepNameClearOf(nullptr);
  DeleteFeature(revenge_);
  revenge_ = nullptr;
  // The button exists only when both the shell and the caller allow it, so revenge_ may be null
  // everywhere else.
  if (shell && shell->HasRevengeButtons() && revengeAllowed) {
    revenge_ = OwnedFeature(new RevengeButton(this, plane_));
    revenge_->Attach();
    revenge_->SetPriority(GetPriority() + 201);
    revenge_->Hide();
  }
  delete voice_;
  voice_ = new vokSound();
  voice_->SetPriority(true);
  face_->Hide();
  body_->Hide();
  plaque_->Hide();
}

// A made face whose file cannot be read gives way to the built-in picture.
bool Character::LoadMadeFace() {
  GameSettings *settings = player_ ? player_->GetSettings() : nullptr;
  if (!settings || !madeFace_)
    return false;
  if (madeFace_->LoadFromFile(settings->faceFile))
    return true;
  // Changing the player's own settings makes the fallback last: later calls see kPerson and do not
  // try the file again.
  settings->faceFile[0] = '\0';
  settings->kind = kPerson;
  return false;
}

void Character::SetPosition(int x, int y) {
  body_->SetPosition(x, y);
  face_->SetPosition(x, y);
  if (madeFace_) {
    madeFace_->SetPosition(x, y);
    if (shown_ && KindOf(player_) == kPersonWithOwnFace)
      madeFace_->Refresh();
  }
  // The order matters: the room gets the body to place the plate by, then the plate to place its
  // two texts by.
  if (Room *room = gCurrentShellRoom) {
    room->PlacePlaque(plaque_, body_);
    room->PlacePlaqueName(reinterpret_cast<vokFeature *>(plaque_->GetNameText()), plaque_);
    room->PlacePlaqueText(reinterpret_cast<vokFeature *>(plaque_->GetSecondText()), plaque_);
    if (revenge_ && player_) {
      if (KindOf(player_) == kComputerPlayer && revengeAllowed_)
        revenge_->Show();
      else
        revenge_->Hide();
      PlaceRevengeButton(room->GetPlaqueX(player_->GetSeat()), room->GetPlaqueY(player_->GetSeat()));
    } else {
      plaque_->KeepNameClearOf(nullptr);
    }
  }
  int width = plane_ && plane_->GetWidth() > 0 ? plane_->GetWidth() : 640;
  // Maps x across the plane to the range 0 to 65535: x = 320 on a 640 wide plane gives 32767.
  voicePan_ = x * 65535 / width;
}

// A button over the plate's name line that leaves too little room for the whole name
// stands just beside the plate instead (on its own side when the plane has room there).
void Character::PlaceRevengeButton(int x, int y) {
  if (!revenge_)
    return;
  revenge_->SetPosition(x, y);
  KeepRevengeButtonInside();
  const bool shown = revenge_->IsShown();
  // A hidden button takes no room, so the plate gets null and the name has its whole line. A true
  // result leaves the button where the room put it.
  if (plaque_->KeepNameClearOf(shown ? revenge_ : nullptr) || !shown)
    return;
  const int gap = 2, width = revenge_->GetWidth();
  const int planeWidth = plane_ && plane_->GetWidth() > 0 ? plane_->GetWidth() : 640;
  const int beforeLeft = plaque_->GetLeft() - gap - width, afterLeft = plaque_->GetLeft() + plaque_->GetWidth() + gap;
  const bool rightSide = revenge_->GetLeft() + width / 2 > plaque_->GetLeft() + plaque_->GetWidth() / 2;
  int left = rightSide ? afterLeft : beforeLeft;
  // A plate at 500 that is 120 wide, with a button 30 wide on its right, gives 622; 622 + 30
  // passes 640, so the button goes to 500 - 2 - 30 = 468 instead.
  if (left < 0 || left + width > planeWidth)
    left = rightSide ? beforeLeft : afterLeft;
  // SetPosition works in the coordinates of GetX, which need not be the left edge, so the move is
  // added as a difference between edges.
  revenge_->SetPosition(revenge_->GetX() + left - revenge_->GetLeft(), revenge_->GetY());
  // The plate is told again because the button has moved since the last call.
  plaque_->KeepNameClearOf(revenge_);
}

// Wherever the room puts it, the button stands whole inside the plane.
void Character::KeepRevengeButtonInside() {
  const int width = plane_ && plane_->GetWidth() > 0 ? plane_->GetWidth() : 640;
  const int height = plane_ && plane_->GetHeight() > 0 ? plane_->GetHeight() : 480;
  // Gives the shift that brings a span back inside: start 620 with size 30 in a room of 640 gives
  // -10, start -5 gives 5, and a span that fits gives 0.
  auto inside = [](int start, int size, int room) {
    return start < 0 ? -start : start + size > room ? room - start - size : 0;
  };
  const int dx = inside(revenge_->GetLeft(), revenge_->GetWidth(), width);
  const int dy = inside(revenge_->GetTop(), revenge_->GetHeight(), height);
  if (dx || dy)
    revenge_->SetPosition(revenge_->GetX() + dx, revenge_->GetY() + dy);
}

// The value given is the body's. The face sits one below it, except for character 5, whose face
// sits one above. GetPriority reports the face's value, so it does not return the number passed in
// here.
void Character::SetPriority(int priority) {
  body_->SetPriority(priority);
  face_->SetPriority(GetCharacterId() == 5 ? priority + 1 : priority - 1);
  if (madeFace_)
    madeFace_->SetPriority(priority);
  plaque_->SetPriority(priority + 200);
  if (revenge_)
    revenge_->SetPriority(priority + 201);
}

int Character::GetX() const { return body_ ? body_->GetX() : 0; }
int Character::GetY() const { return body_ ? body_->GetY() : 0; }
int Character::GetPriority() const { return face_ ? face_->GetPriority() : 0; }

// Compares the picture's centre with the plane's: on a 640 wide plane x = 269 is left (269 + 50 <
// 320) and x = 270 is right. reversed_ flips the answer, and with it the views that Show picks.
bool Character::IsOnLeftSide() const {
  int middle = plane_ && plane_->GetWidth() > 0 ? plane_->GetWidth() / 2 : 320;
  bool left = GetX() + kWidth / 2 < middle;
  return reversed_ ? !left : left;
}

bool Character::ContainsPoint(const vokEvent *event) const {
  return event && ((face_->IsShown() && face_->OnMe(event)) || (body_->IsShown() && body_->OnMe(event)) ||
                    (madeFace_ && madeFace_->OnMe(event)));
}

// With a visible plate the anchor is the plate's x, moved by half its width for a character on the
// left. Without one the character's own position serves.
int Character::GetAnchorX() const {
  if (!plaque_ || plaque_->IsHidden())
    return GetX();
  return plaque_->GetX() + (IsOnLeftSide() ? plaque_->GetWidth() / 2 : 0);
}

int Character::GetAnchorY() const { return plaque_ && !plaque_->IsHidden() ? plaque_->GetY() : GetY(); }

int Character::GetCharacterId() const {
  return player_ && KindOf(player_) == kComputerPlayer ? player_->GetCharacterId() : -1;
}

// A computer seat with a link shows the linked face picture and is refused lines, habits and
// blinks.
bool Character::IsSpeakingComputer() const {
  return player_ && KindOf(player_) == kComputerPlayer && player_->GetLink() == -1;
}

CharacterScript *Character::GetScript() const {
  return body_ ? static_cast<CharacterScript *>(body_->GetScript()) : nullptr;
}

// The state the script is waiting to run, else the one it ran last.
int Character::ScriptState() const {
  CharacterScript *script = GetScript();
  if (!script)
    return -1;
  // Preferring the queued state makes IsTalking true as soon as StartLine has queued kLineStart,
  // before the script has run it.
  return script->IsWaking() ? script->GetNextState() : script->GetState();
}

// Relies on the line states being numbered in one unbroken run; a state inserted between
// kLineStart and kLineEnd counts as talking.
bool Character::IsTalking() const {
  int state = ScriptState();
  return state >= CharacterScript::kLineStart && state <= CharacterScript::kLineEnd;
}
bool Character::IsBlinking() const { return ScriptState() == CharacterScript::kBlinkStep; }
bool Character::IsDoingHabit() const { return ScriptState() == CharacterScript::kHabitStep; }

// Serves persons and linked seats: the body shows the last cel of the view and the face its cel 0.
// Without force a part already on that view keeps its cel. The button is hidden here, and Show
// brings it back for a computer player.
void Character::ShowFacePicture(int view, bool force) {
  if (force || body_->GetView() != view) {
    body_->SetView(view);
    body_->SetCel(body_->LastCel());
  }
  if (force || face_->GetView() != view) {
    face_->SetView(view);
    face_->SetCel(0);
  }
  body_->Show();
  face_->Show();
  if (revenge_)
    revenge_->Hide();
}

// Hides everything, then shows what the player's kind calls for. With force a running line, habit
// or blink is ended first; without it, the parts that animation is using keep their view and cel.
// A plaqueView of 0 keeps the plate's last view.
void Character::Show(bool force, int plaqueView) {
  Hide(force);
  Shell *shell = GetProductShell();
  shown_ = true;
  uint32_t kind = KindOf(player_);
  bool left = IsOnLeftSide();
  if (kind == kEmptySeat) {
    if (plaqueShown_ && gCurrentShellRoom && gCurrentShellRoom->ShowsEmptySeatPlaques())
      plaque_->Refresh(0);
    return;
  }
  if (!shell)
    return;
  // A failed load changes the kind to kPerson, so the next branch then shows the built-in face.
  if (kind == kPersonWithOwnFace && LoadMadeFace()) {
    madeFace_->SetPosition(GetX(), GetY());
    madeFace_->Refresh();
  } else if (IsPerson(player_)) {
    ShowFacePicture(shell->GetFacePictureView(player_->GetSettings()->builtInFace, left), force);
  } else if (player_->GetLink() != -1) {
    ShowFacePicture(shell->GetFacePictureView(player_->GetLink(), left), force);
  } else {
    int id = player_->GetCharacterId();
    int v = shell->GetCharacterView(id, left), f = shell->GetCharacterFaceView(id, left);
    bool habit = IsDoingHabit();
    // A habit occupies body and face, so neither is touched. A blink or a line uses the face
    // alone, so the body is still renewed.
    if (force || !habit) {
      body_->SetCycle(nullptr);
      body_->SetView(v);
      // When face and body share one view, the body is its last cel and the face its cel 0; a body
      // with a view of its own starts at 0.
      body_->SetCel(f == v ? body_->LastCel() : 0);
    }
    if (force || !(habit || IsBlinking() || IsTalking())) {
      face_->SetCycle(nullptr);
      face_->SetView(f);
      face_->SetCel(0);
    }
    body_->Show();
    // Hide took the face away, and during an unforced redraw of a habit it stays away.
    if (force || !habit)
      face_->Show();
    // Init gives every face 110; this applies the rule for character 5, whose face goes to 112
    // above a body at 111.
    SetPriority(body_->GetPriority());
  }
  if (kind == kComputerPlayer && revengeAllowed_ && revenge_)
    revenge_->Show();
  if (plaqueView != 0)
    plaqueView_ = plaqueView;
  if (plaqueShown_)
    plaque_->Refresh(plaqueView_);
}

// Without stopSpeech only the pictures go. Script and voice carry on, which lets Show(false, ...)
// redraw in the middle of a line.
void Character::Hide(bool stopSpeech) {
  if (stopSpeech)
    StopSpeaking(true);
  face_->Hide();
  body_->Hide();
  plaque_->Hide();
  if (madeFace_)
    madeFace_->Hide();
  if (revenge_)
    revenge_->Hide();
  shown_ = false;
}

void Character::StopSpeaking(bool cue) {
  if (voice_)
    voice_->Stop(cue);
  CharacterScript *script = GetScript();
  if (!script)
    return;
  // This is the callback LoadScriptData stored. It is taken out even when cue is false, but then
  // gets no ticks.
  vokScript *callback = script->TakeCallback();
  if (callback && cue)
    callback->SetTicks(0);
  script->QueueState(CharacterScript::kIdle, 0);
}

// The voice is stopped without a cue, then Show(true, 0) reaches StopSpeaking(true), which cues
// the line's callback so that its waiting owner can go on.
void Character::InterruptLine() {
  gestureView_ = 0;
  if (voice_)
    voice_->Stop(false);
  Show(true, 0);
}

// Decides whether the character comments on a report, and with which line. Every exit either cues
// the callback or hands it to TransferLine or StartLine, so a waiting caller is not left hanging;
// a new early return must do the same.
void Character::DoLipSyncComplete(const SituationReport *report, vokScript *callback, int cueTicks, int,
                                  bool allowCharacterToCharacter) {
  Shell *shell = GetProductShell();
  if (!report || !shell) {
    Cue(callback, cueTicks);
    return;
  }
  // The sampler's characters remap first and neither trace their situations nor test speech
  // or a busy room here (StartLine keeps a line silent with speech off).
  const bool sampler = gFramework.sampleEdition;
  if (!sampler) {
    DebugPrintf("DoLipSyncComplete() called.\t");
    DebugPrintf("     situation: %s.\t", SituationName(*shell, report->situation));
    DebugPrintf(" situation: %s.\n", SituationName(*shell, report->alternative));
    if (!shell->IsSpeechOn(false) || (gCurrentShellRoom && gCurrentShellRoom->IsBusy())) {
      Cue(callback, cueTicks);
      return;
    }
  }
  SituationReport mapped = *report;
  const bool remapped = shell->MapLineSituation(&mapped);
  // MapLineNumber stands first because it must run even after a remap; the other way round, ||
  // would skip it.
  if (shell->MapLineNumber(&mapped) || remapped) {
    if (!sampler)
      DebugPrintf("MAPPED TO: %s, %s\n", SituationName(*shell, mapped.situation), SituationName(*shell, mapped.alternative));
    // A remap to nothing is an ordinary way to silence a report. The same empty pair without a
    // remap reaches the assertion further down.
    if (mapped.situation == -1 && mapped.alternative == -1) {
      Cue(callback, cueTicks);
      return;
    }
  }
  if (IsPerson(player_) || KindOf(player_) == kEmptySeat) {
    if (sampler || !shell->IsDemoRunning())
      VOK_ASSERT_AS(false, "false");
    Cue(callback, cueTicks);
    return;
  }
  if (mapped.situation == -1 && mapped.alternative == -1) {
    VOK_ASSERT_AS(false, "false");
    Cue(callback, cueTicks);
    return;
  }
  // Importance 0.5 leaves the attitude's chance as it is, less pulls it towards 0 and more towards
  // 1. With attitude 5 the chance is 0.5: importance 0.25 makes it 0.25, and importance 0.75 makes
  // it 0.75.
  double a = shell->GetAttitude() / 10.0, m = mapped.importance;
  DebugPrintf("     attitudeRatio: %f\t importance: %f\t", a, m);
  if (m <= 0.5) {
    double ratio = (0.5 - m) / 0.5;
    a -= a * ratio;
    DebugPrintf("     decrement ratio: %f\t decremented attitudeRatio: %f\n", ratio, a);
  } else {
    double ratio = (m - 0.5) / 0.5;
    a += (1 - a) * ratio;
    DebugPrintf("     increment ratio: %f\t incremented attitudeRatio: %f\n", ratio, a);
  }
  // A chance of 0.25 gives 64, so draws of 65 and up drop the line. Importance 1 gives 256, which
  // no draw exceeds.
  if (a * 256 < RandomNumber(256)) {
    DebugPrintf("DoLipSyncComplete() exit early based on line importance.\n");
    Cue(callback, cueTicks);
    return;
  }
  int id = player_->GetCharacterId();
  int s = mapped.situation;
  // The alternative is taken outright when there is no main situation or the character has no line
  // for it; otherwise a draw decides. Whether the chosen one has a line is tested afterwards.
  if (mapped.alternative != -1) {
    if (mapped.situation == -1)
      s = mapped.alternative;
    else if (shell->HasAnyLine(id, mapped.situation))
      s = RandomNumber(256) / 256.0 <= mapped.alternativeProbability ? mapped.alternative : mapped.situation;
    else
      s = mapped.alternative;
  }
  if (!shell->HasAnyLine(id, s)) {
    DebugPrintf("DoLipSyncComplete() exit early because no line is available.\n");
    Cue(callback, cueTicks);
    return;
  }
  if (allowCharacterToCharacter && !sampler) {
    int t = shell->GetCharacterToCharacterSituation(s, id);
    // One time in four another character may take the comment. When TransferLine finds nobody it
    // has not touched the callback, so this character speaks after all.
    if (RandomNumber(4) == 0 && t != -1 && TransferLine(t, callback, cueTicks))
      return;
  }
  int32_t line = shell->PickLine(id, s);
  if (line == -1) {
    VOK_ASSERT_AS(false, "false");
    Cue(callback, cueTicks);
    return;
  }
  gestureView_ = gCurrentShellRoom ? gCurrentShellRoom->GetCharacterAnchor(this, s) : 0;
  StartLine(line, callback, cueTicks);
}

bool Character::TransferLine(int situation, vokScript *callback, int cueTicks) {
  Shell *shell = GetProductShell();
  int seats = shell ? shell->GetNumSeats() : 0;
  if (seats <= 0)
    return false;
  int partner = gCurrentShellRoom && player_ ? gCurrentShellRoom->GetPartnerSeat(player_->GetSeat()) : -1;
  // Draws seats at random instead of listing the suitable ones, so 20 unlucky draws can end in
  // false although one exists.
  for (int attempt = 0; attempt < 20; ++attempt) {
    int seat = RandomNumber(seats);
    Player *other = shell->GetSeatPlayer(seat);
    if (!other || other == player_ || KindOf(other) != kComputerPlayer || other->GetLink() != -1 ||
        seat == partner || !other->GetCharacter())
      continue;
    DebugPrintf("DoLipSyncCharacterToCharacter() transferring line to ctc character.\n");
    // The situation travels as the alternative with -1 as the main one, so the receiver takes it
    // without a draw, and importance 1.0 carries it past the attitude test.
    SituationReport report{seat, -1, situation, 1.0, 1.0};
    other->GetCharacter()->DoLipSyncComplete(&report, callback, cueTicks, player_->GetCharacterId(), true);
    return true;
  }
  return false;
}

// Loads "CDS " data into the script; false, with the callback cued, when it is too large.
bool Character::LoadScriptData(int32_t number, vokScript *callback, int cueTicks, bool isLine) {
  CharacterScript *script = GetScript();
  ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr;
  Resource *resource = resources && number >= 0 ? resources->GetResource(kResCDS, static_cast<uint32_t>(number)) : nullptr;
  const uint8_t *bytes = resource ? resource->GetData() : nullptr;
  uint32_t size = bytes ? resource->GetSize() : 0;
  // The entries are read before the release below, while bytes still points into a held resource.
  // A missing resource arrives as null with size 0.
  bool ok = script->LoadEntries(bytes, size);
  if (resource)
    resources->ReleaseResource(resource);
  if (!ok) {
    VOK_ASSERT_AS(false, "false");
    Cue(callback, isLine ? cueTicks : 0);
    return false;
  }
  script->SetCallback(callback, cueTicks);
  return true;
}

void Character::StartLine(int32_t lineNumber, vokScript *callback, int cueTicks) {
  Shell *shell = GetProductShell();
  int id = player_ ? player_->GetCharacterId() : -1;
  bool heard = shell && (shell->IsSpeechOn(false) || shell->IsCharacterAlwaysHeard(id));
  if (!heard || !GetScript() || IsPerson(player_) || !player_ || player_->GetLink() != -1) {
    if (!GetScript() || IsPerson(player_))
      VOK_ASSERT_AS(false, "false");
    Cue(callback, cueTicks);
    return;
  }
  // Show ends any earlier line and cues its callback, so it must come before LoadScriptData stores
  // the new one; afterwards it would cue the new callback at once. StartHabit and StartBlink keep
  // the same order.
  Show(true, 0);
  if (!LoadScriptData(lineNumber, callback, cueTicks, true))
    return;
  CharacterScript *script = GetScript();
  script->SetLineNumber(lineNumber);
  script->SetStartTime(ShellTicks());
  script->QueueState(CharacterScript::kLineStart, 0);
}

// The timing data has the number habitView + variant, while the script is given the plain
// habitView.
void Character::StartHabit(int habitView, int variant, vokScript *callback) {
  if (!IsSpeakingComputer()) {
    if (IsPerson(player_))
      VOK_ASSERT_AS(false, "false");
    Cue(callback, 0);
    return;
  }
  Show(true, 0);
  if (!LoadScriptData(habitView + variant, callback, 0, false))
    return;
  GetScript()->SetHabitView(habitView);
  GetScript()->QueueState(CharacterScript::kHabitStep, 0);
}

void Character::StartBlink(int variant, vokScript *callback) {
  if (!IsSpeakingComputer()) {
    if (IsPerson(player_))
      VOK_ASSERT_AS(false, "false");
    Cue(callback, 0);
    return;
  }
  Show(true, 0);
  const CharacterRecord &record = CharacterTable()[GetProductShell()->FindCharacterRecord(player_->GetCharacterId())];
  if (!LoadScriptData(record.baseView + variant, callback, 0, false))
    return;
  GetScript()->QueueState(CharacterScript::kBlinkStep, 0);
}

bool Character::FindHabit(const char *name, int *view, int *variants) const {
  int id = player_ ? player_->GetCharacterId() : -1;
  if (!name || id < 0)
    return false;
  for (const HabitRecord &habit : CharacterAnimation(id).habits) {
    // A view of 0 ends the list, so habits must be stored without gaps. That also lets
    // FindHabitView use 0 for not found.
    if (habit.view == 0)
      return false;
    if (std::strcmp(habit.name, name) == 0) {
      if (view)
        *view = habit.view;
      if (variants)
        *variants = habit.variants;
      return true;
    }
  }
  return false;
}

int Character::FindHabitView(const char *name) const {
  int view = 0;
  return FindHabit(name, &view, nullptr) ? view : 0;
}

void Character::DoRevenge(vokScript *callback) {
  Shell *shell = GetProductShell();
  const Reaction &reaction = kReactions[RandomNumber(3)];
  int view = 0, variants = 0;
  if (!shell || !FindHabit(reaction.habit, &view, &variants))
    return;
  // A reaction while talking would end the line, which a click on the button must not do:
  // the character only hears the blow.
  if (IsTalking()) {
    if (shell->AreSoundEffectsOn())
      shell->PlaySound(kReactionSounds + RandomInRange(reaction.firstSound, reaction.lastSound));
    Cue(callback, 0);
    return;
  }
  StartHabit(view, RandomNumber(variants), callback);
  if (!shell->AreSoundEffectsOn())
    return;
  shell->PlaySound(kReactionSounds + RandomInRange(reaction.firstSound, reaction.lastSound));
  if (shell->HasAnyLine(player_->GetCharacterId(), kWhappedSituation)) {
    int32_t line = shell->PickLine(player_->GetCharacterId(), kWhappedSituation);
    // Played after StartHabit, whose Show would have stopped the voice. The script is busy with
    // the habit, so this line goes straight to the voice.
    if (line != -1 && voice_)
      voice_->Play(line, -1, nullptr, -1, true);
  }
}
