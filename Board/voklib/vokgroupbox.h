// The titled two-tone frame drawn around a set of controls: two outlines one pixel apart
// and a title on the top edge, all three parts in the plane's cast and owned by the box.
// It takes no input and reports nothing. Colours are r, g, b, or packed with red low.
#pragma once
#include "voklib/vokfeature.h"
#include <cstdint>
#include <string>

class vokGroupBoxOutline;
class vokText;

class vokGroupBox : public vokFeature {
public:
  vokGroupBox() = default;
  ~vokGroupBox() override;

  void Attach() override; // lays the parts out
  void SetPosition(int x, int y) override;
  void SetPriority(int priority) override;
  void Hide() override;
  void Show() override;
  void SetSize(int width, int height) override;

  // The plane must be set first.
  void Init(const char *title, int font, int width, int height, int x, int y, int priority, uint8_t firstRed,
            uint8_t firstGreen, uint8_t firstBlue, uint8_t secondRed, uint8_t secondGreen, uint8_t secondBlue,
            bool filled, int id);
  void SetFilled(bool filled);
  bool IsFilled() const { return filled_; }
  void SetTitle(const char *title);
  const char *GetTitle() const { return titleSet_ ? title_.c_str() : nullptr; }
  void SetTitleFont(int font);
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetBackgroundColorPacked(uint32_t rgb);
  void SetFirstOutlineColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetFirstOutlineColorPacked(uint32_t rgb);
  void SetSecondOutlineColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetSecondOutlineColorPacked(uint32_t rgb);
  vokText *GetTitleText() const { return titleText_; }
  vokGroupBoxOutline *GetFirstOutline() const { return firstOutline_; }
  vokGroupBoxOutline *GetSecondOutline() const { return secondOutline_; }
  void SetTitlePriority(int priority);
  void SetTitleBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetTitleBackgroundColorPacked(uint32_t rgb);
  void ForgetPart(const vokGroupBoxOutline *outline); // an outline deleted by its plane

private:
  void SizeTitle();
  void ColourOutline(vokGroupBoxOutline *outline, uint32_t frame, uint32_t fill);
  bool HasTitle() const { return titleSet_ && !title_.empty(); }

  uint32_t background_ = 0xDDDDDD; // packed: red low
  uint32_t firstColor_ = 0xFBFBFB;
  uint32_t secondColor_ = 0xA1A1A1;
  vokGroupBoxOutline *firstOutline_ = nullptr;
  vokGroupBoxOutline *secondOutline_ = nullptr;
  vokText *titleText_ = nullptr;
  std::string title_;
  bool titleSet_ = false;
  int32_t titleFont_ = -1;
  bool filled_ = true;
};
