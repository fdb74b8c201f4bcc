#include "manifest.h"
#include "writefile.h"
#include "anagrams.h"
#include "battleships.h"
#include "characters.h"
#include "chessviews.h"
#include "bumper.h"
#include "dominoes.h"
#include "mancala.h"
#include "backgammonthrow.h"
#include "pachisi.h"
#include "ravuro.h"
#include "yacht.h"
#include "videopoker.h"
#include "drawing.h"
#include "fonts.h"
#include "kelvo.h"
#include "mjlayouts.h"
#include "mjtiles.h"
#include "movie.h"
#include "packages.h"
#include "sampler.h"
#include "wordlists.h"
#include "platform/restype.h"
#include "platform/texbuilder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <cstdio>
#include <cstdlib>

namespace discbuilder {
namespace {
namespace fs = std::filesystem;

struct Context {
  fs::path data, out;
  Packages *packages;
};

using Action = std::function<std::string(const Context &, const std::vector<std::string> &)>;

std::string MakeFolder(const Context &c, const std::vector<std::string> &args) {
  fs::path folder = Inside(c.out, args[0]);
  if (folder.empty())
    return "folder outside the data set: " + args[0];
  std::error_code error;
  fs::create_directories(folder, error);
  return error ? "cannot make " + folder.string() + ": " + error.message() : "";
}

// The bytes of a source file, or why there are none.
std::string ReadSource(const fs::path &source, std::vector<uint8_t> &bytes) {
  std::ifstream in(source, std::ios::binary);
  if (!in)
    return "cannot read " + source.string();
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return "";
}

std::string CopyFile(const Context &c, const std::vector<std::string> &args) {
  fs::path from = Inside(c.data, args[0]), to = Inside(c.out, args[1]);
  if (from.empty() || to.empty())
    return "path outside its folder: " + args[0] + " -> " + args[1];
  std::vector<uint8_t> bytes;
  std::error_code error;
  if (!fs::is_regular_file(from, error) || !ReadSource(from, bytes).empty())
    return "cannot copy " + from.string();
  return WriteWholeFile(to, bytes.data(), bytes.size());
}

// The file whose presence in a drive's root marks the data.
std::string WriteMarker(const Context &c, const std::vector<std::string> &args) {
  fs::path to = Inside(c.out, args[0]);
  if (to.empty())
    return "marker outside the data set: " + args[0];
  return WriteWholeFile(to, std::string("Placeholder data set\r\n"));
}

bool ReadNumber(const std::string &text, uint32_t &number) {
  char *end = nullptr;
  unsigned long value = std::strtoul(text.c_str(), &end, 10);
  number = static_cast<uint32_t>(value);
  return !text.empty() && *end == 0 && value > 0 && value <= 0xFFFFFFFFul;
}

// PACKAGE NUMBER DATA: the package, the number and the bytes of the text source; an error
// text when one of them is bad.
std::string ReadSourceStep(const Context &c, const std::vector<std::string> &args, fs::path &package, uint32_t &number,
                           std::vector<uint8_t> &bytes) {
  package = Inside(c.out, args[0]);
  fs::path source = Inside(c.data, args[2]);
  if (package.empty() || source.empty())
    return "path outside its folder: " + args[0] + " <- " + args[2];
  if (!ReadNumber(args[1], number))
    return "bad resource number " + args[1];
  return ReadSource(source, bytes);
}

// PACKAGE DATA: the package and the text of the source; an error text when one of them
// is bad.
std::string ReadPackageAndSource(const Context &c, const std::vector<std::string> &args, fs::path &package,
                                 std::string &text) {
  package = Inside(c.out, args[0]);
  fs::path source = Inside(c.data, args[1]);
  if (package.empty() || source.empty())
    return "path outside its folder: " + args[0] + " <- " + args[1];
  std::vector<uint8_t> bytes;
  if (std::string error = ReadSource(source, bytes); !error.empty())
    return error;
  text.assign(bytes.begin(), bytes.end());
  return "";
}

// PACKAGE: the views that `build` draws into the package.
std::string AddBuiltViews(const Context &c, const std::vector<std::string> &args,
                          std::string (*build)(Packages &, const fs::path &)) {
  fs::path package = Inside(c.out, args[0]);
  return package.empty() ? "path outside its folder: " + args[0] : build(*c.packages, package);
}

// A "TXT " table: the text source's bytes as they are.
std::string AddTextTable(const Context &c, const std::vector<std::string> &args) {
  fs::path package;
  uint32_t number = 0;
  std::vector<uint8_t> text;
  if (std::string error = ReadSourceStep(c, args, package, number, text); !error.empty())
    return error;
  return c.packages->Add(package, kResTXT, number, text);
}

using SpriteMaker = std::vector<uint8_t> (*)(const std::string &, const std::string &, int);

std::string AddSprite(const Context &c, const std::vector<std::string> &args, SpriteMaker make) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0, cels = 1;
  if (package.empty())
    return "package outside the data set: " + args[0];
  if (!ReadNumber(args[1], number) || (args.size() > 4 && !ReadNumber(args[4], cels)))
    return "bad number in sprite step";
  std::vector<uint8_t> sprite = make(args[2], args[3], static_cast<int>(cels));
  if (sprite.empty())
    return "bad sprite size or colour: " + args[2] + " " + args[3];
  return c.packages->Add(package, kResTEX, number, sprite);
}

std::string AddBoxSprite(const Context &c, const std::vector<std::string> &args) {
  return AddSprite(c, args, MakeBoxSprite);
}
std::string AddBevelSprite(const Context &c, const std::vector<std::string> &args) {
  return AddSprite(c, args, MakeBevelSprite);
}
// PACKAGE NUMBER WxH RRGGBB CELS LABEL: a bevel with a dark bold label, '_' a blank.
std::string AddLabelledBevelSprite(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0, cels = 0;
  if (package.empty())
    return "package outside the data set: " + args[0];
  if (!ReadNumber(args[1], number) || !ReadNumber(args[4], cels))
    return "bad number in labelbevel step";
  std::string text = args[5];
  std::replace(text.begin(), text.end(), '_', ' ');
  RenderedLine label = RenderLine(FontFolder() / "DejaVuSans-Bold.ttf", 10, 0x202020, text);
  if (!label.error.empty())
    return label.error;
  std::vector<uint8_t> sprite =
      MakeLabelledBevelSprite(args[2], args[3], static_cast<int>(cels), label.rgba, label.width, label.height);
  if (sprite.empty())
    return "bad sprite size or colour: " + args[2] + " " + args[3];
  return c.packages->Add(package, kResTEX, number, sprite);
}
// PACKAGE NUMBER WxH RRGGBB CELS DIRECTION: a bevel with a dark triangle pointing up, down,
// left or right (the arrow buttons of lists, spin boxes and picture scrolls).
std::string AddArrowBevelSprite(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0, cels = 0;
  if (package.empty())
    return "package outside the data set: " + args[0];
  if (!ReadNumber(args[1], number) || !ReadNumber(args[4], cels))
    return "bad number in arrowbevel step";
  const std::string &direction = args[5];
  const bool across = direction == "left" || direction == "right";
  if (!across && direction != "up" && direction != "down")
    return "arrowbevel points up, down, left or right, not " + direction;
  // A base of 7 pixels (odd, so the tip is one pixel) and a height of 4.
  const int base = 7, height = 4;
  const int width = across ? height : base, tall = across ? base : height;
  std::vector<uint8_t> triangle(4 * static_cast<size_t>(width) * tall, 0);
  for (int y = 0; y < tall; ++y)
    for (int x = 0; x < width; ++x) {
      // Distance from the tip along the arrow, and from the middle line across it.
      const int along = direction == "up" ? y : direction == "down" ? tall - 1 - y : direction == "left" ? x : width - 1 - x;
      const int aside = across ? std::abs(y - base / 2) : std::abs(x - base / 2);
      if (aside > along)
        continue;
      uint8_t *p = &triangle[4 * (static_cast<size_t>(y) * width + x)];
      p[0] = p[1] = p[2] = 0x20;
      p[3] = 0xFF;
    }
  std::vector<uint8_t> sprite = MakeLabelledBevelSprite(args[2], args[3], static_cast<int>(cels), triangle, width, tall);
  if (sprite.empty())
    return "bad sprite size or colour: " + args[2] + " " + args[3];
  return c.packages->Add(package, kResTEX, number, sprite);
}
std::string AddMenuFrameSprite(const Context &c, const std::vector<std::string> &args) {
  return AddSprite(c, args, MakeMenuFrameSprite);
}

// KIND PACKAGE NUMBER WxH RRGGBB, the kind being the step's own name.
std::string AddChoiceSprite(const Context &c, const std::string &kind, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0;
  if (package.empty())
    return "package outside the data set: " + args[0];
  if (!ReadNumber(args[1], number))
    return "bad number in " + kind + " step";
  std::vector<uint8_t> sprite = MakeChoiceSprite(kind, args[2], args[3]);
  if (sprite.empty())
    return "bad sprite size or colour: " + args[2] + " " + args[3];
  return c.packages->Add(package, kResTEX, number, sprite);
}

bool ReadSigned(const std::string &text, int &value) {
  char *end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  value = static_cast<int>(v);
  return !text.empty() && *end == 0 && v > -1000 && v < 1000;
}

bool ReadColour(const std::string &text, uint32_t &rgb) {
  char *end = nullptr;
  rgb = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
  return text.size() == 6 && *end == 0;
}

// PACKAGE NUMBER FONTFILE POINTS RRGGBB SPACING
std::string AddSheetFont(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]), file = Inside(FontFolder(), args[2]);
  uint32_t number = 0, rgb = 0;
  int points = 0, spacing = 0;
  if (package.empty() || file.empty())
    return "path outside its folder: " + args[0] + " <- " + args[2];
  if (!ReadNumber(args[1], number) || !ReadSigned(args[3], points) || !ReadColour(args[4], rgb) ||
      !ReadSigned(args[5], spacing))
    return "bad number or colour in sheetfont step";
  RenderedFont font = RenderSheetFont(file, points, rgb, spacing);
  return font.error.empty() ? c.packages->Add(package, kResTEX, number, font.sheet) : font.error;
}

