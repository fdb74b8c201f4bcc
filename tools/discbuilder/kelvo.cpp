/*
 * Builds the face tool's packages: pictures are written as drawing text, turned into sprites by
 * MakeDrawnSprite and added under fixed numbers, and a catalogue lists the first number of each
 * part. BuildKelvoFile picks the work by file name: the catalogue as a plain file, package 1000000
 * with the tool's views and two copies of the catalogue, or packages 1000001 to 1000009 with the
 * parts. PartNumber serves both the builders and the catalogue, so that the two agree. A Writer
 * carries the target and the first error through a build.
 */
#include "kelvo.h"
#include "drawing.h"
#include "writefile.h"
#include "platform/restype.h"

#include <cstdio>
#include <fstream>
#include <functional>

namespace discbuilder {
namespace {
namespace fs = std::filesystem;

constexpr uint32_t kResINI = MakeResType("INI ");
const int kFirstPackage = 1000000;
const int kCatalogue = 1000800, kCatalogueCopy = 1000001;

// Kinds in the face's order; a part's first view is kPartBase + kind * 10000 + index * 10.
enum { kTorso, kClothing, kHead, kLeftEye, kRightEye, kHair, kNose, kMouth, kLeftBrow, kRightBrow, kFacialHair, kGlasses };
const int kPartBase = 1100000;
const char *const kSections[] = {"TORSO", "CLOTHING", "HEAD",  "LEYE",       "REYE",   "HAIR",
                                 "NOSE",  "MOUTH",    "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};
// Indexed by the kinds above, like kSections. Torsos times kClothingPerTorso must give the
// clothing count (4 * 5 = 20). Both eyes, like both brows, need the same count, because one loop
// bound serves the two sides while the catalogue reads the count of each kind.
const int kCounts[] = {4, 20, 14, 16, 16, 16, 13, 14, 12, 12, 8, 6};
// The package each kind's views go into (1000001 to 1000009).
const int kPackageOf[] = {1, 1, 2, 3, 3, 4, 5, 6, 7, 7, 8, 9};
const int kClothingPerTorso = 5;

// Head 3 is 1100000 + 2 * 10000 + 3 * 10 = 1120030. The step of 10 leaves room for the parts that
// use number + 1 and number + 2 as well.
int PartNumber(int kind, int index) { return kPartBase + kind * 10000 + index * 10; }

const char *const kSkin[] = {"F4D6B8", "E0B088", "B07850", "70482C"};
const char *const kHairColours[] = {"201810", "5A3820", "C8A050", "A04020", "909090"};
const int kTorsoWidths[] = {64, 76, 88, 72};

// One drawing: "size W H", then cels of shapes.
class Drawing {
public:
  // The methods collect the text that MakeDrawnSprite parses and return the object so that calls
  // chain. Cel must come before the first shape, or the parser rejects the line.
  Drawing(int width, int height) { text_ = "size " + std::to_string(width) + " " + std::to_string(height) + "\n"; }
  Drawing &Cel() { return text_ += "cel\n", *this; }
  Drawing &Shape(const char *shape, int x, int y, int w, int h, const std::string &colour,
                 const std::string &label = "") {
    // snprintf cuts a line at 199 characters, so labels have to stay short. An empty label leaves
    // a trailing space, which the parser reads as no label.
    char line[200];
    std::snprintf(line, sizeof line, "%s %d %d %d %d %s %s\n", shape, x, y, w, h, colour.c_str(), label.c_str());
    return text_ += line, *this;
  }
  Drawing &Text(int x, int y, int w, int h, const std::string &colour, int pixels, const std::string &words) {
    char line[200];
    std::snprintf(line, sizeof line, "text %d %d %d %d %s %d %s\n", x, y, w, h, colour.c_str(), pixels, words.c_str());
    return text_ += line, *this;
  }
  const std::string &Source() const { return text_; }

private:
  std::string text_;
};

struct Writer {
  Packages &packages;
  fs::path package;
  std::string error;
  // After the first error further calls do nothing, so the builders can add view after view
  // without checking and the first reason survives.
  void Add(int number, const Drawing &drawing) {
    if (!error.empty())
      return;
    std::vector<uint8_t> sprite = MakeDrawnSprite(drawing.Source(), error);
    if (sprite.empty())
      error = "view " + std::to_string(number) + ": " + error;
    else
      error = packages.Add(package, kResTEX, static_cast<uint32_t>(number), sprite);
  }
};

// The parts share this canvas and its middle column 50; a sprite keeps its offsets on it, so parts
// drawn at one position fall into place on one another.
Drawing FacePart() { return Drawing(100, 84); }

// ---- The parts ----

void Torsos(Writer &w) {
  for (int i = 0; i < kCounts[kTorso]; ++i) {
    // Neck widths run 12, 14, 16, 12. The body's disc box reaches from row 64 to 104 on a canvas
    // 84 high, so only its upper half can show.
    const int width = kTorsoWidths[i], neck = 12 + i % 3 * 2;
    Drawing d = FacePart();
    // Cels 0 to 3 are the skin tones in the order of kSkin; cel 4 is a brown disc one pixel larger
    // on each side.
    for (const char *skin : kSkin)
      d.Cel().Shape("rect", 50 - neck / 2, 52, neck, 16, skin).Shape("disc", 50 - width / 2, 64, width, 40, skin);
    d.Cel().Shape("disc", 50 - width / 2 - 1, 63, width + 2, 42, "5A3A28");
    w.Add(PartNumber(kTorso, i), d);
  }
}

void Clothing(Writer &w) {
  const char *const colours[] = {"3050A0", "A03030", "308040", "404040", "C08020", "6040A0", "2080A0",
                                 "A05070", "506070", "806030", "204080", "B04020", "407030", "303030",
                                 "C0A040", "5030A0", "2090B0", "904060", "607080", "705020"};
  for (int i = 0; i < kCounts[kClothing]; ++i) {
    // Item 7 belongs to torso 7 / 5 = 1, so it is 76 wide from column 12, and 7 % 5 = 2 gives it a
    // tie. The catalogue's ranges rely on this grouping by fives.
    const int width = kTorsoWidths[i / kClothingPerTorso], left = 50 - width / 2;
    Drawing d = FacePart();
    d.Cel().Shape("disc", left, 68, width, 34, colours[i]);
    switch (i % kClothingPerTorso) {
    case 1: // a white collar
      d.Shape("down", 40, 66, 9, 8, "F8F8F8").Shape("down", 51, 66, 9, 8, "F8F8F8");
      break;
    case 2: // a tie
      d.Shape("down", 46, 67, 8, 5, "801818").Shape("rect", 48, 71, 4, 13, "A02020");
      break;
    case 3: // stripes
      d.Shape("rect", left + 6, 74, width - 12, 2, "E0E0D0").Shape("rect", left + 4, 79, width - 8, 2, "E0E0D0");
      break;
    case 4: // buttons down the front
      d.Shape("disc", 48, 72, 3, 3, "F0E0A0").Shape("disc", 48, 77, 3, 3, "F0E0A0").Shape("disc", 48, 81, 3, 3, "F0E0A0");
      break;
    default: // a round neck
      d.Shape("disc", 43, 65, 14, 6, "E8E8E0");
    }
    w.Add(PartNumber(kClothing, i), d);
  }
}

void Heads(Writer &w) {
  for (int i = 0; i < kCounts[kHead]; ++i) {
    // The sizes cycle at different rates: widths 38 to 50, heights 46, 51 and 56, tops 8 and 10.
    // Head 5 is 42 wide, 56 high and starts at row 10.
    const int width = 38 + i % 4 * 4, height = 46 + i % 3 * 5, top = 8 + i % 2 * 2, left = 50 - width / 2;
    Drawing d = FacePart();
    for (const char *skin : kSkin) {
      // The ears go first so that the head covers their inner parts.
      d.Cel().Shape("disc", left - 4, top + height / 2 - 8, 9, 15, skin).Shape("disc", left + width - 5,
                                                                                 top + height / 2 - 8, 9, 15, skin);
      // A shorter disc for the skull and a block for the jaw: head 1 is 51 high from row 10, its
      // disc takes 34 rows and the block runs from row 27 up to row 52.
      if (i % 3 == 1) // a square jaw
        d.Shape("disc", left, top, width, height * 2 / 3, skin).Shape("rect", left + 2, top + height / 3, width - 4,
                                                                       height / 2, skin);
      else if (i % 3 == 2) // a pointed chin
        d.Shape("disc", left, top, width, height - 8, skin).Shape("down", left + 4, top + height / 2, width - 8,
                                                                   height / 2, skin);
      else
        d.Shape("disc", left, top, width, height, skin);
    }
    d.Cel().Shape("disc", left - 2, top - 2, width + 4, height + 4, "4A3020");
    w.Add(PartNumber(kHead, i), d);
  }
}

void Eyes(Writer &w) {
  const char *const irises[] = {"3060C0", "30A050", "805020", "607080"};
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kCounts[kLeftEye]; ++i) {
      // The centres 40 and 60 mirror each other about column 50; Brows and Glasses use the same
      // two.
      const int cx = side == 0 ? 40 : 60, cy = 31;
      // Eye 9 is 8 wide (9 % 3 = 0) and 7 high (9 / 4 % 3 = 2), with an iris of 5 in the second
      // colour.
      const int width = 8 + i % 3 * 2, height = 5 + i / 4 % 3, iris = 4 + i / 8;
      const int number = PartNumber(side == 0 ? kLeftEye : kRightEye, i);
      Drawing pupil = FacePart(), irisDrawing = FacePart(), white = FacePart();
      pupil.Cel().Shape("disc", cx - 1, cy - 1, 3, 3, "101010");
      irisDrawing.Cel().Shape("disc", cx - iris / 2, cy - iris / 2, iris, iris, irises[i % 4]);
      white.Cel()
          .Shape("disc", cx - width / 2 - 1, cy - height / 2 - 1, width + 2, height + 2, "402820")
          .Shape("disc", cx - width / 2, cy - height / 2, width, height, "FFFFFF");
      // Pupil, iris and white are separate views at number, number + 1 and number + 2; the
      // catalogue names just the first.
      w.Add(number, pupil);
      w.Add(number + 1, irisDrawing);
      w.Add(number + 2, white);
    }
}

void Hair(Writer &w) {
  for (int i = 0; i < kCounts[kHair]; ++i) {
    // Colour, front and back cycle apart: hair 11 has colour 11 % 5 = 1, front 11 % 8 = 3 (the
    // bowl) and, being odd, the long back in its second cel.
    const std::string colour = kHairColours[i % 5];
    Drawing d = FacePart();
    d.Cel();
    switch (i % 8) {
    case 1: // spikes
      for (int x = 26; x < 72; x += 8)
        d.Shape("up", x, 0, 10, 14, colour);
      d.Shape("disc", 26, 6, 48, 14, colour);
      break;
    case 2: // a side parting
      d.Shape("disc", 26, 3, 48, 16, colour).Shape("rect", 26, 10, 14, 12, colour);
      break;
    case 3: // a bowl
      d.Shape("disc", 25, 2, 50, 16, colour).Shape("rect", 25, 9, 50, 9, colour);
      break;
    case 4: // a crest
      d.Shape("rect", 45, 0, 10, 16, colour);
      break;
    case 5: // curls
      // The step of 9 flips x between even and odd, so every other curl sits 3 pixels lower: the
      // one at 26 starts on row 3, the one at 35 on row 6.
      for (int x = 26; x < 70; x += 9)
        d.Shape("disc", x, 3 + x % 2 * 3, 12, 12, colour);
      break;
    case 6: // receding, at the sides
      d.Shape("disc", 25, 10, 9, 16, colour).Shape("disc", 66, 10, 9, 16, colour).Shape("rect", 34, 7, 32, 3, colour);
      break;
    case 7: // a long fringe
      d.Shape("disc", 24, 2, 52, 22, colour);
      break;
    default: // short
      d.Shape("disc", 26, 3, 48, 18, colour);
    }
    d.Cel();
    if (i % 2 == 1) // long at the back
      d.Shape("disc", 22, 4, 56, 30, colour).Shape("rect", 22, 18, 56, 44, colour);
    else
      d.Shape("disc", 26, 4, 48, 30, colour);
    w.Add(PartNumber(kHair, i), d);
  }
}

void Noses(Writer &w) {
  for (int i = 0; i < kCounts[kNose]; ++i) {
    // The top follows from the height, so that noses of 8, 11 or 14 rows all end at row 44, level
    // with the nostrils on rows 42 and 43.
    const int width = 6 + i % 4 * 2, height = 8 + i % 3 * 3, top = 44 - height;
    const int number = PartNumber(kNose, i);
    const char *shape = i % 2 ? "disc" : "up";
    Drawing nostrils = FacePart(), nose = FacePart(), shadow = FacePart();
    nostrils.Cel().Shape("disc", 50 - width / 2, 42, 3, 2, "5A3020").Shape("disc", 50 + width / 2 - 3, 42, 3, 2, "5A3020");
    nose.Cel().Shape(shape, 50 - width / 2, top, width, height, "D09878");
    shadow.Cel().Shape(shape, 50 - width / 2 + 1, top + 1, width, height, "905838");
    w.Add(number, nostrils);
    w.Add(number + 1, nose);
    w.Add(number + 2, shadow);
  }
}

void Mouths(Writer &w) {
  const char *const lips[] = {"C04040", "A03030", "D06070", "904040"};
  for (int i = 0; i < kCounts[kMouth]; ++i) {
    // Centred on row 52, where the line between the lips runs: a height of 6 starts at row 49.
    const int width = 12 + i % 4 * 3, height = 4 + i % 3 * 2, top = 52 - height / 2;
    const int number = PartNumber(kMouth, i);
    Drawing line = FacePart(), lip = FacePart(), shadow = FacePart();
    line.Cel().Shape("rect", 50 - width / 2 + 2, 52, width - 4, 1, "501010");
    lip.Cel().Shape(i >= 7 ? "down" : "disc", 50 - width / 2, top, width, height, lips[i % 4]);
    shadow.Cel().Shape("disc", 50 - width / 2 - 1, top + 1, width + 2, height, "804030");
    w.Add(number, line);
    w.Add(number + 1, lip);
    w.Add(number + 2, shadow);
  }
}

void Brows(Writer &w) {
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kCounts[kLeftBrow]; ++i) {
      const int cx = side == 0 ? 40 : 60, width = 10 + i % 3 * 2, height = 2 + i % 2;
      const std::string colour = kHairColours[i % 4];
      const int number = PartNumber(side == 0 ? kLeftBrow : kRightBrow, i);
      // The outer end of the brow, away from the nose: with width 10 the left tip starts at column
      // 35 and the right one at 62.
      const int tip = side == 0 ? cx - width / 2 : cx + width / 2 - 3;
      Drawing brow = FacePart(), end = FacePart(), shadow = FacePart();
      // The lower edge stays at row 24 whatever the height, so the shadow drawn on that row
      // touches it.
      brow.Cel().Shape(i >= 6 ? "up" : "rect", cx - width / 2, 24 - height, width, height, colour);
      end.Cel().Shape("rect", tip, 23 - height, 3, 1, colour);
      shadow.Cel().Shape("rect", cx - width / 2 + 1, 24, width - 2, 1, "7A5440");
      w.Add(number, brow);
      w.Add(number + 1, end);
      w.Add(number + 2, shadow);
    }
}

void FacialHair(Writer &w) {
  for (int i = 0; i < kCounts[kFacialHair]; ++i) {
    const std::string colour = kHairColours[i % 4];
    Drawing d = FacePart();
    d.Cel();
    switch (i) {
    case 0: d.Shape("rect", 40, 46, 20, 4, colour); break;
    case 1: d.Shape("disc", 33, 52, 34, 16, colour).Shape("rect", 31, 40, 5, 18, colour).Shape("rect", 64, 40, 5, 18, colour); break;
    case 2: d.Shape("disc", 45, 55, 10, 10, colour); break;
    case 3: d.Shape("rect", 41, 46, 18, 3, colour).Shape("disc", 46, 55, 8, 9, colour); break;
    case 4: d.Shape("rect", 28, 26, 5, 20, colour).Shape("rect", 67, 26, 5, 20, colour); break;
    case 5: d.Shape("down", 34, 56, 32, 10, colour); break;
    case 6: d.Shape("rect", 40, 46, 20, 3, colour).Shape("disc", 36, 46, 6, 8, colour).Shape("disc", 58, 46, 6, 8, colour); break;
    default: d.Shape("disc", 35, 46, 30, 20, colour); break;
    }
    w.Add(PartNumber(kFacialHair, i), d);
  }
}

void Glasses(Writer &w) {
  const char *const frames[] = {"202020", "806020", "A02020", "2040A0", "404040", "C0A040"};
  for (int i = 0; i < kCounts[kGlasses]; ++i) {
    const int width = 14 + i % 3 * 2, height = 9 + i % 2 * 2;
    const int top = 31 - height / 2;
    Drawing d = FacePart();
    // The last two glint: a light spot crosses the lenses, one cel a step.
    const int cels = i >= 4 ? 4 : 1;
    for (int cel = 0; cel < cels; ++cel) {
      // The bridge fills the gap between the frames: with width 14 it runs from column 47 to 53,
      // which is 20 - 14 = 6 wide.
      d.Cel()
          .Shape("frame", 40 - width / 2, top, width, height, frames[i])
          .Shape("frame", 60 - width / 2, top, width, height, frames[i])
          .Shape("rect", 40 + width / 2, 30, 20 - width, 2, frames[i])
          .Shape("rect", 40 - width / 2 - 5, top + 1, 5, 2, frames[i])
          .Shape("rect", 60 + width / 2, top + 1, 5, 2, frames[i]);
      // The spot moves 3 pixels a cel, from offset 3 to 12, which stays inside the frames 16 and
      // 18 wide that reach this.
      if (cels > 1)
        d.Shape("rect", 40 - width / 2 + 3 + cel * 3, top + 3, 2, 2, "FFFFFF")
            .Shape("rect", 60 - width / 2 + 3 + cel * 3, top + 3, 2, 2, "FFFFFF");
    }
    w.Add(PartNumber(kGlasses, i), d);
  }
}

// ---- The face tool's views ----

const char *const kPanel = "D8D0C0";
const char *const kButton = "B8C4D4";
const char *const kDark = "303848";

// A button of four cels in its place on the tool's screen: normal, pressed, disabled and
// highlighted.
Drawing PlacedButton(int x, int y, int w, int h, const std::string &label, int canvasWidth = 640, int canvasHeight = 480) {
  // With a canvas of the screen's size the button's place ends up in the sprite's offsets, and the
  // view itself can stand at (0, 0). A canvas as small as the button leaves the placing to the
  // dialog.
  Drawing d(canvasWidth, canvasHeight);
  for (const char *fill : {kButton, "8894A8", "C8C8C8", "D8E4F4"})
    d.Cel().Shape("rect", x, y, w, h, fill, label).Shape("border", x, y, w, h, kDark);
  return d;
}

// An arrow button with a triangle on it.
Drawing ArrowButton(int x, int y, const char *triangle) {
  Drawing d(640, 480);
  for (const char *fill : {kButton, "8894A8", "C8C8C8", "D8E4F4"})
    d.Cel().Shape("rect", x, y, 24, 22, fill).Shape("border", x, y, 24, 22, kDark).Shape(triangle, x + 6, y + 6, 12, 10,
                                                                                          kDark);
  return d;
}

// A radio look: cels 0 to 3 unchecked, 4 to 7 checked.
Drawing TabLook(int x, int y, int w, int h, const std::string &label) {
  Drawing d(640, 480);
  for (const char *fill : {"C0B8A8", "A8A090", "D0D0D0", "D0C8B8", "F8F0D8", "F8F0D8", "E0E0E0", "FFF8E0"})
    d.Cel().Shape("rect", x, y, w, h, fill, label).Shape("border", x, y, w, h, kDark);
  return d;
}

Drawing SideChoice(int x, int y, const std::string &label) {
  Drawing d(640, 480);
  for (int cel = 0; cel < 8; ++cel) {
    // Cels 2 and 6 are the greyed looks of the unchecked and the checked state; from cel 4 on the
    // dot is added.
    d.Cel().Shape("disc", x, y + 3, 14, 14, kDark).Shape("disc", x + 2, y + 5, 10, 10, cel == 2 || cel == 6 ? "D0D0D0" : "FFFFFF");
    if (cel >= 4)
      d.Shape("disc", x + 4, y + 7, 6, 6, kDark);
    d.Text(x + 18, y, 110, 20, cel == 2 || cel == 6 ? "808080" : "101010", 12, label);
  }
  return d;
}

void ToolViews(Writer &w) {
  Drawing background(640, 480);
  background.Cel()
      .Shape("rect", 0, 0, 640, 480, kPanel)
      .Shape("rect", 4, 2, 632, 176, "ECE6DA")
      .Shape("border", 4, 2, 632, 176, "908878")
      .Shape("rect", 256, 292, 128, 108, "F4F0E8")
      .Shape("frame", 256, 292, 128, 108, "908878")
      .Shape("border", 0, 0, 640, 480, kDark);
  w.Add(2000017, background);

  struct Labelled {
    int number, x, y, w, h;
    const char *label;
  };
  const Labelled buttons[] = {{2000035, 10, 414, 96, 26, "Random"}, {2000036, 112, 414, 96, 26, "Remove"},
                              {2000021, 214, 414, 96, 26, "Centre"}, {2000003, 10, 446, 96, 26, "New"},
                              {2000016, 112, 446, 96, 26, "Open"},   {2000059, 214, 446, 96, 26, "Help"},
                              {2000005, 520, 436, 110, 34, "Done"},  {2000042, 2, 179, 22, 16, "<"},
                              {2000043, 616, 179, 22, 16, ">"}};
  for (const Labelled &b : buttons)
    w.Add(b.number, PlacedButton(b.x, b.y, b.w, b.h, b.label));
  w.Add(2000090, ArrowButton(406, 312, "up"));
  w.Add(2000091, ArrowButton(406, 360, "down"));
  w.Add(2000092, PlacedButton(390, 336, 24, 22, "<"));
  w.Add(2000093, PlacedButton(422, 336, 24, 22, ">"));

  // The colour buttons: four looks, then the four looks of the chosen colour.
  for (int c = 0; c < 4; ++c) {
    // The four rows start at 300, 324, 348 and 372, one a skin tone, so button 2000025 + c shows
    // kSkin[c].
    const int x = 176, y = 300 + c * 24;
    Drawing d(640, 480);
    for (int cel = 0; cel < 8; ++cel) {
      d.Cel().Shape("rect", x, y, 60, 20, cel % 4 == 2 ? "C8C8C8" : kSkin[c]);
      d.Shape(cel >= 4 ? "frame" : "border", x, y, 60, 20, cel >= 4 ? "E0A000" : kDark);
    }
    w.Add(2000025 + c, d);
  }

  const char *const tabs[] = {"Body", "Clothes", "Head", "Eyes", "Hair", "Nose", "Mouth", "Brows", "Beard", "Glasses"};
  // A step of 62 with a width of 60 leaves gaps of 2 pixels, and the tenth tab ends at column 628.
  for (int i = 0; i < 10; ++i)
    w.Add(2000300 + i, TabLook(10 + 62 * i, 226, 60, 24, tabs[i]));

  // The kind title, one cel a kind.
  Drawing titles(640, 480);
  // This order sets the cel numbers and differs from both the tabs' and the kinds' order.
  for (const char *title : {"Head", "Body", "Eyes", "Eyebrows", "Nose", "Mouth", "Hair", "Clothes", "Glasses", "Facial hair"})
    titles.Cel().Text(220, 258, 200, 26, "203080", 18, title);
  w.Add(2000094, titles);

  Drawing sideFrame(640, 480);
  sideFrame.Cel().Shape("frame", 462, 296, 160, 96, "908878").Text(470, 298, 144, 18, "203080", 12, "Which side");
  w.Add(2000095, sideFrame);
  w.Add(2000096, SideChoice(474, 318, "Left only"));
  w.Add(2000097, SideChoice(474, 342, "Right only"));
  w.Add(2000098, SideChoice(474, 366, "Both"));

  // The page buttons (their number is their label) and the frames and previews of the cells.
  Drawing page(24, 16);
  for (const char *fill : {"C0B8A8", "A8A090", "D0D0D0", "D0C8B8", "F8F0D8", "F8F0D8", "E0E0E0", "FFF8E0"})
    page.Cel().Shape("rect", 0, 0, 24, 16, fill).Shape("border", 0, 0, 24, 16, kDark);
  w.Add(2000077, page);
  Drawing frame(100, 86);
  const char *const frameLooks[] = {"A09888", "A09080", "988C80", "908478", "E0A000", "E0A000", "E0A000", "E0A000",
                                    "4070C0", "4070C0", "4070C0", "4070C0"};
  for (const char *look : frameLooks)
    frame.Cel().Shape("frame", 0, 0, 100, 86, look);
  w.Add(2000080, frame);
  Drawing preview(100, 86);
  for (const char *fill : {"F8F4EC", "FFF0B0", "E0E0E0", "EAF0FF"})
    preview.Cel().Shape("rect", 0, 0, 100, 86, fill);
  w.Add(2000037, preview);
  // A head's outline beside a torso's preview.
  Drawing outline = FacePart();
  outline.Cel().Shape("disc", 28, 8, 44, 54, "D8D0C8").Cel().Shape("disc", 26, 6, 48, 58, "A09890");
  w.Add(2000076, outline);

  // The named faces' dialogs: open and save, their list backgrounds, the name field, the
  // replace question and their buttons (OK and Cancel placed by the dialog, Delete by its view).
  for (int number : {2000052, 2000053}) {
    Drawing picture(400, 250);
    picture.Cel()
        .Shape("rect", 0, 0, 400, 250, "F0ECE0")
        .Shape("rect", 0, 0, 400, 28, "304060")
        .Text(0, 2, 400, 24, "FFFFFF", 15, number == 2000052 ? "Open a Face" : "Store the Face")
        .Shape("rect", 54, 88, 108, 92, "F8F4EC")
        .Shape("border", 54, 88, 108, 92, "908878")
        .Shape("border", 0, 0, 400, 250, kDark);
    if (number == 2000053)
      picture.Text(203, 28, 170, 12, "203080", 10, "Name of the face");
    w.Add(number, picture);
  }
  for (int number : {2000074, 2000075}) {
    // 9 * 16 + 12 = 156 for the first list and 8 * 16 + 12 = 140 for the second.
    const int height = (number == 2000074 ? 9 : 8) * 16 + 12;
    Drawing list(180, height);
    list.Cel().Shape("rect", 0, 0, 180, height, "FFFFFF").Shape("border", 0, 0, 180, height, "908878");
    w.Add(number, list);
  }
  Drawing name(176, 28);
  name.Cel().Shape("rect", 0, 0, 176, 28, "FFFFFF").Shape("border", 0, 0, 176, 28, "908878");
  w.Add(2000072, name);
  Drawing question(210, 230);
  question.Cel()
      .Shape("rect", 0, 0, 210, 230, "F0ECE0")
      .Shape("rect", 0, 0, 210, 28, "304060")
      .Text(0, 2, 210, 24, "FFFFFF", 15, "Replace this face?")
      .Shape("border", 0, 0, 210, 230, kDark);
  w.Add(2000081, question);
  // A canvas of the button's own size gives offsets of 0, unlike Delete below, whose 400 by 250
  // canvas matches the two dialogs' pictures and fixes it at (307, 218).
  w.Add(2000057, PlacedButton(0, 0, 80, 24, "OK", 80, 24));
  w.Add(2000056, PlacedButton(0, 0, 80, 24, "Cancel", 80, 24));
  w.Add(2000082, PlacedButton(307, 218, 80, 24, "Delete", 400, 250));
}

using Builder = std::function<void(Writer &)>;
// Indexed by package number minus kFirstPackage. Slot 0 is empty because BuildKelvoFile handles
// that package itself; calling it would throw.
const Builder kBuilders[] = {nullptr, [](Writer &w) { Torsos(w), Clothing(w); }, Heads, Eyes, Hair, Noses, Mouths, Brows,
                             FacialHair, Glasses};
} // namespace

