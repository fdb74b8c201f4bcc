/*
 * Plays out on screen what the rules have already decided: the deal, the end penalties and the
 * steps of a play report, one timed beat at a time. SetReport unpacks a report into a queue; each
 * turn step then enters ChangeState, which waits out sounds, pauses and talk before it passes
 * control to Deal, Penalties or Report. Report fetches a step, and its handler counts count_ down
 * over several beats until EndStep asks for the next one. Each beat must queue its successor,
 * directly or through the slide it starts, or the report stands still. When the queue is empty,
 * FetchStep hands the table back to the display.
 */
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossBonusTile.h"
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossMysteryTile.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossServer.h"
#include "dictionary/WordGamesHost.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "voklib/vokview.h"

#include <cstdlib>

namespace {
// kLongestLine is 1200 ticks, at 60 ticks a second.
const int kBlastView = 30051, kTileBlastView = 30064, kLongestLine = 20 * 60, kRestoredBonusPriority = 10,
          kWonBombPriority = 12;

// A tile sliding from one screen point to another in equal whole-pixel steps, 2 ticks apart,
// over the racks; it arrives on endLayer (-1 leaves it to the step that follows), and the room
// script's step follows.
class DblCrossSlideScript : public vokScript {
public:
  // The step count is at least 1, which keeps the divisions sound. They drop the remainder: from x
  // 100 to 45 in 10 steps dx_ is 5, so the steps end at 50 and the last move sets 45 exactly.
  DblCrossSlideScript(DblCrossTileDisp *tile, int toX, int toY, int steps, int endLayer = -1)
      : tile_(tile), toX_(toX), toY_(toY), steps_(steps > 0 ? steps : 1), endLayer_(endLayer) {
    dx_ = (tile->HomeX() - toX) / steps_;
    dy_ = (tile->HomeY() - toY) / steps_;
  }
  void HandleState() override {
    DblCrossDisplay *display = gDblCrossDisplay;
    // In a pause the same state is queued again with nothing changed, so the slide goes on from
    // where it stopped.
    if (display && display->IsPaused()) {
      QueueState(GetState(), 1);
      return;
    }
    // -1 marks a slide not yet begun; the first pass lifts the tile over the racks and makes the
    // first step as well.
    if (left_ == -1) {
      left_ = steps_;
      tile_->SetLayer(DblCrossTileDisp::kHeldLayer);
    }
    if (left_ > 0) {
      --left_;
      tile_->SetHome(tile_->HomeX() - dx_, tile_->HomeY() - dy_);
      tile_->Refresh();
      QueueState(1, 2);
      return;
    }
    tile_->SetHome(toX_, toY_);
    if (endLayer_ >= 0)
      tile_->SetLayer(endLayer_);
    tile_->Refresh();
    if (DblCrossRoom *room = gDblCrossRoom)
      if (vokScript *script = room->GetScript(); script && script->GetChild() == this) {
        // The next beat is queued only if this slide is still the room script's child, and before
        // the deletion, since the members are gone after it.
        room->QueueTurnStep(0);
        script->SetScript(nullptr); // deletes this script: nothing may follow
      }
  }

private:
  DblCrossTileDisp *tile_;
  int toX_, toY_, steps_, endLayer_, dx_ = 0, dy_ = 0, left_ = -1;
};

DblCrossDisplay *Display() { return gDblCrossDisplay; }
// The helpers give neutral values without a display: 1 leaves waits and points unscaled, and -1 is
// no seat, which Score ignores.
int F() { return Display() ? Display()->Factor() : 1; }
int Mult() { return Display() ? Display()->Multiplier() : 1; }
int Mover() { return Display() ? Display()->CurrentSeat() : -1; }
} // namespace

// Reset drops the child script and the effect views, so none of them outlives the script that runs
// them.
DblCrossRoomScript::~DblCrossRoomScript() { Reset(); }

