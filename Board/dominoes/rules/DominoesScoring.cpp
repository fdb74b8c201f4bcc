// The end of every hand and of the match, and Fives scoring during play.
#include "dominoes/rules/DominoesTable.h"

#include <cstdio>

// Also marks the winner: a player in the game with an empty hand gets SetWonHand before true is
// returned. When the hand is blocked, with as many passes in a row as there are players, nobody is
// marked here and SettleHand picks the winners by pip count.
bool DominoesTable::IsHandOver() {
  for (DomPlayer *hand : hands_)
    if (hand->bInCurrentGame && hand->Size() == 0) {
      hand->SetWonHand(true);
      return true;
    }
  return passesInARow_ >= GetNumPlayers();
}

void DominoesTable::ScoreHand(bool targetReachedInPlay) {
  SettleHand(GetGameType() == dom::kFives && targetReachedInPlay);
}

void DominoesTable::SettleHand(bool targetReachedInPlay) {
  DomPlayer *winners[4];
  int count = 0;
  const bool fives = GetGameType() == dom::kFives;
  int points = 0;
  // A target reached in play collects the leaders for the remark only: points stays 0 and no hand
  // win is added, because the play itself has already scored.
  if (targetReachedInPlay) {
    const int top = GetHighestScore();
    for (DomPlayer *hand : hands_)
      if (hand->bInCurrentGame && hand->GetScore() == top)
        winners[count++] = hand;
  } else {
    int lowest = 1 << 30;
    for (DomPlayer *hand : hands_)
      if (hand->bInCurrentGame && hand->PipTotal() < lowest)
        lowest = hand->PipTotal();
    // The lowest total is known only after the first loop, so marking takes a second one. Players
    // who share it all count as winners.
    for (DomPlayer *hand : hands_)
      if (hand->bInCurrentGame && hand->PipTotal() == lowest) {
        hand->SetWonHand(true);
        winners[count++] = hand;
      }
    // Relies on the marks set just above. With hands of 3, 9 and 12 pips the winner earns 9 + 12 =
    // 21.
    for (DomPlayer *hand : hands_)
      if (hand->bInCurrentGame && !hand->HasWonHand())
        points += hand->PipTotal();
    // Fives keeps its hand points in units of five, rounded to the nearest: 21 pips give 23 / 5 =
    // 4, and 23 pips give 25 / 5 = 5.
    if (fives)
      points = (points + 2) / 5;
    // Tied winners each receive the full points, not a share.
    for (int i = 0; i < count; ++i)
      winners[i]->AddHandWin(points);
  }
  host_.PlaySound(3002000);
  host_.SetNextState(dom::kStateAfterHand);
  // Back to whole points, since CommentOnHand compares them with limits such as 20 and 30.
  if (fives)
    points *= 5;
  ShowScores();
  if (IsGameWon()) {
    if (IsGameTied()) {
      DomPlayer *last = count ? winners[count - 1] : nullptr;
      if (hands_[0]->bInCurrentGame && hands_[0]->IsHuman() && hands_[0]->GetScore() == GetHighestScore() && last)
        CommentOnHand(last, last->GetSeat(), points);
      return;
    }
    DomPlayer *winner = GetGameWinner();
    if (winner) {
      // A computer winner speaks for itself; for a person a computer player is picked, and a
      // negative seat means silence.
      const int speaker = winner->IsHuman() ? (host_.PickRandomComputerSeat() >= 0 ? PickCommentingComputer() : -1)
                                            : winner->GetSeat();
      if (speaker >= 0)
        CommentOnHand(winner, speaker, points);
    }
    return;
  }
  if (count == 1) {
    DomPlayer *winner = winners[0];
    const int speaker = winner->IsHuman() ? (host_.PickRandomComputerSeat() >= 0 ? PickCommentingComputer() : -1)
                                          : winner->GetSeat();
    if (speaker >= 0)
      CommentOnHand(winner, speaker, points);
  }
}

