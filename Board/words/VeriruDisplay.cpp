/*
 * Draws the room's state with a fixed pool of tile objects, three buttons, a clock and up to four
 * seat panels, and turns button presses into calls on the room. Refresh is the central path: it
 * reassigns the pool, sets what may be pressed, updates the panels and then handles the clock.
 * Init must come first, since it creates the tiles, the buttons and the timer. The selection, the
 * two warning flags and the animation flag are the state kept here between refreshes, and the room
 * and its scripts change them through the methods below.
 */
#include "words/VeriruDisplay.h"
#include "words/VeriruPlayerDisplay.h"
#include "words/VeriruRoom.h"
#include "words/VeriruTileDisplay.h"
#include "words/VeriruTimerDisplay.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"
#include "voklib/vokplane.h"

VeriruDisplay *gVeriruDisplay = nullptr;

namespace {
constexpr int N = VERIRU_BOARD_DIMENSION;
const int kSubmitItem = 3309002, kPassItem = 3309003, kPauseItem = 3309004, kResumeItem = 3309005;
const int kSubmitButton = 1, kPassButton = 2, kGameButton = 3;

VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }
bool Running(VeriruRoom::Flow flow) { return flow != VeriruRoom::Flow::kNoGame && flow != VeriruRoom::Flow::kOver; }
} // namespace

VeriruDisplay::VeriruDisplay(VeriruRoom &room) : room_(room) { gVeriruDisplay = this; }

VeriruDisplay::~VeriruDisplay() {
  for (auto &panel : players_)
    panel.reset();
  for (VeriruTileDisplay *&t : tiles_) {
    delete t;
    t = nullptr;
  }
  // A display created later may have registered itself already, and its pointer must survive.
  if (gVeriruDisplay == this)
    gVeriruDisplay = nullptr;
}

void VeriruDisplay::Init(vokPlane *plane) {
  for (VeriruTileDisplay *&t : tiles_) {
    t = new VeriruTileDisplay;
    ReleaseFromRoomChange(t);
    t->Init(VeriruTileDisplay::kView, 0, 0, VeriruTileDisplay::kRestPriority, -1);
    t->Hide();
  }
  // Without a plane the three button pointers stay null, which is why each use of them checks
  // first.
  if (plane) {
    const int views[3] = {3309001, 3309002, 3309012};
    for (int i = 0; i < 3; ++i)
      buttons_[i] = plane->AddButton(nullptr, i + 1, views[i], 0, 0, 1, "", 31, 31, 31, 31, 0);
  }
  timer_ = std::make_unique<VeriruTimerDisplay>();
  timer_->Attach(plane);
}

void VeriruDisplay::Refresh() {
  ShowTiles();
  UpdateButtons();
  UpdatePlayers();
  // The clock is hidden when no game runs and redrawn during a turn. In the other flows, such as
  // filling or placing, neither branch applies and it keeps what it last showed.
  const VeriruRoom::Flow flow = room_.GetFlow();
  if (timer_ && !Running(flow))
    timer_->Hide();
  else if (flow == VeriruRoom::Flow::kTurn)
    ShowClock();
}

void VeriruDisplay::ShowTiles() {
  VeriruState &state = room_.State();
  // Tiles are not tied to squares. k deals out pool entries in scan order, occupied squares by
  // column and then filled rack slots, so a letter laid on an early square shifts the entries of
  // those after it. A tile that is dragged or in motion still uses up its entry, which keeps the
  // numbering of the others, but stays where it is.
  int k = 0;
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      VeriruSquare s = Sq(x, y);
      if (state.IsEmpty(s) || k >= kTiles)
        continue;
      VeriruTileDisplay *t = tiles_[k++];
      if (!t || t->dragging || t->GetMotion())
        continue;
      t->SetPriority(VeriruTileDisplay::kRestPriority);
      t->SetPosition(VeriruRoom::SquareX(x), VeriruRoom::SquareY(y));
      t->SetTile(s, state.GetOwner(s), state.GetLetter(s), state.IsNew(s), t == selected_);
    }
  for (int slot = 0; slot < VERIRU_NUM_RACK_LETTERS; ++slot) {
    if (!state.rack[slot] || k >= kTiles)
      continue;
    VeriruTileDisplay *t = tiles_[k++];
    if (!t || t->dragging || t->GetMotion())
      continue;
    t->SetPriority(VeriruTileDisplay::kRestPriority);
    t->SetPosition(VeriruRoom::SlotX(slot), VeriruRoom::kRackY);
    t->SetTile(Sq(-1, slot), -1, state.rack[slot], true, t == selected_);
  }
  // Entries left over are hidden. A selection on one of them is dropped, as it no longer stands
  // for a letter.
  for (; k < kTiles; ++k)
    if (tiles_[k] && !tiles_[k]->dragging) {
      tiles_[k]->Hide();
      if (tiles_[k] == selected_)
        selected_ = nullptr;
    }
  for (VeriruTileDisplay *t : tiles_)
    if (t) {
      t->SetPaused(state.IsPaused()); // a sliding tile waits too
      if (state.IsPaused())
        t->Hide();
    }
}