void DblCrossRoomScript::SetReport(const DblCrossPlayReport &r, bool humanPlay, int situation, int16_t talker) {
  situation_ = situation;
  talker_ = talker;
  steps_.clear();
  int pos = 0;
  DblCrossStep step;
  // ReadStep moves pos along the bytes and its false ends the loop, so all steps are unpacked
  // before the first is shown.
  while (ReadStep(r.steps.data(), r.length, &pos, &step))
    steps_.push_back(step);
  crossLength_ = r.crossLength;
  humanPlay_ = humanPlay;
  busy_ = true;
  // -1 means no step in hand, which makes the first Report beat fetch one.
  stepKind_ = -1;
  if (DblCrossRoom *room = gDblCrossRoom)
    room->QueueTurnStep(1);
}

void DblCrossRoomScript::StartDeal() {
  busy_ = true;
  // A seat of 0 or more is what sends the coming turn steps to Deal; -1 turns them back to the
  // penalties or the report.
  dealSeat_ = 0;
  if (DblCrossRoom *room = gDblCrossRoom)
    room->QueueTurnStep(1);
}

void DblCrossRoomScript::Deal() {
  DblCrossDisplay *display = Display();
  // One call of DealNext a beat until it returns false. A deal that ran inside a report then ends
  // its step so the report goes on; any other ends the busy spell and tells the display.
  if (display->DealNext()) {
    ++dealSeat_;
    NextBeat(F() * 7);
    return;
  }
  dealSeat_ = -1;
  if (dealInReport_) {
    dealInReport_ = false;
    EndStep(F());
    return;
  }
  busy_ = false;
  display->DealDone();
}

void DblCrossRoomScript::SlideBack(DblCrossTileDisp *tile, int toX, int toY) {
  DblCrossDisplay *display = Display();
  if (!tile || !display)
    return;
  // Messages and input stay shut until the tile lands in Slide, or until ForgetTile or Reset lets
  // go of it; otherwise the table could change under a moving tile.
  display->SetAcceptMessages(false);
  const int steps = SlideSteps(F());
  slideTile_ = tile;
  slideToX_ = toX;
  slideToY_ = toY;
  slideDx_ = (tile->HomeX() - toX) / steps;
  slideDy_ = (tile->HomeY() - toY) / steps;
  slideLeft_ = steps;
  lastSlideSteps_ = steps;
  tile->returning = true;
  inputLocked_ = true;
  QueueState(DCR_SLIDE, 0);
}

// To be called when a tile goes away: if it is the one sliding, this does the unlocking that the
// landing would have done, and the Slide already queued finds null and stops. For another tile
// nothing happens.
void DblCrossRoomScript::ForgetTile(const DblCrossTileDisp *tile) {
  if (slideTile_ != tile)
    return;
  slideTile_ = nullptr;
  inputLocked_ = false;
  if (DblCrossDisplay *display = Display())
    display->SetAcceptMessages(true);
}

void DblCrossRoomScript::Slide() {
  DblCrossTileDisp *t = slideTile_;
  if (!t)
    return;
  if (slideLeft_ > 0) {
    t->SetHome(t->HomeX() - slideDx_, t->HomeY() - slideDy_);
    t->Refresh();
    --slideLeft_;
    QueueState(DCR_SLIDE, 2);
    return;
  }
  // Sets the exact target, making up for the remainder lost when the step size was divided.
  t->SetHome(slideToX_, slideToY_);
  t->SetLayer(DblCrossTileDisp::kRackLayer);
  t->Refresh();
  t->dragging = false;
  t->returning = false;
  slideTile_ = nullptr;
  inputLocked_ = false;
  Display()->SetAcceptMessages(true);
}

void DblCrossRoomScript::StartPenalties() {
  busy_ = true;
  // A seat of 0 or more sends later turn steps to Penalties, provided no deal is running, as
  // ChangeState tests the deal first.
  seat_ = 0;
  scan_ = -1;
  rackBeat_ = -1;
  litTile_ = nullptr;
  QueueState(DCR_PENALTIES, 1);
}

