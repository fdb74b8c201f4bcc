// A "TEX " image resource parsed into loops of cels over run-length-coded rows, with its
// palette converted to frame-buffer pixels. Draws any cel, clipped, with a view alpha
// and an integer scale. Data that does not hold together (counts past the data, an
// unknown packet, a row that does not add up to its cel's width, no loops or no cels)
// is refused with an assertion report: the sprite then has no loops and draws nothing.
#pragma once
#include "platform/resource.h"
#include "platform/texspans.h"
#include "win32/types.h"
#include <vector>

class FrameBuffer;

// 32-bit pixels, bytes B, G, R, x; rows `pitch` bytes apart.
struct PixelSurface {
  uint8_t *pixels;
  int width, height, pitch;
};

class TSprite : public Resource {
public:
  TSprite(uint32_t type, uint32_t number, ResourceManager *manager = nullptr);
  TSprite(uint32_t type, const char *name, ResourceManager *manager = nullptr);
  TSprite(uint32_t type, uint32_t number, const void *data, uint32_t size, ResourceManager *manager = nullptr);
  ~TSprite() override;

  int GetNumLoops() const { return static_cast<int>(loops_.size()); }
  // Out-of-range loops and cels give 0.
  int GetNumCels(int loop) const;
  int GetWidth(int loop, int cel) const;
  int GetHeight(int loop, int cel) const;
  int GetXOffset(int loop, int cel) const;
  int GetYOffset(int loop, int cel) const;
  uint32_t GetPaletteColor(int index) const { return palette_[index & 0xFF]; }
  const uint8_t *GetPaletteRGB() const; // 768 bytes, null without data

  // dest in frame-buffer pixels (its top left is where the source's top left lands),
  // source in cel pixels of the same size. With a scale s each source pixel covers s x s
  // frame-buffer pixels. Drawing is clipped to the frame buffer and, when given, to
  // `clip` (frame-buffer pixels), exactly even where that cuts through a scaled pixel.
  // Every call that draws adds the source pixels it touched to PixelsDrawn.
  void Draw(int loop, int cel, FrameBuffer *frameBuffer, RECT dest, RECT source, int alpha, int scale,
            const RECT *clip = nullptr);
  void Draw(int loop, int cel, const PixelSurface &surface, RECT dest, RECT source, int alpha, int scale,
            const RECT *clip = nullptr);
  bool HitTest(int loop, int cel, int x, int y, int threshold) const;
  // The pixel's palette colour as red, green, blue, alpha (alpha by kind) and its opcode.
  void GetPixel(int loop, int cel, int x, int y, uint8_t *rgba, int &kind) const;
  // One pixel of an 8-bit cel: value, alpha byte and kind (1 outside the cel).
  void ReadCelPixel(int loop, int cel, int x, int y, int &value, int &alpha, int &kind) const;

private:
  struct Cel {
    int16_t width, height, xOffset, yOffset;
    std::vector<const uint8_t *> rows; // into the resource data
    // The rows as frame-buffer pixels (DecodeTexRow), made when the cel is first drawn:
    // the blits copy and blend from them without the palette.
    std::vector<uint32_t> decoded;
    // With them, each row's spans (AppendTexSpans), row r's from spans[firstSpan[r]],
    // and whether every row is one copy.
    std::vector<TexSpan> spans;
    std::vector<uint32_t> firstSpan;
    bool solid = false;
  };
  const uint32_t *DecodedRows(Cel &cel) const;
  // A decoded cel's rows `source` (cel pixels) at full alpha and scale 1, from `line` on.
  void DrawOpaque(const Cel &cel, uint8_t *line, int pitch, const RECT &source, int alpha,
                  const uint32_t *decoded) const;
  void Parse();
  const Cel *CelAt(int loop, int cel) const;
  Cel *CelAt(int loop, int cel);
  // The reading of the data: a cursor into it and the first fault met.
  struct Reader {
    const uint8_t *data;
    uint32_t size, at;
    const char *fault;
    const uint8_t *Take(uint32_t n);
  };
  int ParseSpriteData(Reader &reader);                                 // the loop count
  bool ParseSpriteLoop(Reader &reader, std::vector<Cel> &table);       // one loop's cels
  static bool ParseSpriteCel(Reader &reader, Cel &cel);                // one cel and its rows

  std::vector<std::vector<Cel>> loops_;
  uint32_t palette_[256] = {};
};

// Literal and repeat pixels hit; alpha pixels when their alpha byte reaches the threshold.
bool CelHitTest(const TSprite &sprite, int loop, int cel, int x, int y, int threshold);