void VeriruDisplay::UpdateButtons() {
  VeriruState &state = room_.State();
  // Once the clock reaches 0 both moves are disabled, even though the turn may not have ended yet.
  // Submit also needs at least one new tile on the board.
  const bool human = room_.HumanToMove() && !state.IsPaused() && !inAnimation_ && state.turnTicksLeft > 0;
  const bool submit = human && state.CountNewTiles() > 0;
  if (buttons_[0]) {
    buttons_[0]->SetEnabled(submit);
    buttons_[0]->Show();
  }
  if (buttons_[1]) {
    buttons_[1]->SetEnabled(human);
    buttons_[1]->Show();
  }
  room_.EnableMenuItem(kSubmitItem, submit);
  room_.EnableMenuItem(kPassItem, human);
  if (vokButton *b = buttons_[2]) {
    const VeriruRoom::Flow flow = room_.GetFlow();
    if (!Running(flow))
      b->SetCels(0, 1, 2, 3);
    else if (!state.IsPaused()) {
      b->SetCels(4, 5, 6, 7);
      room_.UpdateMenuItem(kPauseItem, kResumeItem);
    } else
      b->SetCels(8, 9, 10, 11);
    if (flow != VeriruRoom::Flow::kOver || !room_.GetScript())
      b->SetEnabled(true); // the end's script holds it while the showdown comes
    b->Show();
  }
}

void VeriruDisplay::UpdatePlayers() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  const VeriruState &state = room_.State();
  const bool inGame = Running(room_.GetFlow());
  for (int seat = 0; seat < 4; ++seat) {
    if (shell->IsPlayerEmpty(seat) || !shell->GetCharacter(seat)) {
      if (players_[seat])
        players_[seat]->Hide();
      players_[seat].reset();
      continue;
    }
    if (!players_[seat])
      players_[seat] = std::make_unique<VeriruPlayerDisplay>(seat);
    players_[seat]->Init(); // the shell may have placed the character anew
    const VeriruSeat &s = state.seats[seat];
    // The flow is checked along with the seat because currentSeat may still name a seat after the
    // game is over, when no frame should show.
    players_[seat]->Update(inGame && seat == state.currentSeat, s.score, s.bonusCount);
  }
}

void VeriruDisplay::ResetForNewGame() {
  inAnimation_ = false;
  selected_ = nullptr;
  for (VeriruTileDisplay *t : tiles_)
    if (t) {
      // Taking the motion away also makes ShowTiles place the tile again, since it skips tiles in
      // motion.
      t->SetMotion(nullptr);
      t->dragging = t->pressed = false;
    }
}

void VeriruDisplay::StopAll() {
  ResetForNewGame();
  for (VeriruTileDisplay *t : tiles_)
    if (t)
      t->Hide();
}

// The ids are the ones Init gave the buttons, 1 to 3. EndTurn takes 1 for a submitted play and 2
// for a pass, as the menu commands do.
void VeriruDisplay::ButtonPressed(int id) {
  switch (id) {
  case kSubmitButton:
    if (room_.HumanToMove())
      room_.EndTurn(1);
    break;
  case kPassButton:
    if (room_.HumanToMove())
      room_.EndTurn(2);
    break;
  case kGameButton:
    if (!Running(room_.GetFlow()))
      room_.StartGame();
    else
      TogglePause();
    break;
  default:
    ReportAssert("false", "Board/veriruDisplay", __LINE__);
    break;
  }
}

// Paused, every tile is hidden and the clock stands; the refresh lays them all again after.
void VeriruDisplay::TogglePause() {
  VeriruState &state = room_.State();
  state.TogglePaused();
  room_.UpdateMenuItem(state.IsPaused() ? kResumeItem : kPauseItem, state.IsPaused() ? kPauseItem : kResumeItem);
  Refresh();
}

void VeriruDisplay::ShowClock() {
  if (!timer_)
    return;
  // Ticks are rounded up to seconds, 60 to one: 601 ticks show 11, 600 show 10, 1 shows 1. So 0
  // appears when no tick is left, and the time-up sound cannot come early.
  const int seconds = (room_.State().turnTicksLeft + 59) / 60;
  timer_->ShowTime(seconds, Running(room_.GetFlow()));
  if (seconds <= 10 && !lowTimeWarned_) {
    lowTimeWarned_ = true;
    room_.PlaySound(1001);
  }
  if (seconds <= 0 && !timeUpWarned_) {
    timeUpWarned_ = true;
    room_.PlaySound(1002);
  }
}

void VeriruDisplay::PulseTurnMarkers() {
  const VeriruState &state = room_.State();
  const bool running = room_.GetFlow() == VeriruRoom::Flow::kTurn && !state.IsPaused();
  // With 1799 ticks left the phase is 59 and the frame is at full alpha; with 1769 left it is 29
  // and the frame drops to 80. Paused, or outside a turn, it stays at 255.
  const int phase = state.turnTicksLeft % 60;
  const uint8_t alpha = !running || (phase >= 30 && phase <= 59) ? 255 : 80;
  for (auto &panel : players_)
    if (panel)
      panel->SetTurnAlpha(alpha);
}

void VeriruDisplay::StartTurn() {
  selected_ = nullptr;
  lowTimeWarned_ = timeUpWarned_ = false;
}

// The selection is a pool entry, not a letter, and its mark is drawn by the refresh. Because
// ShowTiles may give the entry another letter, the room drops the selection before it moves tiles
// or ends a turn.
void VeriruDisplay::SelectTile(VeriruTileDisplay *tile) {
  selected_ = tile;
  room_.Refresh();
}

// Finds the tile that a computer's letter slides with. Hidden tiles do not count, so while paused
// the result is null.
VeriruTileDisplay *VeriruDisplay::TileShowing(VeriruSquare square, char letter) const {
  for (VeriruTileDisplay *t : tiles_)
    if (t && t->IsShown() && t->square == square && t->letter == letter)
      return t;
  return nullptr;
}

// The room's menu commands ask these two, so the menu obeys the same conditions as the buttons.
bool VeriruDisplay::IsSubmitEnabled() const { return buttons_[0] && buttons_[0]->IsEnabled(); }
bool VeriruDisplay::IsPassEnabled() const { return buttons_[1] && buttons_[1]->IsEnabled(); }

void VeriruDisplay::EnableGameButton(bool on) {
  if (buttons_[2])
    buttons_[2]->SetEnabled(on);
}