void DblCrossRoomScript::Reset() {
  // The child goes first: a slide holds a raw pointer to its tile and would go on moving it while
  // the table is cleared.
  SetScript(nullptr);
  steps_.clear();
  stepKind_ = -1;
  count_ = 0;
  busy_ = false;
  DblCrossTileDisp *bonus = bonusView_, *mystery = mysteryView_;
  DblCrossDisplay::DeleteTile(bonus);
  DblCrossDisplay::DeleteTile(mystery);
  bonusView_ = nullptr;
  mysteryView_ = nullptr;
  mysteryBomb_ = false;
  DeleteEffect(blastView_);
  DeleteEffect(explosionView_);
  ClearBlast();
  litTile_ = nullptr;
  slideTile_ = nullptr; // the table it slid on is being set up anew
  inputLocked_ = false;
  seat_ = -1;
  dealSeat_ = -1;
  dealInReport_ = false;
}

// Hides or shows the running effects without ending them, so their beats can go on where they
// were.
void DblCrossRoomScript::ShowEffects(bool show) {
  if (bonusView_)
    show ? bonusView_->ShowBonus() : bonusView_->HideBonus();
  if (mysteryView_)
    show ? mysteryView_->ShowMystery() : mysteryView_->HideMystery();
  for (vokView *v : {blastView_, explosionView_})
    if (v)
      show ? v->Show() : v->Hide();
  for (vokView *v : blastViews_)
    show ? v->Show() : v->Hide();
}

// Numbers the corners of the 15 by 15 board clockwise from the top left: (0,0) is 0, (14,0) is 1,
// (14,14) is 2 and (0,14) is 3. Any other cell gives -1.
int DblCrossRoomScript::CornerOf(int x, int y) {
  if (x == 0 && y == 0)
    return 0;
  if (x == 14 && y == 0)
    return 1;
  if (x == 14 && y == 14)
    return 2;
  if (x == 0 && y == 14)
    return 3;
  return -1;
}

void DblCrossRoomScript::MarkBlastCell(int px, int py, int seat) {
  int x, y;
  DblCrossDisplay *display = Display();
  if (!display || seat < 0 || !DblCrossBoard::ScreenToCell(px, py, &x, &y))
    return;
  DblCrossTileDisp *t = display->Board().Tile(x, y);
  // Only a letter tile (kind 0) in the seat's colour that is not yet stable is marked; stable
  // tiles, special spaces and other colours stay as they are.
  if (t && t->GetKind() == 0 && !t->IsStable() && t->GetColour() == display->ColourOfSeat(seat))
    t->ShowBlast();
}

void DblCrossRoomScript::MarkColourTiles(int seat) {
  for (int y = 0; y < DBLCROSS_SIZE; ++y)
    for (int x = 0; x < DBLCROSS_SIZE; ++x)
      MarkBlastCell(DblCrossBoard::CellX(x), DblCrossBoard::CellY(y), seat);
}

void DblCrossRoomScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  DblCrossDisplay *display = Display();
  DblCrossRoom *room = gDblCrossRoom;
  // Handled before the null test below, because on the first game there is no display yet and this
  // call creates it.
  if (room && state == DCR_NEW_GAME) { // the display is made here
    room->StartNewGame();
    return;
  }
  if (!display || !room)
    return;
  // The flag is cleared before the state is queued again, so the wait of 60 ticks happens once for
  // each sound.
  if (display->SoundPending()) { // a button's or the clock's sound is heard out first
    display->ClearSoundPending();
    QueueState(state, 60);
    return;
  }
  // Paused, or an opponent still talking: the beat waits a tick (a line whose end is never
  // cued is let go after twenty seconds).
  if (display->IsPaused() || (display->IsTalking() && talkWait_ < kLongestLine)) {
    // Counts the ticks spent on one spoken line: after 1200 of them the test above fails, the
    // talking flag is dropped and the beat runs. A pause with nobody talking sets the count back
    // to 0.
    talkWait_ = display->IsTalking() ? talkWait_ + 1 : 0;
    QueueState(state, 1);
    return;
  }
  if (display->IsTalking())
    display->SetTalking(false);
  talkWait_ = 0;
  switch (state) {
  case DCR_REPORT: // the turn step: the next beat of the deal, the penalties or a report
    // The order decides which runs when more than one is set: a deal comes before the penalties
    // and both before the report, so a deal started inside a report is finished first.
    if (dealSeat_ >= 0)
      Deal();
    else if (seat_ >= 0)
      Penalties();
    else
      Report();
    break;
  case DCR_PENALTIES:
    Penalties();
    break;
  case DCR_RESTART:
    display->Reset();
    break;
  case DCR_IDLE:
    break;
  case DCR_SLIDE:
    Slide();
    break;
  default:
    ReportAssert("false", "dblroom", __LINE__);
    break;
  }
}

