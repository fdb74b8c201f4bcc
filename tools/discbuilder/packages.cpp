/*
 * Gathers resources into package files and makes the control sprites and tones that go into them.
 * Add writes into a partial file for each package, Finish renames the partial files into place,
 * and the destructor deletes those that were never finished. The sprite makers first check their
 * text arguments with ReadBox and give an empty vector when it refuses. Most then paint RGBA
 * pixels through a shared bevel painter and end in SerializedSprite, while MakeBoxSprite writes
 * palette indices directly.
 */
#include "packages.h"
#include "writefile.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"
#include "platform/texlayout.h"
#include "win32/files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace discbuilder {
Packages::Packages() = default;

// Finish empties open_, so this loop finds work only when a run ended before Finish. The error
// code keeps remove from throwing inside a destructor.
Packages::~Packages() {
  for (auto &[package, prf] : open_) {
    prf->Close();
    std::error_code ignored;
    std::filesystem::remove(PartialPath(package), ignored);
  }
}

std::string Packages::Finish() {
  std::string error;
  std::error_code ignored;
  for (auto &[package, prf] : open_) {
    // Read before Close, because it decides whether the partial file is renamed into place or
    // deleted.
    const bool whole = prf->IsOpen();
    prf->Close();
    std::string committed = "cannot write " + package.string();
    if (whole)
      committed = CommitPartial(PartialPath(package), package);
    else
      std::filesystem::remove(PartialPath(package), ignored);
    // The first failure is the one reported, but the loop goes on, so the other packages are still
    // put in place.
    if (error.empty())
      error = committed;
  }
  // Leaves the destructor nothing to delete. written_ is kept, so a type and number added before
  // Finish is still refused afterwards.
  open_.clear();
  return error;
}

std::string Packages::Add(const std::filesystem::path &package, uint32_t type, uint32_t number,
                          const std::vector<uint8_t> &data) {
  // The key is taken before anything is written, so it stays taken even when a later step of this
  // call fails.
  if (!written_.emplace(package, type, number).second) {
    const char kind[5] = {ResTypeChar(type, 0), ResTypeChar(type, 1), ResTypeChar(type, 2), ResTypeChar(type, 3), 0};
    return "resource \"" + std::string(kind) + "\" " + std::to_string(number) + " written twice to " +
           package.filename().string();
  }
  // A package named for the first time gets a null entry here, which is what the test below looks
  // for. If Create fails, the entry stays in the map, and Finish then visits that package too.
  auto &prf = open_[package];
  std::string windowsPath = compat::WindowsPath(PartialPath(package).string());
  if (!prf) {
    std::error_code error;
    std::filesystem::create_directories(package.parent_path(), error);
    prf = std::make_unique<PRF>();
    if (!prf->Create(windowsPath.c_str()))
      return "cannot make " + package.string();
  }
  if (!prf->AddData(data.data(), static_cast<uint32_t>(data.size()), type, number, nullptr))
    return "cannot write resource " + std::to_string(number) + " to " + package.string();
  return "";
}

namespace {
// Accepts sides of 1 to 2048, a colour of six characters and 1 to 96 cels. The outputs may be
// partly set when it gives false, so callers must return at once. The cel limit also keeps
// MakeBoxSprite's highest palette index, 2 + 95 = 97, within its 256 entries.
bool ReadBox(const std::string &size, const std::string &colour, int cels, int &width, int &height, unsigned &rgb) {
  return std::sscanf(size.c_str(), "%dx%d", &width, &height) == 2 && width >= 1 && height >= 1 && width <= 2048 &&
         height <= 2048 && colour.size() == 6 && std::sscanf(colour.c_str(), "%6x", &rgb) == 1 && cels >= 1 &&
         cels <= 96;
}

// Channel 0 is red (shift 16), 1 green (shift 8) and 2 blue (shift 0). The clamp stops a change
// from wrapping: 90 lowered by 100 gives 0, not 246.
uint8_t Shade(unsigned rgb, int channel, int change) {
  return static_cast<uint8_t>(std::clamp(static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF) + change, 0, 255));
}

