/*
 * Ties one seat to the shell's character and player. Init places the character, dresses its
 * plaque, copies the player's name and builds the small sheet; ShowScore later rewrites the
 * plaque's second text from m_score. DressPlaque is static and uses no seat state, so the room can
 * call it directly when it lays out the seats again.
 */
#include "words/WYachtPlayer.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtMiniSheet.h"
#include "words/WYachtRoom.h"

#include <cstdio>

namespace {
const int kMiniX[4] = {4, 611, 611, 4}, kMiniY[4] = {55, 55, 345, 345};
const vokColor kInk{1, 1, 1};
Shell *TheShell() { return GetProductShell(); }
} // namespace

// The sheet is made in Init and owned here; m_player and m_owner are borrowed and not deleted.
WYachtPlayer::~WYachtPlayer() { delete m_sheet; }

void WYachtPlayer::DressPlaque(Character *character, const char *score) {
  Plaque *plaque = character ? character->GetPlaque() : nullptr;
  if (!plaque)
    return;
  // A plaque 100 wide gives texts 88 wide; one of 12 or less keeps its full width, so the
  // subtraction cannot reach zero or below.
  const int w = plaque->GetWidth() > 12 ? plaque->GetWidth() - 12 : plaque->GetWidth();
  if (vokText *name = plaque->GetNameText()) {
    name->SetFont(114, -1, kInk);
    name->SetWidth(w);
    name->SetHeight(16);
    name->SetPriority(plaque->GetPriority() + 1);
    name->SetPosition(plaque->GetLeft() + 5, plaque->GetTop() + 2);
    if (Player *player = character->GetPlayer())
      name->SetTextToFit(player->GetSettings()->name); // fitted again in this font
  }
  if (vokText *text = plaque->GetSecondText()) {
    text->SetFont(114, -1, kInk);
    text->SetWidth(w);
    text->SetHeight(16);
    text->SetPriority(plaque->GetPriority() + 1);
    text->SetPosition(plaque->GetLeft() + 5, plaque->GetTop() + 19);
    // A null score restyles the text but leaves its wording alone.
    if (score)
      text->SetText(score);
  }
}

void WYachtPlayer::Init(int seat, WYachtDisplay *display) {
  m_seat = int16_t(seat);
  m_owner = display;
  Shell *shell = TheShell();
  m_player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  Character *character = shell ? shell->GetCharacter(seat) : nullptr;
  if (character) {
    int x = 0, y = 0;
    wYachtRoom->GetSeatPosition(seat, &x, &y);
    character->SetPosition(x, y);
    DressPlaque(character, "0");
    character->Show(false, false);
  }
  if (m_player)
    std::snprintf(m_name, sizeof m_name, "%s", m_player->GetSettings()->name);
  // A repeated Init keeps the existing sheet, together with the score card it was built for.
  if (!m_sheet) {
    m_sheet = new WYachtMiniSheet(int16_t(seat), display, WYachtRoom::ScoreCardOf(seat));
    // The mask keeps the index inside the four-entry tables; seat 2 lands at 611, 345.
    m_sheet->Place(kMiniX[seat & 3], kMiniY[seat & 3]);
    m_sheet->BuildCategories();
  }
}

void WYachtPlayer::ShowScore() {
  Shell *shell = TheShell();
  Character *character = shell ? shell->GetCharacter(m_seat) : nullptr;
  Plaque *plaque = character ? character->GetPlaque() : nullptr;
  if (vokText *text = plaque ? plaque->GetSecondText() : nullptr) {
    char score[16];
    std::snprintf(score, sizeof score, "%d", m_score);
    text->SetText(score);
    text->Show();
  }
}