void DblCrossRoomScript::NextBeat(int ticks) {
  if (DblCrossRoom *room = gDblCrossRoom)
    room->QueueTurnStep(ticks);
}

// Ends the current step: with no step in hand, the next Report beat fetches another.
void DblCrossRoomScript::EndStep(int ticks) {
  stepKind_ = -1;
  NextBeat(ticks);
}

void DblCrossRoomScript::Score(int seat, int points) {
  DblCrossDisplay *display = Display();
  if (!display || seat < 0 || seat > 3 || points == 0)
    return;
  DblCrossScore &score = display->Player(seat).Score();
  score.AddPoints(points);
  score.Show();
}

vokView *DblCrossRoomScript::NewEffect(int view, int x, int y, int priority) {
  vokView *v = OwnedFeature(new vokView);
  v->Init(view, x, y, priority, -1);
  v->Show();
  return v;
}

// Takes the pointer by reference, so the caller's own copy becomes null and a second call does
// nothing.
void DblCrossRoomScript::DeleteEffect(vokView *&view) {
  if (!view)
    return;
  view->Hide();
  delete view;
  view = nullptr;
}

// Both lists are emptied together, because an entry in one belongs to the view at the same index
// in the other.
void DblCrossRoomScript::ClearBlast() {
  for (vokView *&v : blastViews_)
    DeleteEffect(v);
  blastViews_.clear();
  blastAlongX_.clear();
}

void DblCrossRoomScript::AddBlast(int x, int y, int seat, bool alongX, int priority) {
  vokView *v = NewEffect(kBlastView, x, y, priority);
  v->SetCel(RandomNumber(5));
  blastViews_.push_back(v);
  blastAlongX_.push_back(alongX);
  if (int(blastViews_.size()) > maxBlastViews_)
    maxBlastViews_ = int(blastViews_.size());
  // x and y are the view's corner; 12 pixels further in gives the point whose cell is marked. A
  // negative seat marks nothing.
  MarkBlastCell(x + 12, y + 12, seat);
}

void DblCrossRoomScript::Report() {
  if (!busy_)
    return;
  if (stepKind_ == -1) {
    FetchStep();
    // FetchStep leaves -2 when the queue is empty. No beat is queued then, and the report ends
    // here.
    if (stepKind_ < 0)
      return;
  }
  switch (stepKind_) {
  case DCS_PLACE:
    Place();
    break;
  case DCS_WORD:
    Word();
    break;
  case DCS_STABILIZE: {
    DblCrossDisplay *display = Display();
    if (DblCrossTileDisp *t = display->Board().Tile(step_.x, step_.y)) {
      t->SetStable(true);
      t->Refresh();
      for (int seat = 0; seat < display->NumPlayers(); ++seat)
        if (display->ColourOfSeat(seat) == t->GetColour())
          Score(seat, (crossLength_ ? crossLength_ : int8_t(step_.value8)) * Mult());
    }
    display->PlaySound(1007);
    EndStep(F() * 10);
    break;
  }
  case DCS_REMOVE:
    Remove();
    break;
  case DCS_BONUS:
    Bonus();
    break;
  case DCS_COLOR_BOMB:
    ColourBomb();
    break;
  case DCS_BOMB_GAINED:
    BombGained();
    break;
  case DCS_BOMB_PLAYED:
    BombPlayed();
    break;
  case DCS_MYSTERY:
    Mystery();
    break;
  default:
    // An unknown kind is passed over as a step of its own, so the rest of the report still plays.
    EndStep(F());
    break;
  }
}