// PACKAGE NUMBER SHEET FONTFILE POINTS RRGGBB
std::string AddRectFont(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]), file = Inside(FontFolder(), args[3]);
  uint32_t number = 0, sheet = 0, rgb = 0;
  int points = 0;
  if (package.empty() || file.empty())
    return "path outside its folder: " + args[0] + " <- " + args[3];
  if (!ReadNumber(args[1], number) || !ReadNumber(args[2], sheet) || sheet > 0xFFFF || !ReadSigned(args[4], points) ||
      !ReadColour(args[5], rgb))
    return "bad number or colour in rectfont step";
  RenderedFont font = RenderRectFont(file, points, rgb, static_cast<uint16_t>(sheet));
  if (!font.error.empty())
    return font.error;
  if (std::string error = c.packages->Add(package, kResTEX, sheet, font.sheet); !error.empty())
    return error;
  return c.packages->Add(package, MakeResType("FONT"), number, font.font);
}

// PACKAGE NUMBER FONTFILE: an outline font file as it is.
std::string AddFontFile(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]), file = Inside(FontFolder(), args[2]);
  uint32_t number = 0;
  if (package.empty() || file.empty())
    return "path outside its folder: " + args[0] + " <- " + args[2];
  if (!ReadNumber(args[1], number))
    return "bad resource number " + args[1];
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.empty())
    return "cannot read " + file.string();
  return c.packages->Add(package, MakeResType("FNTF"), number, bytes);
}

