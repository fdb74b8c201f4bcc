// The turn clock of the Veriru table (minutes, colon, tens and seconds, the digits blinking
// in the last 15 seconds) and the message line under the board, which goes after five
// seconds.
#pragma once
#include <cstdint>
#include <string>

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
