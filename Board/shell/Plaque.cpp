/*
 * Draws a character's plaque from a background picture, two text lines and a marker, which are
 * separate features that the plaque creates in Attach and deletes itself. Refresh brings them all
 * up to date from the room, the player and the highlight state. Doit blinks the highlight while
 * the character talks, calling Refresh after each change. A button given to KeepNameClearOf is
 * remembered, so later refreshes keep the name clear of it too.
 */
#include "shell/Plaque.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "platform/VApplication.h"
#include "platform/VTimer.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

#include <algorithm>
#include <cstring>

namespace {
uint32_t Milliseconds() { return gApplication && gApplication->GetTimer() ? gApplication->GetTimer()->GetMilliseconds() : 0; }
bool InGameRoom() { return GetProductShell() && GetProductShell()->IsGameRoomNum(-1); }
} // namespace

Plaque::Plaque(Character *character, vokPlane *plane) : character_(character) {
  SetPlane(plane);
  SetPixelHitTest(true);
}

Plaque::~Plaque() {
  delete name_;
  delete second_;
  delete marker_;
}

void Plaque::Attach() {
  vokProp::Attach();
  Room *room = gCurrentShellRoom;
  SetView(room ? room->GetPlaqueView(false) : 0);
  highlighted_ = false;
  int font = room ? room->GetPlaqueFont() : 31, font2 = room ? room->GetPlaqueFont2() : 31;
  // Without a picture yet the texts get their width at the first refresh.
  int width = GetWidth() > 0 && room ? room->GetPlaqueTextWidth(GetWidth()) : 0;
  for (auto [text, textFont] : {std::pair{&name_, font}, std::pair{&second_, font2}}) {
    *text = OwnedFeature(new vokText);
    (*text)->SetPlane(GetPlane());
    (*text)->Init("", textFont, width, 16, 0, 0, 1, 48, -1);
    (*text)->Attach();
    (*text)->Hide();
  }
  marker_ = OwnedFeature(new vokView);
  marker_->SetPlane(GetPlane());
  marker_->Attach();
}

// The parts are moved along to keep their distances: a plaque at 10 puts the name at 12, the
// second line at 13 and the marker at 14. Before Attach the parts are still null.
void Plaque::SetPriority(int priority) {
  vokProp::SetPriority(priority);
  if (name_)
    name_->SetPriority(priority + 2);
  if (second_)
    second_->SetPriority(priority + 3);
  if (marker_)
    marker_->SetPriority(priority + 4);
}

void Plaque::Hide() {
  vokProp::Hide();
  for (vokFeature *part : {static_cast<vokFeature *>(name_), static_cast<vokFeature *>(second_),
                           static_cast<vokFeature *>(marker_)})
    if (part)
      part->Hide();
}

// A view of 0 takes the room's picture for the current highlight state. Any other value replaces
// that picture and also leaves the marker hidden. If the result is still 0, the whole plaque is
// hidden.
void Plaque::Refresh(int view) {
  Room *room = gCurrentShellRoom;
  int v = room ? room->GetPlaqueView(highlighted_) : 0;
  if (view != 0)
    v = view;
  if (v == 0) {
    Hide();
    return;
  }
  SetView(v);
  vokProp::Show();
  // Measured only after SetView, because the width depends on the picture just chosen.
  int width = room ? room->GetPlaqueTextWidth(GetWidth()) : GetWidth() - 12;
  Player *player = character_->GetPlayer();
  const char *name = player ? player->GetSettings()->name : "";
  if (name_) {
    if (name_->GetTextWidth() <= 0)
      name_->SetWidth(width);
    Shell *shell = GetProductShell();
    name_->SetTextToFit(*name || !shell ? name : shell->GetString("SID_SHELL_OPENSEAT"));
    name_->Show();
    if (clearOf_)
      KeepNameClearOf(clearOf_);
  }
  if (second_) {
    if (second_->GetTextWidth() <= 0)
      second_->SetWidth(width);
    second_->Show();
  }
  if (marker_) {
    int32_t cel = 0, yOffset = 0, leftOffset = 0, rightMargin = 0;
    int markerView = 0;
    if (room && InGameRoom() && view == 0 && player)
      markerView =
          room->GetSeatMarkerView(GetProductShell()->GetCurrentRoomNum(), player, &cel, &yOffset, &leftOffset, &rightMargin);
    if (markerView == 0) {
      marker_->Hide();
    } else {
      marker_->SetView(markerView);
      marker_->SetCel(cel);
      // The marker goes to the end nearer the middle of the plane. On a plane 640 wide, a plaque
      // at x 20 and 100 wide has its centre at 70, so a marker 16 wide with a right margin of 4
      // lands at 20 + 100 - 20 = 100.
      bool leftHalf = GetX() + GetWidth() / 2 < (GetPlane() ? GetPlane()->GetWidth() / 2 : 320);
      int x = leftHalf ? GetX() + GetWidth() - (marker_->GetWidth() + rightMargin) : GetX() + leftOffset;
      // The marker's bottom edge is at the plaque's top plus yOffset, so its size is read after
      // the view and cel are set.
      marker_->SetPosition(x, GetY() + yOffset - marker_->GetHeight());
      marker_->SetAlpha(highlighted_ ? 64 : 255);
      marker_->Show();
    }
  }
}

