/*
 * Turns what happens on one or two boards into wins, statistics and the next state of the room.
 * NewGame reads the stored options first, then builds the boards with them and hands out the
 * controls. A one-player game leaves boards[1] null, which ForEachBoard and GetBoard allow for.
 * DeadZoneReached and Draw stop the boards and queue the room's next state 180 ticks ahead.
 */
#include "Demo/ravuro/rules/PRGame.h"

namespace {
struct Controls {
  int left, right, fire, mode;
};
// Windows virtual-key codes: the left and right arrows with space, then A, D and S. The third row
// has no keys; its mode 1 turns the mouse on.
const Controls kControls[3] = {{0x25, 0x27, 0x20, 0}, {0x41, 0x44, 0x53, 0}, {0, 0, 0, 1}};
const int kStartRounds[3] = {0, 4, 13};
} // namespace

PRGame::PRGame(PRGameHost *host, const std::string &iniPath) : host_(host), iniPath_(iniPath) {}

PRSettings PRGame::Options() { return ReadPRSettings(host_->SeatSettings(0)); }

void PRGame::ReadOptions() {
  const PRSettings s = Options();
  startRoundChoice = s.startRound;
  matchLengthChoice = s.matchLength;
  roundsToWin = s.matchLength == 0 ? 1 : 2;
  boardStyle = s.boardStyle;
  pieceStyle = s.pieceStyle;
  numPlayers = host_->CountSeatedPlayers() >= 2 ? 2 : 1;
}

void PRGame::NewGame() {
  waitingToStart = true;
  paused = false;
  phase = kAnnounced;
  lastWinner = -1;
  ReadOptions();
  // totalWins is not cleared, so it carries on from one match to the next.
  matchWins[0] = matchWins[1] = 0;
  boards[0].reset();
  boards[1].reset();
  boards[0] = std::make_unique<PRBoard>(host_, iniPath_);
  boards[0]->boardStyle = boardStyle;
  boards[0]->pieceStyle = pieceStyle;
  if (numPlayers == 2) {
    boards[0]->Init(-2, -3, 0, false);
    boards[1] = std::make_unique<PRBoard>(host_, iniPath_);
    boards[1]->boardStyle = boardStyle;
    boards[1]->pieceStyle = pieceStyle;
    boards[1]->Init(321, -3, 1, false);
  } else {
    boards[0]->Init(160, -3, 0, true);
    boards[0]->round = kStartRounds[startRoundChoice >= 0 && startRoundChoice <= 2 ? startRoundChoice : 0];
  }
  boards[0]->NewGame();
  ApplyControls();
}

void PRGame::ApplyControls() {
  // Cleared once before the loop, so a seat with keys cannot switch off the mouse that the other
  // seat has chosen.
  host_->SetMouseInUse(false);
  const PRSettings s = Options();
  const int choices[2] = {s.controls1, s.controls2};
  for (int seat = 0; seat < 2; seat++) {
    PRBoard *b = boards[seat].get();
    if (!b)
      continue;
    // A stored choice outside 0 to 2 falls back to the arrow keys.
    const Controls &c = kControls[choices[seat] >= 0 && choices[seat] <= 2 ? choices[seat] : 0];
    if (c.mode == 0)
      b->SetInputKeys(c.left, c.right, c.fire);
    else
      host_->SetMouseInUse(true);
    b->SetInputMode(c.mode);
  }
}

PRBoard *PRGame::OtherBoard(const PRBoard *board) const {
  if (board == boards[0].get())
    return boards[1].get();
  return board == boards[1].get() ? boards[0].get() : nullptr;
}

void PRGame::DeadZoneReached(int player) {
  host_->SetPauseAllowed(false);
  host_->SetPlaying(false);
  host_->PlaySound(kShotChannel, 3014420);
  host_->Trace("Game/round over as piece entered dead zone\n");
  ForEachBoard([](PRBoard &b) { b.Stop(); });
  if (PRBoard *b = GetBoard(player))
    b->DimPieces();
  if (numPlayers == 1) {
    if (host_->GetCredits() < 1) {
      host_->QueueState(kGameOver, 180);
    } else {
      phase = kLost;
      host_->QueueState(kRetryRound, 180);
    }
    return;
  }
  // The player whose board reached the dead zone loses: player 0 gives winner 1, and player 1
  // gives winner 0.
  const int w = (player ^ 1) & 1;
  matchWins[w]++;
  totalWins[w]++;
  lastWinner = w;
  // With roundsToWin at 2, the first win leads to kRoundResult and the second to kMatchResult.
  host_->QueueState(matchWins[w] < roundsToWin ? kRoundResult : kMatchResult, 180);
}

void PRGame::Draw() {
  host_->SetPlaying(false);
  host_->PlaySound(kShotChannel, 3014420);
  host_->Trace("It's a DRAW\n");
  ForEachBoard([](PRBoard &b) {
    b.Stop();
    b.DimPieces();
  });
  // Neither matchWins nor totalWins changes, so a draw brings no one closer to the match.
  host_->QueueState(kDraw, 180);
}

void PRGame::SendPieces(int player, int count) {
  if (numPlayers != 2 || count <= 0)
    return;
  if (PRBoard *other = GetBoard((player ^ 1) & 1))
    other->AddIncoming(count);
}

void PRGame::CountDown() {
  host_->PlaySound(kPushChannel, 3014425);
  ForEachBoard([](PRBoard &b) { b.CountDown(); });
}

void PRGame::UpdateStatistics() {
  if (numPlayers == 1) {
    uint8_t *block = host_->SeatSettings(0);
    if (!block)
      return;
    PRSettings s = ReadPRSettings(block);
    CountPRGame(s, false, false);
    // The round being played is not counted as cleared: in round 5 the result is 4.
    const int cleared = boards[0] ? boards[0]->round - 1 : 0;
    if (cleared > s.bestRound)
      s.bestRound = cleared;
    if (s.bestRound < 0)
      s.bestRound = 0;
    // Only the statistics change: the options stay as stored, even out of range.
    uint8_t fresh[PRSettings::kSize];
    WritePRSettings(s, fresh);
    for (int i = 28; i < PRSettings::kSize; i++)
      block[i] = fresh[i];
    host_->WritePlayer(0);
    return;
  }
  for (int seat = 0; seat < 2; seat++) {
    uint8_t *block = host_->SeatSettings(seat);
    if (!block || !host_->IsHuman(seat))
      continue;
    PRSettings s = ReadPRSettings(block);
    // With lastWinner still at -1, neither seat is credited with a win.
    CountPRGame(s, true, lastWinner == seat);
    uint8_t fresh[PRSettings::kSize];
    WritePRSettings(s, fresh);
    for (int i = 28; i < PRSettings::kSize; i++)
      block[i] = fresh[i];
    host_->WritePlayer(seat);
  }
}

void PRGame::SetPieceStyle(int style) {
  pieceStyle = style;
  ForEachBoard([&](PRBoard &b) { b.SetPieceStyle(style); });
}

void PRGame::SetBoardStyle(int style) {
  // Values other than 1 become style 0.
  boardStyle = style == 1 ? 1 : 0;
  ForEachBoard([&](PRBoard &b) { b.boardStyle = boardStyle; });
}