void DblCrossRoomScript::FetchStep() {
  DblCrossDisplay *display = Display();
  if (steps_.empty()) {
    // The busy flag is down before FinishReport is called, so the display finds the script free if
    // it starts something new from there.
    stepKind_ = -2;
    placing_ = false;
    busy_ = false;
    display->FinishReport();
    // The closing remark is left out when 600 ticks or fewer remain, ten seconds, as its talk
    // would hold up the table while time is short.
    if (!display->Timer() || display->Timer()->GetTicks() > 600)
      display->SayLine(situation_, talker_);
    situation_ = -1;
    talker_ = -2;
    return;
  }
  step_ = steps_.front();
  steps_.pop_front();
  stepKind_ = step_.kind;
  placing_ = stepKind_ == DCS_PLACE;
  // Opening beat counts by step kind. The handlers test for these very numbers (Remove opens on 5,
  // Bonus on 10), so a change here needs the same change there. A kind outside the table gets 1.
  static const int kBeats[9] = {2, 2, 1, 5, 10, 15, 1, 3, 10};
  count_ = stepKind_ >= 0 && stepKind_ <= 8 ? kBeats[stepKind_] : 1;
  // A placed tile's comment is left to Place, which clears the old lines first; added here it
  // would be wiped out again.
  if (stepKind_ != DCS_PLACE && display->Comments())
    display->Comments()->AddComment(stepKind_, step_.text);
  armReach_ = -1;
}

// A human's tile already lies on the board, so only the comment and the placing note remain. For
// other players the first beat slides the tile in from the rack and the second takes it out of its
// slot and puts it on the board. A value8 of 27 is a bomb, which comes from the bomb rack and is
// deleted instead of placed.
void DblCrossRoomScript::Place() {
  DblCrossDisplay *display = Display();
  const int seat = step_.player >= 0 && step_.player < 4 ? step_.player : Mover();
  const bool bomb = step_.value8 == 27;
  if (!humanPlay_ && seat >= 0) {
    DblCrossPlayer &player = display->Player(seat);
    // The report counts the tile among the rack's tiles, not its slot: a rack with a gap
    // before it holds it further along.
    const int slot = bomb ? player.BombRack().SlotOfTile(step_.value16) : player.Rack().SlotOfTile(step_.value16);
    if (count_ == 2) { // the tile slides in from the rack
      DblCrossTileDisp *t = bomb ? player.BombRack().Tile(slot) : player.Rack().Tile(slot);
      // Set before the slide starts, so the beat that follows its arrival goes on to the placing
      // below. The tile stays in its rack slot until then, which is why the slot worked out again
      // on that beat is the same.
      count_ = 1;
      if (!t || !DblCrossState::OnBoard(step_.x, step_.y)) {
        if (!t)
          ReportAssert("m_tile", "dblroom", __LINE__);
        NextBeat(1);
        return;
      }
      lastSlideSteps_ = SlideSteps(F());
      gDblCrossRoom->RunChildScript(
          new DblCrossSlideScript(t, DblCrossBoard::CellX(step_.x), DblCrossBoard::CellY(step_.y), lastSlideSteps_));
      // No beat is queued here: the slide queues it on arrival.
      return;
    }
    display->PlaySound(1006);
    if (bomb) {
      DblCrossTileDisp *t = player.BombRack().Take(slot);
      DblCrossDisplay::DeleteTile(t);
    } else if (DblCrossTileDisp *t = player.Rack().Take(slot)) {
      display->Board().Place(t, step_.x, step_.y);
    }
  }
  if (display->Comments()) {
    display->Comments()->Clear();
    display->Comments()->AddComment(DCS_PLACE, step_.text);
  }
  if (!bomb)
    display->NoteTilePlaced();
  EndStep(F());
}

