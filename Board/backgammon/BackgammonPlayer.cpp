/*
 * Answers for one seat by asking the shell afresh on each call: the seat number is kept, but no
 * Player pointer, so a newly seated player is seen at the next call. When the shell or something
 * reached through it is null, the methods fall back to an empty name, a null player, no drawing or
 * a false result.
 */
#include "backgammon/BackgammonPlayer.h"

#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/voktext.h"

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
  // A seat without a player counts as empty and so as not human.
  const uint32_t kind = player ? player->GetSettings()->kind : kEmptySeat;
  return kind == kPerson || kind == kPersonWithOwnFace;
}

const char *BackgammonPlayer::GetName() const {
  Shell *shell = GetProductShell();
  return shell ? shell->GetPlayerName(seat_) : "";
}

void BackgammonPlayer::SetPipCount(int pips) {
  pipCount_ = pips;
  ShowPipCount();
}

// The seat's plate carries the count on its second line.
void BackgammonPlayer::ShowPipCount() const {
  Shell *shell = GetProductShell();
  Character *character = shell ? shell->GetCharacter(seat_) : nullptr;
  Plaque *plaque = character ? character->GetPlaque() : nullptr;
  vokText *line = plaque ? plaque->GetSecondText() : nullptr;
  if (!line) return;
  char text[64];
  std::snprintf(text, sizeof text, shell->GetString("SID_BACKGAMMON_COUNT_FORMAT"), pipCount_);
  line->SetText(text);
}

// Demo games leave no trace, since IsHuman is false while the demo runs. The result is added to a
// copy read from the player's block, only the statistics go back into it, and the return value is
// that of the file write.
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
