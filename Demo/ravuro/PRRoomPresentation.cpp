// The Ravuro Zuziv room's presentation around the boards: the seats' characters and
// markers, the round song and its speed, and the pause hint.
#include "Demo/ravuro/PRPlayer.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/shell/util.h"
#include "platform/VApplication.h"
#include "platform/VSoundManager.h"
#include "shell/Shell.h"
#include "voklib/vokview.h"

namespace {
bool MusicOn() {
  Shell *shell = GetProductShell();
  return shell && shell->IsMusicOn();
}
} // namespace

void PRRoom::PlaceSeats() {
  if (!game_ || !players_[0])
    return;
  if (game_->numPlayers == 2) {
    players_[0]->SetPositions(193, 327, -2, -3);
    players_[1]->SetPositions(338, 327, 321, -3);
    players_[1]->ShowCharacter();
  } else {
    players_[0]->SetPositions(355, 327, 160, -3);
    players_[1]->HideCharacter();
  }
  players_[0]->ShowCharacter();
}

void PRRoom::PlayRoundSong() {
  Shell *shell = GetProductShell();
  songSpeed_.Restart();
  if (!shell || !MusicOn())
    return;
  if (VSoundManager *sound = gApplication ? gApplication->GetSoundManager() : nullptr)
    sound->SetSongRate(1.0);
  shell->PlaySong(PRSongSpeed::kSong);
  songPlaying_ = true;
}

void PRRoom::StopRoundSong() {
  Shell *shell = GetProductShell();
  if (songPlaying_ && shell)
    shell->StopSong();
  songPlaying_ = false;
}

// States 3 and 9: the song's speed by the lowest row of the board nearer its dead zone.
void PRRoom::FollowLowestRow() {
  Shell *shell = GetProductShell();
  if (!game_ || !shell || !MusicOn())
    return;
  int row = 0;
  game_->ForEachBoard([&](PRBoard &b) { row = b.lowestRow > row ? b.lowestRow : row; });
  const double factor = songSpeed_.Check(row);
  VSoundManager *sound = gApplication ? gApplication->GetSoundManager() : nullptr;
  if (factor > 0 && sound)
    sound->SetSongRate(factor);
}

void PRRoom::SetSongRate(double factor) {
  VSoundManager *sound = gApplication ? gApplication->GetSoundManager() : nullptr;
  if (sound && MusicOn())
    sound->SetSongRate(factor);
}

// Music switched on in a round starts the song; switched off stops it.
void PRRoom::EnvironmentChanged() {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (!MusicOn())
    StopRoundSong();
  else if (playing && !songPlaying_)
    PlayRoundSong();
}

void PRRoom::ShowPauseHint() {
  if (!pauseHint_)
    return;
  if (!game_ || !pauseAllowed || game_->paused) {
    pauseHint_->Hide();
    return;
  }
  if (game_->numPlayers == 2)
    pauseHint_->SetPosition(286, 344);
  else
    pauseHint_->SetPosition(53, 0);
  pauseHint_->Show();
}
