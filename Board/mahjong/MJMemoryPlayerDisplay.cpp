/*
 * Places a seat's character and keeps its score line in step with the shared state. Init has to
 * run first, because it stores the seat that the positions depend on and makes the text; Refresh
 * then puts the character back in place and rewrites the line. The panel owns the text, while the
 * character comes from the shell and is not deleted here.
 */
#include "mahjong/MJMemoryPlayerDisplay.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/rules/MJMemoryState.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"
#include "voklib/voktext.h"

#include <cstdio>

namespace {
const int kCharacterPriority = 100, kScorePriority = 5000;

Character *CharacterOf(int seat) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetCharacter(seat) : nullptr;
}
} // namespace

MJMemoryPlayerDisplay::~MJMemoryPlayerDisplay() { delete score_; }

void MJMemoryPlayerDisplay::Init(int seat) {
  seat_ = seat;
  const Point p = GetCharacterPosition();
  // The markers belong to the board and form one row at seat 0, 15 apart: x runs from 5 to 80 at y
  // 160. They start hidden.
  if (seat == 0 && gMahjong.memoryDisplay)
    for (int i = 0; i < MJMemoryDisplay::kMarkers; ++i)
      if (vokView *marker = gMahjong.memoryDisplay->GetMarker(i)) {
        marker->SetPosition(p.x + 15 * i, p.y + 20);
        marker->Hide();
      }
  // A second Init keeps the text it already has and only sets it up again.
  if (!score_)
    score_ = new vokText;
  Character *character = CharacterOf(seat);
  if (character) {
    character->SetPosition(p.x, p.y);
    character->SetPriority(kCharacterPriority);
    character->Show(false, 0);
  }
  const vokFeature *plaque = character ? character->GetPlaque() : nullptr;
  // A plaque 140 wide leaves 128 for the text. One of 12 or less would leave nothing, so the width
  // passed on below is at least 1.
  const int width = plaque ? plaque->GetWidth() - 12 : 120;
  const int x = plaque ? plaque->GetLeft() + 8 : p.x, y = plaque ? plaque->GetTop() + 23 : p.y + 100;
  score_->Init("", 4, width > 0 ? width : 1, 15, x, y, kScorePriority, 48, -1);
  score_->SetFont(4, -1, vokColor{1, 1, 1});
  score_->Show();
}

void MJMemoryPlayerDisplay::Refresh() {
  const MJMemoryState *s = gMahjong.memoryState;
  Shell *shell = GetProductShell();
  if (Character *character = CharacterOf(seat_)) {
    const Point p = GetCharacterPosition();
    character->SetPosition(p.x, p.y);
    character->SetPriority(kCharacterPriority);
    character->Show(false, 0);
  }
  if (!score_ || !s || !shell)
    return;
  char text[128];
  const int matches = s->GetMatches(seat_);
  // A solo game shows matches and turns. A challenge shows matches alone, with separate wording
  // for exactly one; 0 takes the plural.
  if (s->GetNumPlayersInGame() == 1)
    std::snprintf(text, sizeof text, shell->GetString("SID_MEMORY_FOR_FORMAT"), matches, s->GetTurns(seat_));
  else
    std::snprintf(text, sizeof text,
                  shell->GetString(matches == 1 ? "SID_MEMORY_MATCH_FORMAT" : "SID_MEMORY_MATCHES_FORMAT"), matches);
  score_->SetText(text);
  score_->Show();
}

const char *MJMemoryPlayerDisplay::GetScoreText() const { return score_ ? score_->GetText() : ""; }
