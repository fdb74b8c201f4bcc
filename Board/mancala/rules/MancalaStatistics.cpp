// The statistics written for each person at the end of a game.
#include "mancala/rules/MancalaGame.h"

void MancalaGame::RecordStatistics() {
  const int winner = Winner();
  const int total = stoneTotal > 0 ? stoneTotal : 1;
  for (int seat = 0; seat < 2; ++seat) {
    if (!IsHuman(seat))
      continue;
    uint8_t *block = host_.SeatSettings(seat);
    if (!block)
      continue;
    MancalaSettings s = ReadMancalaSettings(block);
    // A negative winner means a tie, counted for either seat.
    CountMancalaGame(s, winner == seat, winner < 0);
    const int store = GetScore(seat);
    // Scores compare as shares of the stones in play: 20 of 36 (0.56) beats 25 of 48 (0.52). An
    // equal share keeps the older record.
    if (float(s.highScore) / float(s.highScoreTotal) < float(store) / float(total)) {
      s.highScore = store;
      s.highScoreTotal = total;
    }
    const int capture = players[seat]->largestCapture;
    // The game is already counted, so played is 1 on the first one, which sets the record even
    // with no capture.
    if (float(s.largestCapture) / float(s.captureTotal) < float(capture) / float(total) || s.played == 1) {
      s.largestCapture = capture;
      s.captureTotal = total;
    }
    WriteMancalaSettings(s, block);
    host_.WritePlayer(seat);
  }
}