// A bomb won on the board slides to the mover's bomb rack; with both slots full (or directional
// bombs out of play) it vanishes. The next step follows when it arrives.
bool DblCrossRoomScript::SlideBombToRack(int kind) {
  DblCrossDisplay *display = Display();
  const int seat = Mover();
  if (seat < 0 || seat > 3 || !DblCrossDisplay::MainSettings().directionalBombs)
    return false;
  DblCrossBombRack &rack = display->Player(seat).BombRack();
  int slot = 0;
  // Looks for the first free slot; reaching kSlots means that the rack is full.
  while (slot < DblCrossBombRack::kSlots && rack.Tile(slot))
    ++slot;
  if (slot == DblCrossBombRack::kSlots)
    return false;
  DblCrossTileDisp *t = DblCrossDisplay::NewTile(27, kind);
  t->SetLayer(kWonBombPriority);
  t->SetKind(kind);
  t->SetOwner(int16_t(seat));
  t->SetColour(display->ColourOfSeat(seat));
  t->SetRackSlot(slot);
  t->SetHome(DblCrossBoard::CellX(step_.x), DblCrossBoard::CellY(step_.y));
  t->Refresh();
  // The rack has the tile from the start of the slide, so the slot counts as taken while the bomb
  // is still on its way.
  rack.Put(slot, t);
  // With -1 the beat after the slide passes over the scoring in BombGained, which would otherwise
  // be done twice.
  count_ = -1; // the step ends when the slide does
  lastSlideSteps_ = SlideSteps(F());
  gDblCrossRoom->RunChildScript(new DblCrossSlideScript(t, DblCrossBombRack::SlotX(seat, display->NumPlayers()),
                                                        DblCrossBombRack::SlotY(seat, display->NumPlayers(), slot),
                                                        lastSlideSteps_, DblCrossTileDisp::kRackLayer));
  return true;
}

void DblCrossRoomScript::BombGained() {
  if (count_ > 0) {
    // A value16 of 2 is worth 4 points, any other 2; with a multiplier of 3 that makes 12 or 6.
    // The face runs from 30047 to 30049, and a value out of range takes the last.
    Score(Mover(), (step_.value16 == 2 ? 4 : 2) * Mult());
    if (SlideBombToRack(30047 + (step_.value16 >= 0 && step_.value16 <= 2 ? step_.value16 : 2)))
      return;
  }
  EndStep(F());
}

void DblCrossRoomScript::Word() {
  DblCrossDisplay *display = Display();
  // Equal x at both ends means the word runs down; otherwise it runs across.
  const bool down = step_.x == step_.x2;
  if (count_ == 0) {
    EndStep(F());
    return;
  }
  std::string word;
  for (int i = 0; i < DBLCROSS_SIZE; ++i) {
    const int x = down ? step_.x : step_.x + i, y = down ? step_.y + i : step_.y;
    if (!DblCrossState::OnBoard(x, y) || (down ? y > step_.y2 : x > step_.x2))
      break;
    DblCrossTileDisp *t = display->Board().Tile(x, y);
    if (!t) {
      ReportAssert("tile", "dblroom", __LINE__);
      continue;
    }
    // The first pass lights the word in the mover's colour, and the second draws the tiles in
    // their own look again and scores.
    if (count_ == 2)
      t->ShowInColour(display->ColourOfSeat(Mover()));
    else
      t->Refresh();
    if (t->GetKind() == 0)
      word += t->GetLetter();
  }
  if (count_ == 2) {
    display->PlaySound(1008);
    if (WordGamesHost *host = WordGamesHost::Get())
      if (!word.empty())
        host->AddRecentWord(word.c_str());
  } else {
    // One point a letter before the multiplier: five letters with a multiplier of 2 give 10. Only
    // tiles of kind 0 add to the word, so others in the line score nothing.
    Score(Mover(), int(word.size()) * Mult());
  }
  --count_;
  NextBeat(F() * 5 + 20);
}