// A "WAV " tone: frequency in Hz and length in milliseconds.
std::string AddTone(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0, hertz = 0, milliseconds = 0;
  if (package.empty())
    return "package outside the data set: " + args[0];
  if (!ReadNumber(args[1], number) || !ReadNumber(args[2], hertz) || !ReadNumber(args[3], milliseconds))
    return "bad number in wav step";
  std::vector<uint8_t> wave = MakeToneWave(hertz, milliseconds);
  if (wave.empty())
    return "bad tone: " + args[2] + " Hz, " + args[3] + " ms";
  return c.packages->Add(package, kResWAV, number, wave);
}

// PACKAGE NUMBER DATA: a sprite drawn from the shapes and labels of a text source.
std::string AddDrawing(const Context &c, const std::vector<std::string> &args) {
  fs::path package;
  uint32_t number = 0;
  std::vector<uint8_t> bytes;
  if (std::string error = ReadSourceStep(c, args, package, number, bytes); !error.empty())
    return error;
  std::string error;
  std::vector<uint8_t> sprite = MakeDrawnSprite(std::string(bytes.begin(), bytes.end()), error);
  return sprite.empty() ? args[2] + ", " + error : c.packages->Add(package, kResTEX, number, sprite);
}

// PACKAGE DATA: the 3D chessboard's views from its lattice of square corners.
std::string AddChessViews(const Context &c, const std::vector<std::string> &args) {
  fs::path package;
  std::string text;
  if (std::string error = ReadPackageAndSource(c, args, package, text); !error.empty())
    return error;
  std::string error = AddChessBoardViews(*c.packages, package, text);
  return error.empty() ? "" : args[1] + ", " + error;
}

