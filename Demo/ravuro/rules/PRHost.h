// What a Ravuro Zuziv board asks of the game and room above it: random numbers, assertion
// reports, the debug log, sounds, and the round events. The room implements it; tests
// implement it with their own seeds and records.
#pragma once

class PRBoard;

class PRHost {
public:
  virtual ~PRHost() = default;
  virtual int RandomNumber(int n) = 0; // 0..n-1; 0 when n <= 0
  int RandomInRange(int low, int high) { return high < low ? low : low + RandomNumber(high - low + 1); }
  virtual void Assert(const char *expression, const char *file, int line) = 0;
  virtual void Trace(const char *) {}
  virtual void PlaySound(int /*channel*/, int /*number*/) {}
  virtual bool IsPaused() { return false; }
  // Round events.
  virtual void DeadZoneReached(int /*playerIndex*/) {}
  virtual void SendPieces(int /*playerIndex*/, int /*count*/) {}
  virtual void BoardCleared(PRBoard *) {}
  virtual void Draw() {}
  virtual PRBoard *OtherBoard(PRBoard *) { return nullptr; }
  // Settings the board hands to the room: "CheatCode" and "Credits".
  virtual void SetCheatMode(bool) {}
  virtual void SetCredits(int) {}
};

#define PR_ASSERT(host, condition, text) ((condition) ? (void)0 : (host)->Assert(text, __FILE__, __LINE__))