// The look of one control state: fill change, edge contrast (negative: sunken), greyed.
struct BevelLook {
  // Both are amounts added to a channel. The edge amount is added at the top and left and
  // subtracted at the bottom and right, so a negative one swaps light and shadow.
  int fill, edge;
  bool grey;
};
// Indexed by cel % 4, so the checked cels 4 to 7 of a choice control use the same four looks as
// cels 0 to 3.
constexpr BevelLook kBevelLooks[4] = {{0, 60, false}, {-24, -60, false}, {0, 24, true}, {28, 60, false}};
} // namespace

std::vector<uint8_t> MakeBoxSprite(const std::string &size, const std::string &colour, int cels) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, cels, width, height, rgb))
    return {};
  // Palette: 0 unused (transparent), 1 the frame, 2.. one fill shade per cel.
  uint8_t palette[768] = {};
  palette[3] = palette[4] = palette[5] = 32;
  // The fill falls by 16 a cel, but never by more than half its brightest channel: a long
  // loop at 16 a cel would end in many pure black cels, a black box over the table.
  const int brightest = static_cast<int>(std::max({(rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu}));
  // Four cels fall by 48 in all, 16 a step. With 96 cels and a brightest channel of 200 the fall
  // would be 1520, so it is held at 100 and spread over the loop.
  const int fullFall = std::min(16 * (cels - 1), brightest / 2);
  // A single cel keeps the plain colour; the test on cels also avoids dividing by zero.
  for (int c = 0; c < cels; ++c)
    for (int channel = 0; channel < 3; ++channel)
      palette[3 * (2 + c) + channel] = Shade(rgb, channel, cels > 1 ? -fullFall * c / (cels - 1) : 0);
  std::vector<TexCel> loop;
  for (int c = 0; c < cels; ++c) {
    TexCel cel;
    cel.width = width;
    cel.height = height;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        cel.pixels.push_back(static_cast<uint8_t>(frame ? 1 : 2 + c));
      }
    loop.push_back(std::move(cel));
  }
  return WriteTexLayout(palette, {loop});
}