// WxH RRGGBB INK FONTFILE POINTS DATA from `first` on: a plain picture with the lines
// of a text source centred on it.
std::string ReadTextPicture(const Context &c, const std::vector<std::string> &args, size_t first, TextPicture &picture,
                            uint32_t &ink) {
  uint32_t fill = 0;
  int points = 0;
  fs::path font = Inside(FontFolder(), args[first + 3]), source = Inside(c.data, args[first + 5]);
  if (font.empty() || source.empty())
    return "path outside its folder: " + args[first + 3] + " " + args[first + 5];
  if (std::sscanf(args[first].c_str(), "%dx%d", &picture.width, &picture.height) != 2 || picture.width < 1 ||
      picture.height < 1 || picture.width > 2048 || picture.height > 2048 || !ReadColour(args[first + 1], fill) ||
      !ReadColour(args[first + 2], ink) || !ReadSigned(args[first + 4], points))
    return "bad size, colour or points: " + args[first] + " " + args[first + 1] + " " + args[first + 2];
  std::vector<uint8_t> bytes;
  if (std::string error = ReadSource(source, bytes); !error.empty())
    return error;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  picture.rgba.clear();
  for (int p = 0; p < picture.width * picture.height; ++p)
    picture.rgba.insert(picture.rgba.end(), {uint8_t(fill >> 16), uint8_t(fill >> 8), uint8_t(fill), 255});
  return DrawTextLines(font, points, ink, lines, picture);
}

// PACKAGE NUMBER WxH RRGGBB INK FONTFILE POINTS DATA: a "TEX " picture with its text.
std::string AddTextPicture(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0, ink = 0;
  if (package.empty() || !ReadNumber(args[1], number))
    return "bad package or number in picture step: " + args[0] + " " + args[1];
  TextPicture picture;
  if (std::string error = ReadTextPicture(c, args, 2, picture, ink); !error.empty())
    return error;
  TEX tex;
  tex.AddImage(picture.rgba.data(), picture.width, picture.height, 4, false, false);
  return c.packages->Add(package, kResTEX, number, SerializedSprite(tex));
}

// OUT FRAMES WxH RRGGBB INK FONTFILE POINTS DATA: a placeholder movie file.
std::string WriteMovie(const Context &c, const std::vector<std::string> &args) {
  fs::path to = Inside(c.out, args[0]);
  uint32_t frames = 0, ink = 0;
  if (to.empty() || !ReadNumber(args[1], frames))
    return "bad file or frame count in movie step: " + args[0] + " " + args[1];
  TextPicture still;
  if (std::string error = ReadTextPicture(c, args, 2, still, ink); !error.empty())
    return error;
  std::vector<uint8_t> movie = MakeMovie(still, frames, ink);
  if (movie.empty())
    return "movie out of range: " + args[2] + ", " + args[1] + " frames";
  return WriteWholeFile(to, movie.data(), movie.size());
}

// PACKAGE DATA: a computer character's pictures, blinks, habits and spoken lines.
std::string AddCharacter(const Context &c, const std::vector<std::string> &args) {
  fs::path package;
  std::string text;
  if (std::string error = ReadPackageAndSource(c, args, package, text); !error.empty())
    return error;
  std::string error = BuildCharacter(*c.packages, package, c.data, text, c.out / ".voices");
  return error.empty() ? "" : args[1] + ": " + error;
}

