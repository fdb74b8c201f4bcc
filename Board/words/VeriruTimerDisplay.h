// The turn clock of the Veriru table (minutes, colon, tens and seconds, the digits blinking
// in the last 15 seconds) and the message line under the board, which goes after five
// seconds. It counts the turn down a tick at a time and takes the table's keys.
#pragma once
#include <cstdint>
#include <string>

class vokEvent;
class vokPlane;
class vokText;

class VeriruTimerDisplay {
public:
  static constexpr int kBlinkBelow = 16, kMessageMilliseconds = 5000;

  VeriruTimerDisplay() = default;
  ~VeriruTimerDisplay();
  VeriruTimerDisplay(const VeriruTimerDisplay &) = delete;
  VeriruTimerDisplay &operator=(const VeriruTimerDisplay &) = delete;

  void Attach(vokPlane *plane);
  // The seconds left; inGame makes the digits blink below 16 seconds.
  void ShowTime(int seconds, bool inGame);
  // A message in the colour of the seat to move (white for none).
  void ShowMessage(const std::string &text, int seat);
  // Every tick: the message line goes once it has stood five whole seconds.
  void Tick(uint32_t now);
  // Every tick: the message line, the turn frames and, while a turn runs (the computer's
  // placing included) and is not paused, the clock, which ends the turn as a Submit when it
  // runs out. True while the turn goes on and no tiles are being placed.
  bool Doit();
  // Enter submits, Space passes, Esc drops the selection, and with a tile selected a click on
  // a square or slot moves it there. True when the event was taken.
  bool HandleInput(vokEvent *event);
  void Hide();

  const std::string &GetMessage() const { return message_; }
  bool IsMessageShown() const;
  // The four texts as shown, "_" for a hidden one.
  std::string ShownTime() const;

private:
  vokText *digits_[4] = {};
  vokText *messageText_ = nullptr;
  std::string message_;
  uint32_t messageTime_ = 0;
  int blink_ = 0;
};
