/*
 * Draws the turn clock and the message line, and drives the running turn. Doit is the per-tick
 * step: it ages the message, pulses the turn markers, and takes one tick off the count in the
 * room's state, ending the turn at zero. HandleInput turns keys, and clicks made while a tile is
 * selected, into the same room and tile calls. The texts exist only after Attach, so the other
 * methods check for them.
 */
#include "words/VeriruTimerDisplay.h"
#include "words/VeriruDisplay.h"
#include "words/VeriruRoom.h"
#include "words/VeriruTileDisplay.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"
#include "win32/time.h"

#include <cstdio>

namespace {
const int kDigitX[4] = {303, 312, 321, 330}, kDigitY = 8, kDigitWidth = 9, kDigitHeight = 16, kDigitFont = 31;
const int kMessageX = 163, kMessageY = 359, kMessageWidth = 312, kMessageHeight = 13, kMessageFont = 4;
const uint32_t kSeatColours[4] = {0xFF2828, 0xF6EE09, 0x14A2F5, 0x5ABF19};
} // namespace

VeriruTimerDisplay::~VeriruTimerDisplay() = default; // the plane owns the texts

void VeriruTimerDisplay::Attach(vokPlane *plane) {
  if (!plane)
    return;
  for (int i = 0; i < 4; ++i) {
    digits_[i] = plane->AddText(nullptr, -1, "", kDigitFont, kDigitWidth, kDigitHeight, kDigitX[i], kDigitY, 1,
                                kAlignCenter | kAlignMiddle, -1);
    digits_[i]->Hide();
  }
  messageText_ = plane->AddText(nullptr, -1, "", kMessageFont, kMessageWidth, kMessageHeight, kMessageX, kMessageY,
                                100, kAlignCenter | kAlignMiddle, -1);
  messageText_->SetBackgroundColor(255, 255, 255);
  messageText_->Hide();
  messageTime_ = 0;
}

// Splits the time into four texts: 75 seconds become "1", ":", "1" and "5". A negative time shows
// as zero.
void VeriruTimerDisplay::ShowTime(int seconds, bool inGame) {
  if (seconds < 0)
    seconds = 0;
  char text[4][16];
  std::snprintf(text[0], sizeof text[0], "%d", seconds / 60);
  std::snprintf(text[1], sizeof text[1], ":");
  std::snprintf(text[2], sizeof text[2], "%d", seconds % 60 / 10);
  std::snprintf(text[3], sizeof text[3], "%d", seconds % 60 % 10);
  for (int i = 0; i < 4; ++i)
    if (digits_[i]) {
      digits_[i]->SetText(text[i]);
      digits_[i]->Show();
    }
  // The last seconds blink: half a second off, half on; the colon stays.
  if (seconds < kBlinkBelow && inGame) {
    // The texts have just been shown, so a blink only hides them again. The phase counts calls,
    // not time: calls 1 to 29 hide the digits, and from 30 on they stay until the count passes 60
    // and starts over. Index 1, the colon, is left out.
    if (++blink_ < 30)
      for (int i : {0, 2, 3})
        if (digits_[i])
          digits_[i]->Hide();
    if (blink_ > 60)
      blink_ = 0;
  }
}

void VeriruTimerDisplay::ShowMessage(const std::string &text, int seat) {
  // Recorded before the check, so GetMessage answers even with no text attached.
  message_ = text;
  if (!messageText_)
    return;
  const uint32_t c = seat >= 0 && seat < 4 ? kSeatColours[seat] : 0xFFFFFF;
  // The colour is split into red, green and blue bytes: seat 2, 0x14A2F5, gives 20, 162 and 245.
  messageText_->SetBackgroundColor(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
  messageText_->SetText(text.c_str());
  messageText_->Show();
  messageTime_ = GetTickCount();
  if (!messageTime_)
    messageTime_ = 1; // 0 means no message
}

void VeriruTimerDisplay::Tick(uint32_t now) {
  if (!messageText_)
    return;
  // A message set at 10000 stands through 15999 and goes at 16000. The unsigned difference stays
  // right when the tick count wraps past zero.
  if (messageTime_ == 0 || now - messageTime_ > kMessageMilliseconds + 999) {
    messageText_->Hide();
    messageTime_ = 0;
  } else {
    messageText_->Show();
  }
}

bool VeriruTimerDisplay::Doit() {
  Tick(GetTickCount());
  VeriruRoom *room = gVeriruRoom;
  VeriruDisplay *display = gVeriruDisplay;
  if (!room || !display)
    return false;
  // The message and the markers are served before the pause test, so they go on while the clock
  // stands still.
  display->PulseTurnMarkers();
  VeriruState &state = room->State();
  // The clock runs from the turn's start to its end, the computer's placing included.
  const VeriruRoom::Flow flow = room->GetFlow();
  if (state.IsPaused() || (flow != VeriruRoom::Flow::kTurn && flow != VeriruRoom::Flow::kPlacing))
    return false;
  // The state is a reference, so this lowers the room's own count. A count of 1 drops to 0 and
  // ends the turn in the same tick.
  if (state.turnTicksLeft > 0)
    --state.turnTicksLeft;
  display->ShowClock();
  if (state.turnTicksLeft <= 0) {
    room->EndTurn(1);
    return false;
  }
  return flow == VeriruRoom::Flow::kTurn;
}

bool VeriruTimerDisplay::HandleInput(vokEvent *event) {
  VeriruRoom *room = gVeriruRoom;
  VeriruDisplay *display = gVeriruDisplay;
  if (!event || event->claimed || !room || !display || !room->AcceptsTileInput())
    return false;
  VeriruTileDisplay *selected = display->SelectedTile();
  // A tile still being dragged is left out, because its own OnLeftUp handles that release. A click
  // on the selected tile's own square is not taken here either.
  if (event->type == kEventMouseReleased && selected && !selected->dragging) {
    VeriruSquare target;
    if (room->TargetAt(event->x, event->y, target) && !(target == selected->square)) {
      event->claimed = true;
      selected->DropAt(event->x, event->y);
      return true;
    }
  }
  if (event->type != kEventKeyDown && event->type != kEventKeyTyped)
    return false;
  // Keys 13, 32 and 27 are Enter, Space and Esc. The first two work only while the matching action
  // is enabled on the display.
  if (event->key == 13 && display->IsSubmitEnabled()) {
    event->claimed = true;
    room->EndTurn(1);
    return true;
  }
  if (event->key == 32 && display->IsPassEnabled()) {
    event->claimed = true;
    room->EndTurn(2);
    return true;
  }
  if (event->key == 27 && selected) {
    event->claimed = true;
    display->SelectTile(nullptr);
    return true;
  }
  return false;
}

void VeriruTimerDisplay::Hide() {
  for (vokText *digit : digits_)
    if (digit)
      digit->Hide();
  if (messageText_)
    messageText_->Hide();
}

bool VeriruTimerDisplay::IsMessageShown() const { return messageText_ && messageText_->IsShown(); }

// While the digits blink off, nine seconds read "_:__"; while on, "0:09".
std::string VeriruTimerDisplay::ShownTime() const {
  std::string shown;
  for (const vokText *digit : digits_)
    shown += digit && digit->IsShown() ? digit->GetText() : "_";
  return shown;
}