// PACKAGE LINES CHARACTER...: the sampler's character lines.
std::string AddSamplerLines(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]), lines = Inside(c.data, args[1]);
  if (package.empty() || lines.empty())
    return "path outside its folder: " + args[0] + " <- " + args[1];
  std::vector<std::string> sources;
  for (size_t i = 2; i < args.size(); ++i) {
    fs::path source = Inside(c.data, args[i]);
    std::vector<uint8_t> bytes;
    if (source.empty())
      return "path outside its folder: " + args[i];
    if (std::string error = ReadSource(source, bytes); !error.empty())
      return error;
    sources.emplace_back(bytes.begin(), bytes.end());
  }
  std::string error = BuildSamplerLines(*c.packages, package, lines, sources, c.out / ".voices");
  return error.empty() ? "" : args[1] + ": " + error;
}

// PACKAGE FIRST COUNT: the built-in face pictures.
std::string AddFaces(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t first = 0, count = 0;
  if (package.empty() || !ReadNumber(args[1], first) || !ReadNumber(args[2], count) || count > 1000)
    return "bad package or numbers in faces step";
  return BuildFacePictures(*c.packages, package, first, static_cast<int>(count));
}

// OUT: a file of the face folder's data set, "kelvo.ini" or one of its packages (kelvo.h).
std::string AddKelvoFile(const Context &c, const std::vector<std::string> &args) {
  fs::path out = Inside(c.out, args[0]);
  return out.empty() ? "face file outside the data set: " + args[0] : BuildKelvoFile(*c.packages, out);
}

// PACKAGE NUMBER KIND: a generated picture of the Mahjong tile games (mjtiles.h).
std::string AddMahjongTiles(const Context &c, const std::vector<std::string> &args) {
  fs::path package = Inside(c.out, args[0]);
  uint32_t number = 0;
  if (package.empty() || !ReadNumber(args[1], number))
    return "bad package or number in mjtiles step: " + args[1];
  std::string error;
  std::vector<uint8_t> sprite = MahjongTileSprite(args[2], error);
  return sprite.empty() ? args[2] + ": " + error : c.packages->Add(package, kResTEX, number, sprite);
}

// OUT DATA INDEX: the layout at INDEX (from 0) of a layout text as a Mahjong layout file.
std::string WriteMahjongLayout(const Context &c, const std::vector<std::string> &args) {
  fs::path to = Inside(c.out, args[0]), source = Inside(c.data, args[1]);
  char *end = nullptr;
  const long index = std::strtol(args[2].c_str(), &end, 10);
  if (to.empty() || source.empty() || args[2].empty() || *end != 0)
    return "bad file or index in mjlayout step: " + args[0] + " " + args[2];
  std::vector<uint8_t> text;
  if (std::string error = ReadSource(source, text); !error.empty())
    return error;
  std::string error;
  std::vector<uint8_t> record = MakeMahjongLayoutFile(std::string(text.begin(), text.end()), int(index), error);
  if (record.empty())
    return args[1] + ": " + error;
  return WriteWholeFile(to, record.data(), record.size());
}

// PACKAGE: Battling Ships' views drawn from the game's geometry.
std::string AddBattleShipsViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildBattleShipsViews);
}

// PACKAGE: the views of Dominoes' bones.
std::string AddDominoesViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildDominoesViews);
}

// The words a word list leaves out, from a source in the data folder.
std::string ReadExcluded(const Context &c, const std::string &source, ExcludedWords &excluded) {
  fs::path file = Inside(c.data, source);
  return file.empty() ? "path outside its folder: " + source : ReadExcludedWords(file, excluded);
}

// How many words a list lost, for the one building the data set to see.
void ReportLeftOut(const fs::path &out, size_t left, const char *what) {
  std::printf("discbuilder: %s: %zu %s left out\n", out.filename().string().c_str(), left, what);
}

// OUT ("dict<L>.dat") EXCLUDED: the word list of one length from the installed word lists.
std::string AddWordList(const Context &c, const std::vector<std::string> &args) {
  fs::path out = Inside(c.out, args[0]);
  if (out.empty())
    return "word list outside the data set: " + args[0];
  ExcludedWords excluded;
  size_t left = 0;
  std::string error = ReadExcluded(c, args[1], excluded);
  if (error.empty())
    error = WriteWordList("/usr/share/dict/scowl", out, excluded, left);
  if (error.empty())
    ReportLeftOut(out, left, "words");
  return error;
}

