// A seat's score sheet as the small card beside the seat; pressing another seat's card
// shows that sheet in the big one.
#pragma once
#include "voklib/vokactor.h"
#include "words/zadivuvez/WYachtSheet.h"

#include <cstdint>

class WYachtDisplay;
class WYachtMiniSheet;

// The card's picture, which takes the presses.
class WYachtMiniView : public vokActor {
public:
  explicit WYachtMiniView(WYachtMiniSheet *sheet) : sheet_(sheet) {}
  void HandleEvent(vokEvent *event) override;

private:
  void Press(WYachtDisplay *d);
  WYachtMiniSheet *sheet_;
  uint8_t pressed_ = 0;
};

class WYachtMiniSheet : public WYachtSheet {
public:
  WYachtMiniSheet(int16_t seat, WYachtDisplay *display, int16_t card);
  ~WYachtMiniSheet() override;
  void Place(int x, int y);
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  WYachtDisplay *Display() const { return display_; }
  WYachtMiniView *View() const { return view_; }

private:
  WYachtMiniView *view_;
  WYachtDisplay *display_;
};
