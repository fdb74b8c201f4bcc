// The turning of a piece in flight: its cels stepped forward or backward over its spin
// range, wrapping at the ends, one step each time the piece's cel speed has passed. A spin
// never ends by itself.
#pragma once

class PRPiece;

class PRSpin {
public:
  PRSpin(int direction, int firstCel, int lastCel, int startCel);
  virtual ~PRSpin() = default;
  void Init(PRPiece &piece, int tick); // shows the start cel
  void Doit(PRPiece &piece, int tick, int celSpeed);
  int Direction() const { return direction_; }

private:
  int direction_, first_, last_, start_;
  int lastTick_ = 0;
};

class PRSpinForward : public PRSpin {
public:
  PRSpinForward(int firstCel, int lastCel, int startCel) : PRSpin(1, firstCel, lastCel, startCel) {}
};

class PRSpinReverse : public PRSpin {
public:
  PRSpinReverse(int firstCel, int lastCel, int startCel) : PRSpin(-1, firstCel, lastCel, startCel) {}
};
