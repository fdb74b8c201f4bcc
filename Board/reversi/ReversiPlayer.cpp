/*
 * Gives a seat its colour, shows that colour with a marker and writes the seat's disc count on its
 * plate. Init sets the seat number that the other methods use for their shell lookups, and it can
 * run again when the colours change. Shell, room and game are reached through globals, and each is
 * tested before use.
 */
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiRoom.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kMarkerPriority = 200, kMarkerCel1 = 55, kMarkerCel2 = 56;
} // namespace

ReversiPlayer::~ReversiPlayer() { delete marker_; }

namespace {
vokText *PlateLine(int seat) {
  Shell *shell = GetProductShell();
  Character *character = shell ? shell->GetCharacter(seat) : nullptr;
  Plaque *plaque = character ? character->GetPlaque() : nullptr;
  return plaque ? plaque->GetSecondText() : nullptr;
}
} // namespace

bool ReversiPlayer::IsHuman() const {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}

void ReversiPlayer::Init(int seatIndex, bool firstColour) {
  seat = static_cast<int16_t>(seatIndex);
  // The seat test and the flag must agree to give colour 1: with the flag clear, seat 1 gets
  // colour 1 and seat 0 gets 2.
  colour = static_cast<int16_t>((seatIndex == 0) == firstColour ? 1 : 2);
  resigned = 0;
  if (!gReversiRoom || !gReversiGame)
    return;
  const int sx = gReversiRoom->GetSeatX(seat), sy = gReversiRoom->GetSeatY(seat);
  // The marker is created once and reused, so a later Init only moves and recolours it.
  if (!marker_) {
    marker_ = new vokView;
    marker_->Attach();
  }
  marker_->SetView(gReversiGame->GetDiscView());
  marker_->SetPosition(seat == 0 ? sx - 10 : sx + 85, sy + 59);
  marker_->SetPriority(kMarkerPriority);
  marker_->SetCel(colour == 1 ? kMarkerCel1 : kMarkerCel2);
  marker_->Show();
}

void ReversiPlayer::UpdateScore() {
  Shell *shell = GetProductShell();
  vokText *line = PlateLine(seat);
  if (!shell || !gReversiGame || !line)
    return;
  ReversiPosition position;
  gReversiGame->GetPosition(position);
  char text[80];
  // The format must take exactly one int.
  std::snprintf(text, sizeof text, shell->GetString("SID_REVERSI_SCORE_FORMAT"),
                ReversiRules::CountDiscs(position, colour));
  line->SetText(text);
}

const char *ReversiPlayer::GetScoreText() const {
  const vokText *line = PlateLine(seat);
  return line && line->GetText() ? line->GetText() : "";
}
