// The push button and the base of every clickable control: an actor whose view cels show
// its four states, with an optional text label over the cel's opaque part, mouse tracking,
// up to three keys and an optional auto-repeat while held.
#pragma once
#include "voklib/vokactor.h"
#include <cstdint>

class vokText;

class vokButton : public vokActor {
public:
  // The values index cels_, so their order must match SetCels; labelFonts_ has its own order.
  enum State { kNormal = 0, kPressed = 1, kDisabled = 2, kHighlighted = 3 };

  vokButton();
  ~vokButton() override;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;
  void OnMouseMove(vokEvent *event) override;
  void OnKey(vokEvent *event) override;
  bool AcceptsKey(vokEvent *event) override;
  void SetPosition(int x, int y) override;
  void SetPriority(int priority) override;
  void Hide() override;
  void Show() override;

  virtual void DoClick();
  virtual void DoRightClick();
  virtual void SetView(int view);
  virtual void Enable();
  virtual void Disable();
  virtual void SetEnabled(bool enabled);
  virtual void SetState(int state);
  virtual void SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                        int marginX, int marginY);
  virtual void SetLabelText(const char *text);
  virtual void SetLabelTextToFit(const char *text);
  // Called after a move, a view change, Show and SetLabel; an override can place the label
  // elsewhere.
  virtual void PositionLabel();
  // Applies the cel and font of the current state; an override may fill cels_ first.
  virtual void UpdateCels();

  void SetCels(int normal, int pressed, int disabled, int highlighted);
  void SetDefaultCels() { SetCels(0, 1, 2, 3); }
  bool IsEnabled() const { return enabled_; }
  int GetState() const { return state_; }
  void SetHotkey(char c);
  char GetHotkey() const { return key1_; }
  void SetHotkey2(char c);
  // Stored as given, so a letter must be passed in lower case: AcceptsKey compares it with the
  // lowered key.
  void SetKeyCode(char c) { key3_ = c; }
  // With 30 and 5 the clicks come 30, 65 and 100 ticks after the press; a first delay of -1 turns
  // repeating off.
  void SetRepeatDelays(int first, int repeat);
  int GetFirstDelay() const { return firstDelay_; }
  int GetRepeatDelay() const { return repeatDelay_; }
  void SetAcceptsDoubleClick(bool accepts) { acceptsDoubleClicks_ = accepts; }
  bool AcceptsDoubleClick() const { return acceptsDoubleClicks_; }
  // Holds the cel and label font while state_ goes on changing.
  void FreezeCels() { celsFrozen_ = true; }
  // Does not redraw; the look catches up at the next UpdateCels.
  void UnfreezeCels() { celsFrozen_ = false; }
  bool AreCelsFrozen() const { return celsFrozen_; }
  void SetRightClicks(bool on) { rightClicks_ = on; }
  void SetAlpha(uint8_t alpha);

  // Null until SetLabel, which deletes the old label each time, so don't keep this pointer across
  // it.
  vokText *GetLabel() const { return label_; }
  const char *GetLabelText() const;
  int GetLabelFont() const;
  void MoveLabel(int dx, int dy);
  void ShowLabelPressed(bool pressed);
  void SetLabelAlignment(uint32_t flags);
  void SetLabelMargins(int x, int y);
  void SetLabelLineHeight(int height);

protected:
  void ChangeState(int state); // the shell's hook, then the state
  void Press(bool right);
  void Release(vokEvent *event, bool right);
  void SetLabelFont(int font);
  void EndRepeat();

  vokText *label_ = nullptr;
  int32_t state_ = kNormal;
  int32_t cels_[4] = {0, 1, 2, 3};
  bool enabled_ = true;
  // 0 means no key; the first two click, the third right-clicks.
  char key1_ = 0, key2_ = 0, key3_ = 0;
  int32_t firstDelay_ = -1;
  int32_t repeatDelay_ = -1;
  bool celsFrozen_ = false;
  bool rightClicks_ = false;
  bool acceptsDoubleClicks_ = true;
  // Refilled by GetOpaqueRect before each use, so it holds no lasting state.
  RECT opaque_{};
  int32_t labelFonts_[4] = {2, 2, 2, 2}; // normal, highlighted, disabled, pressed
  // Read when SetLabel builds the label, so a derived class must set it before that.
  int32_t labelAlignment_ = 0x30;
};