void Plaque::Doit() {
  vokProp::Doit();
  if (!InGameRoom() || IsHidden() || !gCurrentShellRoom)
    return;
  Character *talking = gCurrentShellRoom->GetTalkingCharacter();
  bool mine = talking == character_;
  Shell *shell = GetProductShell();
  uint32_t now = Milliseconds();
  // The unsigned difference stays right when the millisecond clock wraps round.
  if (mine && now - lastChange_ >= static_cast<uint32_t>(shell->GetPlaqueBlinkInterval())) {
    highlighted_ = !highlighted_;
    lastChange_ = now;
    Refresh(0);
  } else if (!mine && highlighted_) {
    // When the talking stops the highlight goes off at once, without waiting for the interval.
    highlighted_ = false;
    Refresh(0);
  }
}

void Plaque::OnLeftDown(vokEvent *event) {
  TrackMouseDown(event);
  event->claimed = true;
}

void Plaque::OnLeftUp(vokEvent *event) {
  event->claimed = true;
  TrackMouseUp(event);
  Player *player = character_->GetPlayer();
  // The player is null for an open seat, and the room is called all the same.
  if (gCurrentShellRoom)
    gCurrentShellRoom->PlaqueLeftUp(event, player);
}

// Shortens the name line at the side where the button lies. The button must stay valid until
// another call replaces it; null ends the arrangement. Returns false only when the shortened line
// no longer holds the whole name.
bool Plaque::KeepNameClearOf(const vokFeature *button) {
  clearOf_ = button;
  Room *room = gCurrentShellRoom;
  if (!name_ || !room)
    return true;
  // Starts again from the room's own placement, so that repeated calls do not narrow the line
  // further each time.
  room->PlacePlaqueName(name_, this);
  const int fullWidth = room->GetPlaqueTextWidth(GetWidth());
  int left = name_->GetLeft(), right = left + fullWidth;
  if (CoversNameLine(button)) {
    const int gap = 2;
    // For a line from 100 to 200, a button at 180 that is 20 wide has its centre at 190, beyond
    // 150, so the line ends at 178. A button at 90 makes it start at 112 instead. At least one
    // pixel of width is left.
    if (button->GetLeft() + button->GetWidth() / 2 > (left + right) / 2)
      right = std::max(left + 1, button->GetLeft() - gap);
    else
      left = std::min(right - 1, button->GetLeft() + button->GetWidth() + gap);
  }
  Player *player = character_->GetPlayer();
  const char *name = player ? player->GetSettings()->name : "";
  Shell *shell = GetProductShell();
  const char *shown = *name || !shell ? name : shell->GetString("SID_SHELL_OPENSEAT");
  name_->SetPosition(left, name_->GetTop());
  name_->SetWidth(right - left);
  name_->SetTextToFit(shown);
  return right - left == fullWidth || !shown || std::strcmp(name_->GetText(), shown) == 0;
}

// Tests the full line width from the name's current left edge, not a width narrowed earlier. Edges
// that merely touch do not count: a line ending at 200 is not covered by a button starting at 200.
bool Plaque::CoversNameLine(const vokFeature *button) const {
  if (!button || !name_ || !gCurrentShellRoom)
    return false;
  const int left = name_->GetLeft(), right = left + gCurrentShellRoom->GetPlaqueTextWidth(GetWidth());
  return button->GetTop() < name_->GetTop() + name_->GetHeight() &&
         name_->GetTop() < button->GetTop() + button->GetHeight() && button->GetLeft() < right &&
         left < button->GetLeft() + button->GetWidth();
}