namespace {
// One bevelled pixel of a control in the look, as B, G, R, A... in RGBA order.
void PaintBevel(const BevelLook &look, unsigned rgb, int x, int y, int width, int height, uint8_t *p) {
  const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
  // Each edge is three pixels wide with the outermost one hidden by the frame, so two show. Where
  // a light and a dark edge meet, the light one wins.
  const bool lightEdge = x <= 2 || y <= 2, darkEdge = x >= width - 3 || y >= height - 3;
  const int change = look.fill + (lightEdge ? look.edge : darkEdge ? -look.edge : 0);
  for (int ch = 0; ch < 3; ++ch)
    p[ch] = frame ? 32 : Shade(rgb, ch, change);
  // Halving the average and adding 80 squeezes the greys into 80 to 207, so a disabled control has
  // little contrast: an average of 200 becomes 180.
  if (look.grey && !frame)
    p[0] = p[1] = p[2] = static_cast<uint8_t>((p[0] + p[1] + p[2]) / 3 / 2 + 80);
  // Overwrites the alpha, so painters that cut away corners must do so after calling PaintBevel.
  p[3] = 255;
}

void Ink(uint8_t *p) { p[0] = p[1] = p[2] = 32; }

// Distance from (x, y) to the segment (ax, ay)-(bx, by), for the check mark.
double ToSegment(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  // t is the place of the nearest point along the segment, held to 0 to 1 so that points past an
  // end are measured to that end. The two ends must differ, or the divisor is zero.
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// The pixel of cel c of a choice control of the kind.
using ChoicePainter = void (*)(int cel, unsigned rgb, int x, int y, int width, int height, uint8_t *p);

void PaintCheckBox(int cel, unsigned rgb, int x, int y, int width, int height, uint8_t *p) {
  PaintBevel(kBevelLooks[cel % 4], rgb, x, y, width, height, p);
  // Measures from pixel centres, with the mark's corners as fractions of the box, so the mark
  // scales with the control while its stroke stays about 2.4 pixels wide.
  const double cx = x + 0.5, cy = y + 0.5, w = width, h = height;
  if (cel >= 4 && std::min(ToSegment(cx, cy, 0.22 * w, 0.5 * h, 0.42 * w, 0.75 * h),
                           ToSegment(cx, cy, 0.42 * w, 0.75 * h, 0.8 * w, 0.25 * h)) < 1.2)
    Ink(p);
}

void PaintRadioButton(int cel, unsigned rgb, int x, int y, int width, int height, uint8_t *p) {
  // The circle touches the top and left of the cel, so in a cel that is not square the button lies
  // against one side and the rest is transparent.
  const double r = std::min(width, height) / 2.0, d = std::hypot(x + 0.5 - r, y + 0.5 - r);
  PaintBevel(kBevelLooks[cel % 4], rgb, x, y, width, height, p);
  if (d > r)
    p[3] = 0;
  else if (d > r - 1.2 || (cel >= 4 && d < 0.4 * r))
    Ink(p);
}

// Cel 0 the selected tab, open at the bottom onto its page; cel 1 a darker tab behind.
void PaintTab(int cel, unsigned rgb, int x, int y, int width, int height, uint8_t *p) {
  const BevelLook look = cel == 0 ? BevelLook{28, 30, false} : BevelLook{-24, 30, false};
  PaintBevel(look, rgb, x, y, width, height, p);
  // Replaces the frame's bottom row with the fill shade, except for its two end pixels, which keep
  // the side lines unbroken.
  if (cel == 0 && y == height - 1 && x > 0 && x < width - 1)
    for (int ch = 0; ch < 3; ++ch)
      p[ch] = Shade(rgb, ch, look.fill);
  // Clears two pixels at each end of row 0 and one at each end of row 1.
  if (y < 2 && (x < 2 - y || x > width - 3 + y))
    p[3] = 0; // rounded top corners
}

// A dialog's picture: a raised body with a dark title band across its top, where the
// dialogs put their white titles.
void PaintDialog(int, unsigned rgb, int x, int y, int width, int height, uint8_t *p) {
  const int kTitleBand = 28;
  PaintBevel(kBevelLooks[0], rgb, x, y, width, height, p);
  if (y >= 3 && y < kTitleBand && x >= 3 && x < width - 3) {
    p[0] = 0x30;
    p[1] = 0x48;
    p[2] = 0x78;
  }
}

// Adds one cel of width x height to the sprite, each pixel from paint(x, y, p).
template <class Paint> void AddCel(TEX &tex, int width, int height, Paint paint) {
  // The buffer starts as zeros, so a pixel that paint leaves alone is fully transparent.
  std::vector<uint8_t> picture(4 * static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      paint(x, y, &picture[4 * (static_cast<size_t>(y) * width + x)]);
  tex.AddImage(picture.data(), width, height, 4, false, true);
}

std::vector<uint8_t> BuildSprite(int width, int height, int cels, ChoicePainter paint, unsigned rgb) {
  TEX tex;
  for (int c = 0; c < cels; ++c)
    AddCel(tex, width, height, [&](int x, int y, uint8_t *p) { paint(c, rgb, x, y, width, height, p); });
  return SerializedSprite(tex);
}

void PaintBevelCel(int cel, unsigned rgb, int x, int y, int width, int height, uint8_t *p) {
  PaintBevel(kBevelLooks[cel % 4], rgb, x, y, width, height, p);
}

// The cel count belongs to the kind, so callers of MakeChoiceSprite cannot choose it.
const struct {
  const char *kind;
  ChoicePainter paint;
  int cels;
} kChoiceKinds[] = {{"check", PaintCheckBox, 8}, {"radio", PaintRadioButton, 8}, {"tab", PaintTab, 2},
                    {"dialog", PaintDialog, 1}};

const int kMenuEdgeHeight = 4, kMenuSeparatorHeight = 6;
} // namespace

std::vector<uint8_t> SerializedSprite(TEX &tex) {
  tex.Build(4, 1);
  std::vector<uint8_t> bytes(tex.GetSerializedSize());
  // The buffer is sized by the estimate first, then cut to the number of bytes Serialize reports.
  bytes.resize(tex.Serialize(bytes.data()));
  return bytes;
}

std::vector<uint8_t> MakeBevelSprite(const std::string &size, const std::string &colour, int cels) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, cels, width, height, rgb))
    return {};
  return BuildSprite(width, height, cels, PaintBevelCel, rgb);
}