std::string KelvoCatalogue() {
  std::string text = "; The face tool's parts: each value the first view of one part.\r\n[TORSO]\r\n";
  for (int i = 0; i < kCounts[kTorso]; ++i) {
    // Keys count from 1 and refer to the CLOTHING section: the first torso gives "1=1100000 1-5",
    // the last one "4=1100030 16-18 19 20".
    const int first = i * kClothingPerTorso + 1, last = first + kClothingPerTorso - 1;
    // The last torso names its clothing as a range and single keys.
    text += std::to_string(i + 1) + "=" + std::to_string(PartNumber(kTorso, i)) + " " +
            (i == kCounts[kTorso] - 1 ? std::to_string(first) + "-" + std::to_string(last - 2) + " " +
                                            std::to_string(last - 1) + " " + std::to_string(last)
                                      : std::to_string(first) + "-" + std::to_string(last)) +
            "\r\n";
  }
  for (int kind = kClothing; kind <= kGlasses; ++kind) {
    text += std::string("[") + kSections[kind] + "]\r\n";
    for (int i = 0; i < kCounts[kind]; ++i)
      text += std::to_string(i + 1) + "=" + std::to_string(PartNumber(kind, i)) + "\r\n";
  }
  return text;
}

std::string BuildKelvoFile(Packages &packages, const fs::path &out) {
  const std::string name = out.filename().string();
  if (name == "kelvo.ini") {
    return WriteWholeFile(out, KelvoCatalogue());
  }
  int number = 0;
  char rest[8] = "";
  // The second field must be exactly ".prf"; the limit of 7 characters fits rest with its end
  // mark, and a longer extension fails the comparison. The range check keeps the index into
  // kBuilders within its ten slots.
  if (std::sscanf(name.c_str(), "%d%7s", &number, rest) != 2 || std::string(rest) != ".prf" ||
      number < kFirstPackage || number > kFirstPackage + 9)
    return "not a face package: " + name;
  Writer writer{packages, out, ""};
  if (number == kFirstPackage) {
    ToolViews(writer);
    const std::string catalogue = KelvoCatalogue();
    const std::vector<uint8_t> bytes(catalogue.begin(), catalogue.end());
    // Both numbers get the same bytes. An error from the views or the first copy stops further
    // adds and keeps its text.
    for (int resource : {kCatalogue, kCatalogueCopy})
      if (writer.error.empty())
        writer.error = packages.Add(out, kResINI, static_cast<uint32_t>(resource), bytes);
  } else {
    kBuilders[number - kFirstPackage](writer);
  }
  return writer.error;
}
} // namespace discbuilder
