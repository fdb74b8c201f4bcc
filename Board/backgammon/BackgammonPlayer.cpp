#include "backgammon/BackgammonPlayer.h"

#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <cstdio>

void BackgammonPlayer::Init(int seat) {
  seat_ = seat;
  pipCount_ = 0;
}

Player *BackgammonPlayer::GetPlayer() const {
  Shell *shell = GetProductShell();
  return shell ? shell->GetSeatPlayer(seat_) : nullptr;
}

// Every seat is the computer's while the self-playing demonstration runs.
bool BackgammonPlayer::IsHuman() const {
  Shell *shell = GetProductShell();
  if (shell && shell->IsDemoRunning()) return false;
  Player *player = GetPlayer();
  const uint32_t kind = player ? player->GetSettings()->kind : kEmptySeat;
  return kind == kPerson || kind == kPersonWithOwnFace;
}

const char *BackgammonPlayer::GetName() const {
  Shell *shell = GetProductShell();
  return shell ? shell->GetPlayerName(seat_) : "";
}

void BackgammonPlayer::SetPipCount(int pips) { pipCount_ = pips; }

bool BackgammonPlayer::RecordStatistics(const backgammon::GameResult &result) const {
  Player *player = GetPlayer();
  if (!IsHuman() || !player) return false;
  uint8_t *block = player->GetGameSettings(-1);
  if (!block) return false;
  backgammon::BackgammonSettings record = backgammon::BackgammonSettings::Read(block);
  backgammon::AddGameResult(record, result);
  record.WriteStatistics(block);
  return player->Write();
}
