/*
 * Shows the classic game from the shared state and carries out the removal of a pair. RemovePair
 * changes the state at once, sets phase 3 and starts the effects with busy_ set; the game then
 * calls EndPairRemoval in that phase to hide the two actors and clear busy_. While busy_ is set,
 * the game refuses selections, hints and undo. StopAnimations is the other way out, for a new deal
 * or a loaded game.
 */
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongPlayerDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MahjongRules.h"
#include "platform/sysfuncs.h"
#include "voklib/vokscript.h"

namespace {
const int kUndo = 3005004;
MJMahjongState *State() { return gMahjong.classicState; }
} // namespace

MJMahjongDisplay::~MJMahjongDisplay() {
  for (MJMahjongPlayerDisplay *&p : panels_) {
    delete p;
    p = nullptr;
  }
}

void MJMahjongDisplay::Init() {
  MahjongDisplay::Init();
  busy_ = false;
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  for (int seat = 0; seat < 2; ++seat) {
    // Both panels are made even for one player; Refresh decides which are shown.
    panels_[seat] = new MJMahjongPlayerDisplay;
    panels_[seat]->Init(seat);
  }
}

void MJMahjongDisplay::Refresh() {
  MJMahjongState *s = State();
  MahjongRoom *room = gMahjong.room;
  HideMarker(0);
  HideMarker(1);
  RefreshTiles();
  if (room)
    room->SetBackground();
  for (int seat = 0; seat < 2; ++seat) {
    if (!panels_[seat])
      continue;
    const bool shows = room && s && (room->ShowsCharacters() || s->UseTimer()) && seat < s->GetNumPlayers();
    if (shows)
      panels_[seat]->Show();
    else
      panels_[seat]->Hide();
  }
  hovered_ = -1;
  // Undo needs an untimed game and pairs above the floor: with a floor of 3, it is off at 3 pairs
  // and on at 4.
  if (room && s)
    room->EnableMenuItem(kUndo, !s->UseTimer() && s->GetPairsRemoved() > s->GetUndoFloor());
}

// Completes a single selection, moves on from a selected pair, or starts at the first pair when
// nothing is selected. False means the search ran out with no selection left, so the next call
// starts from the beginning.
bool MJMahjongDisplay::ShowNextMatch() {
  MJMahjongState *s = State();
  if (!s)
    return false;
  const int s0 = s->GetSelection(0), s1 = s->GetSelection(1);
  const std::array<bool, MAHJONG_MAXTILES> free = MahjongRules::FreeTiles(*s);
  auto matches = [s](int a, int b) { return MahjongRules::FacesMatch(s->GetTileFace(a), s->GetTileFace(b)); };
  if (s0 >= 0 && s1 < 0) {
    for (int j = 0; j < MAHJONG_MAXTILES; ++j)
      if (j != s0 && free[j] && matches(s0, j)) {
        s->SetSelection(j, 1);
        Refresh();
        return true;
      }
    // With no partner for the chosen tile the selection is dropped, and that counts as a step, so
    // the caller does not search again.
    s->SetSelection(-1, 0);
    Refresh();
    return true;
  }
  int firstI = 0, firstJ = 1;
  if (s0 >= 0 && s1 >= 0) {
    s->ClearSelections();
    firstI = s0;
    firstJ = s1 + 1;
  }
  for (int i = firstI; i < MAHJONG_MAXTILES; ++i) {
    if (!free[i])
      continue;
    // Only the first row resumes in the middle; later rows start after i so that no pair comes up
    // twice. After 3 and 10 the search goes on with 3 and 11, and row 4 begins at 5.
    for (int j = i == firstI ? firstJ : i + 1; j < MAHJONG_MAXTILES; ++j)
      if (j != i && free[j] && matches(i, j)) {
        s->SetSelection(i, 0);
        s->SetSelection(j, 1);
        Refresh();
        return true;
      }
  }
  return false;
}

void MJMahjongDisplay::RemoveSelectedPair() {
  MJMahjongState *s = State();
  if (!s || busy_ || s->GetSelection(0) < 0 || s->GetSelection(1) < 0)
    return;
  // NextTurn passes the turn only on a board that is not fresh, so this must be set before the end
  // tests follow.
  s->SetFresh(false);
  RemovePair(s->GetSelection(0), s->GetSelection(1));
  HideMarker(0);
  HideMarker(1);
}

void MJMahjongDisplay::RemovePair(int tile1, int tile2) {
  MJMahjongState *s = State();
  MahjongRoom *room = gMahjong.room;
  if (!s || !room)
    return;
  if (matchedOne_ || matchedTwo_ || tile1 == tile2 || tile1 >= MAHJONG_MAXTILES || tile2 >= MAHJONG_MAXTILES ||
      tile1 < 0 || tile2 < 0) {
    ReportAssert("!pMatchedTileOne && !pMatchedTileTwo && tile1 != tile2 && tile1 < MAHJONG_MAXTILES && tile2 < "
                 "MAHJONG_MAXTILES",
                 "mahjongdisplay", __LINE__);
    // Bad tile numbers stop here, but a leftover matched pair is reported and then replaced.
    if (tile1 == tile2 || tile1 < 0 || tile2 < 0 || tile1 >= MAHJONG_MAXTILES || tile2 >= MAHJONG_MAXTILES)
      return;
  }
  MahjongRules::RemovePair(*s, tile1, tile2);
  // The turn ends on the panel of the player who made the match, as NextTurn has not yet moved on.
  if (MJMahjongPlayerDisplay *panel = GetPanel(s->GetCurrentPlayer()))
    panel->EndTurn(true);
  matchedOne_ = FindTileActor(tile1);
  matchedTwo_ = FindTileActor(tile2);
  // The phase is set before the effects start, so the next DoPhase finishes this removal.
  s->SetGamePhase(3);
  if (room->GetScript())
    room->GetScript()->QueueState(1, -1);
  if (s->UseTimer())
    if (MJMahjongPlayerDisplay *panel = GetPanel(s->GetCurrentPlayer()))
      panel->SetClockStopped(true);
  busy_ = true;
  if (matchedTwo_)
    matchedTwo_->StartRemoval(nullptr);
  if (matchedOne_)
    matchedOne_->StartRemoval(room->GetScript());
}

void MJMahjongDisplay::EndPairRemoval() {
  for (MahjongTileDisplay *t : {matchedOne_, matchedTwo_})
    if (t) {
      t->SetCycle(nullptr);
      t->Hide();
    }
  matchedOne_ = matchedTwo_ = nullptr;
  busy_ = false;
  if (State())
    State()->ClearSelections();
}

void MJMahjongDisplay::ClearHover() {
  MJMahjongState *s = State();
  if (s && hovered_ >= 0)
    if (MahjongTileDisplay *actor = FindTileActor(hovered_)) {
      actor->SetTile(hovered_, s->GetTileRecord(hovered_), false, false);
      actor->Show();
    }
  hovered_ = -1;
}

void MJMahjongDisplay::StopAnimations() {
  for (MJMahjongPlayerDisplay *p : panels_)
    if (p)
      p->StopDigitCycles();
  for (MahjongTileDisplay *t : tiles_)
    if (t)
      t->SetCycle(nullptr);
  // A removal cut short never reaches EndPairRemoval, and a busy_ left set would block all further
  // clicks.
  busy_ = false;
  matchedOne_ = matchedTwo_ = nullptr;
}
