// The shooter under a board: 71 aims from 70 degrees left of straight up to 70 right (the
// cel is the aim index, 35 straight up), turned by two keys or the mouse, fired by a third
// key or a button. Firing hands the board the aim's point at the top of the play area.
#pragma once

class PRBoard;
class PRShooter;

// The fire flash: on the tick after the shot, for three ticks.
class PRFireHighlight {
public:
  bool Doit(PRShooter &shooter); // false once done
private:
  int state_ = 0;
  int wait_ = 1;
};

class PRShooter {
public:
  static constexpr int kAims = 71, kStraightUp = 35, kLitOffset = 71;
  enum Movement { kStill = 0, kTurningLeft = 1, kTurningRight = 2 };
  // Virtual-key codes; key-down events carry 3 and 4 for the Left and Right arrows.
  static constexpr int kVkLeft = 37, kVkRight = 39;

  PRShooter();
  ~PRShooter();
  void Init(int left, int top, int right, int bottom, PRBoard *board);
  void SetInputMode(int mode);
  void SetKeys(int left, int right, int fire) { leftKey = left, rightKey = right, fireKey = fire; }
  int GetInputMode() const { return inputMode; }
  int GetFireKey() const { return inputMode == 0 ? fireKey : 0; }
  void ResetAim() { aimMovement = kStill; }
  void CenterAim() { cel = kStraightUp; }
  void GetAimPoint(int &x, int &y) const { x = aimTable[cel], y = aimY; }
  void AimLeft();
  void AimRight();
  void Fire();
  void HighlightOn() { cel += kLitOffset, flashShown = true; }
  void HighlightOff() { cel -= kLitOffset, flashShown = false; }
  // Events: true when claimed.
  bool KeyDown(int key);
  bool KeyUp(int key);
  bool MouseDown();
  // Mouse mode: the cursor's sideways distance from the window's centre this tick.
  void MouseOffset(int dx);
  void Doit();
  int AimIndex() const { return flashShown ? cel - kLitOffset : cel; }
  int ModeLabelView() const; // 0 when hidden

  int aimTable[kAims] = {};
  int aimY = 0;
  int cel = kStraightUp;
  bool firing = false;
  bool fireReady = true;
  bool flashShown = false;
  int mouseSensitivity = 5, mouseDelay = 0, keyJoyDelay = 1;
  int repeatDelay = 0;
  int lastStep = 0;
  int aimMovement = kStill;
  int inputMode = -1;
  int leftKey = 0, rightKey = 0, fireKey = 0;

private:
  bool Matches(int key, int wanted, bool down) const;
  PRBoard *board_ = nullptr;
  PRFireHighlight *flash_ = nullptr;
};
