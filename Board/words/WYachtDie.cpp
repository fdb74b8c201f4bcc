/*
 * Keeps one letter die: its faces, its current look and its clicks. Roll sets face and look but
 * leaves the die hidden and without an area; the caller places it, and ShowFace then draws it. A
 * click goes through the area's MoveDieOut, which decides where the die lands.
 */
#include "words/WYachtDie.h"
#include "voklib/vokevent.h"
#include "words/WYachtArea.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtTimer.h"
#include "words/zadivuvez/WYachtServer.h"

namespace {
// The index is the red look minus 12019; BlackTwin answers looks outside that run of eight with
// 12008.
const int kBlackTwins[8] = {12008, 12004, 12011, 12006, 12002, 12005, 12007, 12003};
} // namespace

WYachtDie::WYachtDie(int16_t number) : number_(number) {
  const char *faces = wytsrv::kDieFaces[number >= 0 && number < 10 ? number : 0];
  for (int i = 0; i < 6; ++i)
    faces_[i] = faces[i];
}

int WYachtDie::BlackTwin(int redLook) {
  return redLook >= kRedLook && redLook < kRedLook + 8 ? kBlackTwins[redLook - kRedLook] : kBlackLook;
}

void WYachtDie::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
  SetPosition(x, y);
}

char WYachtDie::GetLetter() const { return face_ >= 0 && face_ < 6 ? faces_[face_] : 0; }

void WYachtDie::Roll(int16_t face, int look) {
  area_ = nullptr;
  active = 1;
  used_ = 0;
  HideFace();
  face_ = face >= 0 && face < 6 ? face : 0;
  look_ = int16_t(look);
  SetView(look_);
}

void WYachtDie::ShowFace() {
  const char letter = GetLetter();
  if (!letter)
    return;
  SetView(look_);
  SetCel(letter - 'A');
  Show();
}

void WYachtDie::MarkUsed(bool matchLook) {
  if (used_)
    return;
  // Saved so that the same letter shows after the view changes.
  const int cel = GetCel();
  used_ = 1;
  look_ = int16_t(matchLook ? BlackTwin(GetView()) : kBlackLook);
  SetView(look_);
  SetCel(cel);
}

void WYachtDie::HandleEvent(vokEvent *e) {
  WYachtDisplay *d = gWYachtDisplay;
  if (!d || e->claimed || !d->m_timer || !d->m_timer->IsRunning() || !active || !d->CurrentIsHuman())
    return;
  if (e->type == kEventMousePressed && IsShown() && OnMe(e)) {
    e->claimed = true;
    pressed_ = 1;
  } else if (e->type == kEventMouseReleased) {
    if (pressed_ && area_ && IsShown() && OnMe(e)) { // pressed and released on the die
      e->claimed = true;
      d->m_diceTouched = 1;
      area_->MoveDieOut(spot_);
      // MoveDieOut may store a new look without drawing it, so the face is shown again here.
      ShowFace();
    }
    pressed_ = 0;
  }
}