// Six beats, from 5 down to 0: the blast appears, the tile goes half transparent with a sound,
// three beats run the blast's remaining cels over the hidden tile, and the last one scores and
// restores the cell.
void DblCrossRoomScript::Remove() {
  DblCrossDisplay *display = Display();
  DblCrossTileDisp *t = display->Board().Tile(step_.x, step_.y);
  const int px = DblCrossBoard::CellX(step_.x), py = DblCrossBoard::CellY(step_.y);
  if (count_ == 5) {
    blastView_ = NewEffect(kTileBlastView, px - 12, py - 19, 7);
  } else if (count_ == 4) {
    if (blastView_)
      blastView_->SetCel(1);
    if (t)
      t->SetTileAlpha(128);
    display->PlaySound(1009);
  } else if (count_ > 0) {
    if (t)
      t->HideAll();
    if (blastView_)
      blastView_->SetCel(5 - count_); // cels 2, 3, 4
  } else {
    if (t) {
      // The loss of 4 points, times the multiplier, falls on the seat with the tile's colour. It
      // must come before RestoreSpace, which clears that colour or deletes the tile.
      for (int seat = 0; seat < display->NumPlayers(); ++seat)
        if (display->ColourOfSeat(seat) == t->GetColour())
          Score(seat, -4 * Mult());
    }
    DeleteEffect(blastView_);
    RestoreSpace(t);
    EndStep(F());
    return;
  }
  --count_;
  NextBeat(F() * 3 + 6);
}

// The removed tile's cell shows what lay under it: a bomb, mystery or block space becomes the
// tile's own face, a bonus space a new bonus view, a plain cell nothing.
void DblCrossRoomScript::RestoreSpace(DblCrossTileDisp *t) {
  DblCrossBoard &board = Display()->Board();
  const int restored = step_.value8;
  if (t && (restored == DBL_BOMB_SPACE || restored == DBL_MYSTERY_SPACE || restored == DBL_BLOCK_SPACE)) {
    // The bomb faces start at 30043 and value16 picks among them, so 2 gives 30045.
    t->SetKind(restored == DBL_BOMB_SPACE ? 30043 + step_.value16 : restored == DBL_MYSTERY_SPACE ? 30038 : 30039);
    t->SetStable(false);
    // Colour 0 and owner -1 belong to no seat, so the restored space is not taken for a player's
    // tile by later scoring or blasts.
    t->SetColour(0);
    t->SetOwner(-1);
    t->SetTileAlpha(255);
    t->HideBlast();
    t->Refresh();
    return;
  }
  // Taken off the board before it is deleted, so the board keeps no pointer to it and the cell is
  // free for a bonus.
  DblCrossTileDisp *gone = board.Take(step_.x, step_.y);
  DblCrossDisplay::DeleteTile(gone);
  if (restored != DBL_BONUS_SPACE)
    return;
  auto *bonus = new DblCrossBonusTile;
  ReleaseFromRoomChange(bonus);
  bonus->Init(DblCrossTileDisp::kSpecialBody, 0, 0, kRestoredBonusPriority, -1);
  bonus->SetLetter(char(DBL_BONUS_SPACE + 0x40));
  bonus->SetValue(Display()->BonusValue());
  board.Place(bonus, step_.x, step_.y);
}

// Eleven beats: the first makes the view with its value invisible, nine fade the value in, and the
// last removes the view and scores. The alpha goes 50, 100, 150, 200 and then 255, as anything
// over 200 is rounded up, so the value stands in full for the remaining beats.
void DblCrossRoomScript::Bonus() {
  DblCrossDisplay *display = Display();
  if (count_ == 10) {
    bonusView_ = new DblCrossBonusTile;
    ReleaseFromRoomChange(bonusView_);
    bonusView_->Init(DblCrossTileDisp::kSpecialBody, 0, 0, 0, -1); // under the tile; its value over it
    bonusView_->SetHome(DblCrossBoard::CellX(step_.x), DblCrossBoard::CellY(step_.y));
    bonusView_->ShowValue(-1);
    bonusView_->SetValueAlpha(0);
    bonusView_->ShowBonus();
    display->PlaySound(1014);
  } else if (count_ > 0) {
    const int a = bonusView_ ? bonusView_->GetValueAlpha() + 50 : 255;
    if (bonusView_)
      bonusView_->SetValueAlpha(a > 200 ? 255 : a);
  } else {
    DblCrossTileDisp *view = bonusView_;
    bonusView_ = nullptr;
    DblCrossDisplay::DeleteTile(view);
    // Scored before NextBonusValue moves the value on, or the mover would get the points of the
    // following bonus.
    Score(Mover(), display->BonusValue() * Mult());
    display->NextBonusValue();
    EndStep(F());
    return;
  }
  --count_;
  NextBeat(F() * 2);
}