// OUT EXCLUDED: the look-up's definitions from the installed WordNet data.
std::string AddDefinitions(const Context &c, const std::vector<std::string> &args) {
  fs::path out = Inside(c.out, args[0]);
  if (out.empty())
    return "definitions outside the data set: " + args[0];
  ExcludedWords excluded;
  size_t left = 0, cut = 0, marked = 0;
  std::string error = ReadExcluded(c, args[1], excluded);
  if (error.empty())
    error = WriteDefinitions("/usr/share/wordnet", out, excluded, left, cut, marked);
  if (error.empty()) {
    ReportLeftOut(out, left, "senses");
    ReportLeftOut(out, marked, "senses marked offensive");
    ReportLeftOut(out, cut, "examples");
  }
  return error;
}

// PACKAGE: the views of Mancala's board, stones and highlights.
std::string AddMancalaViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildMancalaViews);
}

// PACKAGE: the pictures of Backgammon's throw: the cups' frames, flying and landed dice.
std::string AddBackgammonThrow(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildBackgammonThrowViews);
}

// PACKAGE: the views of Ravuro Zuziv's boards, pieces, shooter and effects.
std::string AddRavuroViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildRavuroViews);
}

// PACKAGE: the views of Pachisi's board, corners, pieces, dice and centre.
std::string AddPachisiViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildPachisiViews);
}

// PACKAGE: the views of Yacht's dice and cup.
std::string AddYachtViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildYachtViews);
}

// PACKAGE: the views of Video Poker and the casino floor, drawn from the machine's layout.
std::string AddVideoPokerViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildVideoPokerViews);
}

// PACKAGE: the views of Bumper, drawn from the board's point table.
std::string AddBumperViews(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildBumperViews);
}

// OUT DATA...: the sampler's numbered text file from its own texts and the shell's tables.
std::string AddNumberedTexts(const Context &c, const std::vector<std::string> &args) {
  fs::path out = Inside(c.out, args[0]);
  std::vector<fs::path> sources;
  for (size_t i = 1; i < args.size(); ++i) {
    sources.push_back(Inside(c.data, args[i]));
    if (sources.back().empty())
      return "path outside its folder: " + args[i];
  }
  return out.empty() ? "text file outside the data set: " + args[0] : WriteNumberedTexts(sources, out);
}

// PACKAGE: the sampler's card fronts, back and jokers.
std::string AddSamplerCards(const Context &c, const std::vector<std::string> &args) {
  return AddBuiltViews(c, args, BuildSamplerCards);
}

// OUT LIST EXCLUDED: an Anagrams word file ("common" or "obscure") from the installed word lists.
std::string AddAnagramsWords(const Context &c, const std::vector<std::string> &args) {
  fs::path out = Inside(c.out, args[0]);
  if (out.empty())
    return "word file outside the data set: " + args[0];
  ExcludedWords excluded;
  size_t left = 0;
  std::string error = ReadExcluded(c, args[2], excluded);
  if (error.empty())
    error = WriteAnagramsWords("/usr/share/dict", args[1], out, excluded, left);
  if (error.empty())
    ReportLeftOut(out, left, "words");
  return error;
}

// PACKAGE LINES: Anagrams' views, tones and song, and the skulls' lines spoken from LINES.
std::string AddAnagramsViews(const Context &c, const std::vector<std::string> &args) {
  fs::path package;
  std::string text;
  if (std::string error = ReadPackageAndSource(c, args, package, text); !error.empty())
    return error;
  if (std::string error = BuildAnagramsViews(*c.packages, package); !error.empty())
    return error;
  std::string error = BuildAnagramsLines(*c.packages, package, text, c.out / ".voices");
  return error.empty() ? "" : args[1] + ": " + error;
}

