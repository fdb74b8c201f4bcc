#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiRoom.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <cstdio>

namespace {
const int kMarkerPriority = 200, kMarkerCel1 = 55, kMarkerCel2 = 56;
const int kScoreFont = 31;
} // namespace

ReversiPlayer::~ReversiPlayer() {
  delete marker_;
  delete score_;
}

bool ReversiPlayer::IsHuman() const {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}

void ReversiPlayer::Init(int seatIndex, bool firstColour) {
  seat = static_cast<int16_t>(seatIndex);
  colour = static_cast<int16_t>((seatIndex == 0) == firstColour ? 1 : 2);
  resigned = 0;
  if (!gReversiRoom || !gReversiGame)
    return;
  const int sx = gReversiRoom->GetSeatX(seat), sy = gReversiRoom->GetSeatY(seat);
  if (!marker_) {
    marker_ = new vokView;
    marker_->Attach();
  }
  marker_->SetView(gReversiGame->GetDiscView());
  marker_->SetPosition(seat == 0 ? sx - 10 : sx + 85, sy + 59);
  marker_->SetPriority(kMarkerPriority);
  marker_->SetCel(colour == 1 ? kMarkerCel1 : kMarkerCel2);
  marker_->Show();
  if (!score_) {
    score_ = new vokText;
    // Just under the seat's name plate, clear of the board and of the menu bar below.
    score_->Init("", kScoreFont, 110, 18, seat == 0 ? sx : sx - 2, sy + 126, kMarkerPriority,
                 kAlignLeft | kAlignTop, -1);
    score_->Show();
  }
}

void ReversiPlayer::UpdateScore() {
  Shell *shell = GetProductShell();
  if (!shell || !gReversiGame || !score_)
    return;
  ReversiPosition position;
  gReversiGame->GetPosition(position);
  char text[80];
  std::snprintf(text, sizeof text, shell->GetString("SID_REVERSI_SCORE_FORMAT"),
                ReversiRules::CountDiscs(position, colour));
  score_->SetText(text);
}

const char *ReversiPlayer::GetScoreText() const { return score_ ? score_->GetText() : ""; }
