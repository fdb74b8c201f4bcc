// A one-line text entry: a text that takes typed keys at its caret, limited by a character
// count and a pixel width, over a background picture or a frame, blinking its caret while
// it is its plane's focus. Every change of the string is reported to the plane. There is no
// selection: the caret is the one position the box keeps, and typing goes in there. The
// sampler's box holds at most 254 characters and has no pixel-width limit.
#pragma once
#include "voklib/voktext.h"

class vokProp;
class vokView;

class vokEditBox : public vokText {
public:
  static constexpr int kWorkingCopySize = 2048; // the string holds at most 2047 characters

  vokEditBox();
  ~vokEditBox() override;

  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
  void OnRightDown(vokEvent *event) override;
  void OnKey(vokEvent *event) override;
  bool AcceptsKey(vokEvent *event) override;
  void Attach() override;
  void SetPosition(int x, int y) override;
  void Hide() override;
  void Show() override;
  void SetText(const char *text) override;

  using vokText::Init;
  // View 0: a black frame 5 wide and 3 high around the text instead of a picture. The
  // text sits at (x + dx, y + dy), one priority above its background.
  void Init(int view, int x, int y, int font, const char *text, int width, int height, int dx, int dy,
            int priority, uint32_t alignment, int id);
  void SetMaxLength(int length);
  int GetMaxLength() const { return m_iMaxLength; }
  bool SetMaxPixelWidth(int width);
  int GetMaxPixelWidth() const { return maxPixelWidth_; }
  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled_; }

  vokView *GetBackgroundView() const { return background_; }
  vokRect *GetFrame() const { return frame_; }
  vokProp *GetCaretProp() const { return caretProp_; }

private:
  void PlaceCaret(int index);
  void Insert(uint8_t c);
  void Erase(int index);
  int ClampedCaret() const;
  void ReleaseFocus();
  void ShowParts(bool shown); // the text, the background and the frame

  bool enabled_ = true;
  int32_t m_iMaxLength = 0;
  int32_t maxPixelWidth_ = 0;
  vokView *background_ = nullptr;
  vokRect *frame_ = nullptr;
  vokProp *caretProp_ = nullptr;
};
