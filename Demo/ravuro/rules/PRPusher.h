// The ceiling pusher: moves every piece one row down (or, for the game's debug command, up).
// A rounds board's ceiling comes down with the pieces; a race board gets a new top row.
// Five lights count down to the next push.
#pragma once

class PRBoard;

class PRPusher {
public:
  explicit PRPusher(PRBoard *board) : board_(board) {}
  void Reset();
  void ResetLights() { countdown = 5; }
  void CountDown() { countdown--; }
  void PushDown(bool skipCheck);
  void PushUp();
  int CeilingY() const; // the ceiling images' y
  bool LightShown(int i) const { return i < countdown; }

  int level = 0;
  int countdown = 5;

private:
  PRBoard *board_;
};
