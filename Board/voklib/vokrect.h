// A filled and framed rectangle: an optional fill, an optional one-pixel frame, one alpha
// for both and a pixel mode. It draws from left to right - 1 and top to bottom - 1.
#pragma once
#include "voklib/vokfeature.h"

class vokRect : public vokFeature {
public:
  void SetPosition(int x, int y) override;
  void Hide() override;
  void Show() override;
  void SetSize(int width, int height) override;
  void Draw(const RECT &dirty) override;

  void Init(int width, int height, int x, int y, int priority, int id);
  // Black turns the fill off. Colours packed as bytes red (low), green, blue.
  void SetFillColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetFillColorPacked(uint32_t rgb);
  void SetFrameColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetFrameColorPacked(uint32_t rgb);
  bool GetFillColor(uint8_t &red, uint8_t &green, uint8_t &blue) const;  // fill on
  bool GetFrameColor(uint8_t &red, uint8_t &green, uint8_t &blue) const; // frame on
  void SetAlpha(uint8_t alpha);
  uint8_t GetAlpha() const { return alpha_; }
  void SetMode(int mode) { mode_ = mode; }
  int GetMode() const { return mode_; }

protected:
  // The frame's top row from left to right - 1; subclasses may leave gaps in it.
  virtual void DrawTopEdge(int left, int right, uint32_t colour);

private:
  bool fillOn_ = false;
  bool frameOn_ = false;
  uint8_t fill_[3] = {};
  uint8_t frame_[3] = {};
  uint8_t alpha_ = 255;
  int32_t mode_ = 4;
};