std::vector<uint8_t> MakeLabelledBevelSprite(const std::string &size, const std::string &colour, int cels,
                                             const std::vector<uint8_t> &label, int labelWidth, int labelHeight) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, cels, width, height, rgb) ||
      label.size() != 4 * static_cast<size_t>(labelWidth) * static_cast<size_t>(labelHeight))
    return {};
  // Both are negative for a label larger than the control, which crops it evenly: a label 30 wide
  // on a control 20 wide starts at -5, so its columns 5 to 24 show.
  const int left = (width - labelWidth) / 2, top = (height - labelHeight) / 2;
  TEX tex;
  for (int c = 0; c < cels; ++c)
    AddCel(tex, width, height, [&](int x, int y, uint8_t *p) {
      PaintBevelCel(c, rgb, x, y, width, height, p);
      const int lx = x - left, ly = y - top;
      if (lx < 0 || ly < 0 || lx >= labelWidth || ly >= labelHeight)
        return;
      const uint8_t *ink = &label[4 * (static_cast<size_t>(ly) * labelWidth + lx)];
      // Ordinary alpha blending over the bevel: ink 200 at alpha 128 over 100 gives 150. The
      // bevel's own alpha of 255 is left as it is.
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = static_cast<uint8_t>((ink[ch] * ink[3] + p[ch] * (255 - ink[3])) / 255);
    });
  return SerializedSprite(tex);
}

std::vector<uint8_t> MakeChoiceSprite(const std::string &kind, const std::string &size, const std::string &colour) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, 1, width, height, rgb))
    return {};
  for (const auto &choice : kChoiceKinds)
    if (kind == choice.kind)
      return BuildSprite(width, height, choice.cels, choice.paint, rgb);
  return {};
}

// Makes seven cels whatever count the caller passes: the four looks, then the three strips.
std::vector<uint8_t> MakeMenuFrameSprite(const std::string &size, const std::string &colour, int) {
  int width = 0, height = 0;
  unsigned rgb = 0;
  if (!ReadBox(size, colour, 1, width, height, rgb))
    return {};
  TEX tex;
  for (const BevelLook &look : kBevelLooks)
    AddCel(tex, width, height, [&](int x, int y, uint8_t *p) { PaintBevel(look, rgb, x, y, width, height, p); });
  // The top and bottom edges and the separator: the fill with one dark row and dark sides.
  const int strips[3] = {kMenuEdgeHeight, kMenuEdgeHeight, kMenuSeparatorHeight};
  for (int s = 0; s < 3; ++s) {
    // The dark row is row 0 for the top edge, and row 3 for both the bottom edge (4 high) and the
    // separator (6 high).
    const int h = strips[s], darkRow = s == 0 ? 0 : s == 1 ? h - 1 : h / 2;
    AddCel(tex, width, h, [&](int x, int y, uint8_t *p) {
      const bool line = y == darkRow || x == 0 || x == width - 1;
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = line ? 32 : Shade(rgb, ch, 0);
      p[3] = 255;
    });
  }
  return SerializedSprite(tex);
}

std::vector<uint8_t> MakeToneWave(uint32_t hertz, uint32_t milliseconds) {
  const uint32_t rate = 22050;
  uint32_t frames = static_cast<uint32_t>(static_cast<uint64_t>(rate) * milliseconds / 1000);
  // A tone at or above half the sample rate, 11025 Hz, cannot be represented by the samples, so it
  // is refused like a silent or empty one.
  if (hertz == 0 || frames == 0 || hertz >= rate / 2)
    return {};
  std::vector<uint8_t> out;
  // Writes the low byte first, as RIFF requires.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto text = [&](const char *t) { out.insert(out.end(), t, t + 4); };
  text("RIFF");
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
  // data chunk's header, then two a sample.
  put(36 + frames * 2, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(1, 2);          // PCM
  put(1, 2);          // mono
  put(rate, 4);
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  text("data");
  put(frames * 2, 4);
  // A peak of 8000 is about a quarter of the 16-bit range. The phase is worked out in floating
  // point from the left, so hertz * i is never an integer product that could overflow.
  for (uint32_t i = 0; i < frames; ++i)
    put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hertz * i / rate))), 2);
  return out;
}
} // namespace discbuilder
