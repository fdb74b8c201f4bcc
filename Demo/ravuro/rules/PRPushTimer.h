// The ceiling's push timer: ticks between pushes from the board's "Ceiling" or the round's
// table, five countdown steps per interval (each puts out a light), then a push request.
#pragma once

class PRPushTimer {
public:
  enum Result { kNothing, kCountDown, kPush };
  // ceilingSeconds from the board (-1 none); round of board 0; one or two players.
  void Reset(int ceilingSeconds, int round, bool twoPlayers);
  Result Tick();
  static int RoundSeconds(int round);

  int pushInterval = 4500;
  int pushTicks = 0;
  int lightsLeft = 3;
};