const struct {
  const char *name;
  size_t minArguments, maxArguments;
  Action action;
} kCommands[] = {
    {"folder", 1, 1, MakeFolder},
    {"copy", 2, 2, CopyFile},
    {"marker", 1, 1, WriteMarker},
    {"txt", 3, 3, AddTextTable},
    {"tex", 4, 5, AddBoxSprite},
    {"bevel", 4, 5, AddBevelSprite},
    {"labelbevel", 6, 6, AddLabelledBevelSprite},
    {"arrowbevel", 6, 6, AddArrowBevelSprite},
    {"check", 4, 4, [](const Context &c, const auto &a) { return AddChoiceSprite(c, "check", a); }},
    {"radio", 4, 4, [](const Context &c, const auto &a) { return AddChoiceSprite(c, "radio", a); }},
    {"tab", 4, 4, [](const Context &c, const auto &a) { return AddChoiceSprite(c, "tab", a); }},
    {"dialog", 4, 4, [](const Context &c, const auto &a) { return AddChoiceSprite(c, "dialog", a); }},
    {"menuframe", 4, 4, AddMenuFrameSprite},
    {"sheetfont", 6, 6, AddSheetFont},
    {"rectfont", 6, 6, AddRectFont},
    {"fntf", 3, 3, AddFontFile},
    {"wav", 4, 4, AddTone},
    {"drawing", 3, 3, AddDrawing},
    {"chess3d", 2, 2, AddChessViews},
    {"picture", 8, 8, AddTextPicture},
    {"movie", 8, 8, WriteMovie},
    {"character", 2, 2, AddCharacter},
    {"faces", 3, 3, AddFaces},
    {"mjlayout", 3, 3, WriteMahjongLayout},
    {"mjtiles", 3, 3, AddMahjongTiles},
    {"battleships", 1, 1, AddBattleShipsViews},
    {"kelvo", 1, 1, AddKelvoFile},
    {"dominoes", 1, 1, AddDominoesViews},
    {"wordlist", 2, 2, AddWordList},
    {"definitions", 2, 2, AddDefinitions},
    {"mancala", 1, 1, AddMancalaViews},
    {"backgammonthrow", 1, 1, AddBackgammonThrow},
    {"pachisi", 1, 1, AddPachisiViews},
    {"ravuro", 1, 1, AddRavuroViews},
    {"yacht", 1, 1, AddYachtViews},
    {"bumper", 1, 1, AddBumperViews},
    {"strings", 2, 16, AddNumberedTexts},
    {"samplercards", 1, 1, AddSamplerCards},
    {"anagramwords", 3, 3, AddAnagramsWords},
    {"anagrams", 2, 2, AddAnagramsViews},
    {"videopoker", 1, 1, AddVideoPokerViews},
    {"samplerlines", 3, 8, AddSamplerLines},
};
} // namespace

fs::path Inside(const fs::path &folder, const std::string &relative) {
  fs::path p(relative);
  if (relative.empty() || p.is_absolute() || p.has_root_name())
    return {};
  for (const auto &part : p.lexically_normal())
    if (part == "..")
      return {};
  return folder / p.lexically_normal();
}

std::vector<Step> ParseManifest(const std::string &text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream words(line);
    Step step{number, "", {}};
    if (!(words >> step.command))
      continue;
    for (std::string word; words >> word;)
      step.arguments.push_back(word);
    steps.push_back(step);
  }
  return steps;
}

std::string RunSteps(const std::vector<Step> &steps, const fs::path &data, const fs::path &out) {
  Packages packages;
  Context context{data, out, &packages};
  for (const auto &step : steps) {
    const auto *found = static_cast<decltype(&kCommands[0])>(nullptr);
    for (const auto &command : kCommands)
      if (step.command == command.name)
        found = &command;
    std::string where = "manifest line " + std::to_string(step.line) + ": ";
    if (!found)
      return where + "unknown command " + step.command;
    if (step.arguments.size() < found->minArguments || step.arguments.size() > found->maxArguments)
      return where + step.command + " takes " + std::to_string(found->minArguments) +
             (found->maxArguments > found->minArguments ? " to " + std::to_string(found->maxArguments) : "") +
             " argument(s)";
    if (std::string error = found->action(context, step.arguments); !error.empty())
      return where + error;
  }
  if (std::string error = packages.Finish(); !error.empty())
    return error;
  return WriteShippedList(steps, out);
}

// "shipped.txt": every file the data set ships, so an installer (and the tests' copy of a
// program folder) takes exactly these and never a file a program wrote beside them.
std::string WriteShippedList(const std::vector<Step> &steps, const fs::path &out) {
  std::vector<std::string> files;
  for (const auto &step : steps)
    if (step.command != "folder" && !step.arguments.empty())
      files.push_back(fs::path(step.arguments[step.command == "copy" ? 1 : 0]).lexically_normal().generic_string());
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  std::string list;
  for (const std::string &file : files)
    list += file + "\n";
  return WriteWholeFile(out / "shipped.txt", list);
}
} // namespace discbuilder
