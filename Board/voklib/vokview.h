// A feature that shows one cel of one loop of a "TEX " sprite, placed by an origin and
// the cel's offsets (times the scale), faded by an alpha, scaled by an integer factor
// and, when asked, hit-tested pixel by pixel. The sprite comes from the application's
// resource manager when the view is attached and goes back to it with the view.
#pragma once
#include "voklib/vokfeature.h"
#include <cstdint>

class ResourceManager;
class TSprite;

class vokView : public vokFeature {
public:
  static const int kMaxViewName = 259;

  vokView();
  ~vokView() override;

  void Attach() override;
  void SetPosition(int x, int y) override; // the origin
  void SetX(int x) override { SetPosition(x, y_); }
  void SetY(int y) override { SetPosition(x_, y); }
  void Hide() override;
  void Show() override;
  void SetScale(int scale) override;
  bool Contains(int x, int y) const override;
  bool OnMe(const vokEvent *event) const override;
  void Draw(const RECT &dirty) override;
  virtual void SetCel(int cel);

  using vokFeature::Init;
  void Init(int view, int x, int y, int priority, int id);
  void InitByName(const char *name, int x, int y, int priority, int id);
  void SetView(int view);
  void SetViewName(const char *name);
  void LoadView();
  void SetLoop(int loop);

  int GetView() const { return view_; }
  const char *GetViewName() const { return viewName_; }
  int GetLoop() const { return loop_; }
  int LastLoop() const { return lastLoop_; }
  int GetCel() const { return cel_; }
  int LastCel() const { return lastCel_; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  // The current cel's placement offsets (not its size); 0 without a sprite.
  int GetCelXOffset() const;
  int GetCelYOffset() const;
  int GetCelWidth() const { return GetCelXOffset(); }
  int GetCelHeight() const { return GetCelYOffset(); }
  void SetAlpha(uint8_t alpha);
  uint8_t GetAlpha() const { return alpha_; }
  void GetPalette(uint8_t *rgb768) const;
  void SetPixelHitTest(bool on) { pixelHitTest_ = on; }
  void SetHitByte(uint8_t threshold) { hitThreshold_ = threshold; }
  TSprite *GetSprite() const { return sprite_; }

  // Rows and columns at the current cel's edges without a fully opaque pixel.
  void GetTransparentMargins(int &left, int &top, int &right, int &bottom) const;
  void GetOpaqueRect(RECT &rect) const; // cel coordinates
  // The largest fully opaque rect found by shrinking a frame-like cel from its edges;
  // empty without a sprite or when the search ends in the middle.
  void GetInnerRect(RECT &rect) const;

protected:
  bool IsOpaque(int x, int y) const;

  ResourceManager *resources_ = nullptr;
  int32_t view_ = 0;
  char viewName_[kMaxViewName + 1] = {};
  int32_t x_ = 0, y_ = 0;
  int32_t cel_ = 0, lastCel_ = 0, loop_ = 0, lastLoop_ = 0;
  uint8_t alpha_ = 255;
  bool pixelHitTest_ = false;
  uint8_t hitThreshold_ = 255;
  TSprite *sprite_ = nullptr;
};