// The limits depend on the number of players: 25 points lie above the upper limit of 20 for two
// players, but between 10 and 30 for more. A tied match overrides the points.
void DominoesTable::CommentOnHand(DomPlayer *winner, int speaker, int points) {
  const bool two = GetNumPlayers() == 2;
  const int low = two ? 5 : 10, high = two ? 20 : 30;
  int situation;
  if (IsGameTied())
    situation = 1126;
  else if (winner->IsHuman())
    situation = points < low ? 1166 : points > high ? 1165 : 1167;
  else
    situation = points < low ? 1090 : points > high ? 1089 : 1091;
  // Blocks clicks on bones until StartPickTurn or StartTurn unlocks the table.
  turnLocked_ = true;
  // The caller wakes the room script; the comment only speaks.
  Comment(speaker, -1, situation, 1.0, 1.0, false);
}

int DominoesTable::GetHighestScore() const {
  int top = 0;
  bool any = false;
  for (DomPlayer *hand : hands_)
    if (hand->bInCurrentGame && (!any || hand->GetScore() > top)) {
      top = hand->GetScore();
      any = true;
    }
  return top;
}

bool DominoesTable::IsGameWon() const {
  const int target = GetWinningScore();
  for (DomPlayer *hand : hands_)
    if (hand->bInCurrentGame && hand->GetScore() >= target)
      return true;
  return false;
}

// Null means either that nobody has reached the target or that the top score is shared. With a
// target of 100, scores of 105 and 110 give the second player; 110 and 110 give null.
DomPlayer *DominoesTable::GetGameWinner() const {
  if (!IsGameWon())
    return nullptr;
  const int top = GetHighestScore();
  DomPlayer *winner = nullptr;
  int count = 0;
  for (DomPlayer *hand : hands_)
    if (hand->bInCurrentGame && hand->GetScore() == top) {
      winner = hand;
      ++count;
    }
  return count == 1 ? winner : nullptr;
}

bool DominoesTable::IsGameTied() const { return IsGameWon() && !GetGameWinner(); }

void DominoesTable::ResetScores() {
  for (DomPlayer *hand : hands_)
    hand->ClearScore();
}

bool DominoesTable::CheckMatchOver() {
  int handWinners = 0;
  for (DomPlayer *hand : hands_) {
    if (!hand->bInCurrentGame)
      continue;
    char line[128];
    std::snprintf(line, sizeof line, "Player %i: Pip count = %2i  Cumulative score = %3i  Hands won = %i.\n",
                  hand->GetSeat() + 1, hand->PipTotal(), hand->GetScore(), hand->GetHandsWon());
    host_.Trace(line);
    if (hand->HasWonHand())
      ++handWinners;
  }
  // Fives is exempt because a hand that ends on the target score marks no hand winner.
  if (GetGameType() != dom::kFives)
    Assert(handWinners > 0, "numHandWinners", __LINE__);
  if (IsGameWon()) {
    if (uint8_t *block = host_.Settings()) {
      DominoesSettings s = ReadDominoesSettings(block);
      DomPlayer *winner = GetGameWinner();
      int tiedHands = 0;
      // Counts the persons' hands among those that share the top score; computer hands are left
      // out.
      if (!winner) {
        const int top = GetHighestScore();
        for (DomPlayer *hand : hands_)
          tiedHands += hand->bInCurrentGame && hand->GetScore() == top && hand->IsHuman();
      }
      CountDominoesGame(s, winner && winner->IsHuman(), tiedHands);
      // Only the statistics change; the options stay as the player left them.
      WriteDominoesStatistics(s, block);
    }
    // The scores decide the winner and the ties, so they may be cleared only after the statistics
    // are written.
    host_.SaveMainPlayer();
    ResetScores();
    return true;
  }
  return false;
}

// Credits current_, so it has to run before AdvanceCurrentPlayer moves the turn on.
void DominoesTable::ScoreFivesPlay() {
  if (GetGameType() != dom::kFives)
    return;
  current_->AddPoints(ai_->LayoutFivesPoints(*layout_));
  ShowScores();
}

void DominoesTable::ShowScores() { host_.ShowScores(); }

void DominoesTable::ShowTableCount() {
  if (GetGameType() != dom::kFives)
    return;
  char text[32];
  std::snprintf(text, sizeof text, "Table: %d", ai_->LayoutEndTotal(*layout_));
  tableCountText_ = text;
  tableCountShown_ = true;
}
