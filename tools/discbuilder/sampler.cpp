#include "sampler.h"
#include "drawing.h"
#include "writefile.h"
#include "Demo/shell/shelltextnumbers.h"
#include "platform/restype.h"

#include <cctype>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>

namespace discbuilder {
namespace fs = std::filesystem;

namespace {
bool IsNumber(const std::string &word) {
  if (word.empty() || word.size() > 10)
    return false;
  for (char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  return std::stoull(word) <= 0xFFFFFFFFull;
}

const char *const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
struct Suit {
  const char *name;
  const char *colour;
  const char *sign;
};
// Clubs, diamonds, hearts, spades (the order of one-view fronts' cels).
const Suit kSuits[] = {{"clubs", "202020", "\\u2663"}, {"diamonds", "C02020", "\\u2666"},
                       {"hearts", "C02020", "\\u2665"}, {"spades", "202020", "\\u2660"}};

// One card cel of 50 x 51, the size the trick review's places leave a card: its hands lie 51
// pixels above the name plates, the points labels 62 below a card's top, and the played
// cards 60 apart with a label centred under each. A light face with its rank and suit
// written on it, and for a suited card its rank in the top left corner with the suit sign
// below it and beside it, so a card can be told in a hand fanned across (its left edge
// shows) or down (its top).
constexpr int kCardWidth = 50, kCardHeight = 51;
std::string CardCel(const std::string &top, const std::string &bottom, const char *ink, const char *face,
                    const char *sign = nullptr) {
  std::ostringstream cel;
  cel << "cel\n"
      << "rect 0 0 " << kCardWidth << " " << kCardHeight << " " << face << "\n"
      << "frame 0 0 " << kCardWidth << " " << kCardHeight << " 404040\n"
      << "text 2 17 " << kCardWidth - 4 << " 20 " << ink << " 16 " << top << "\n"
      << "text 2 36 " << kCardWidth - 4 << " 13 " << ink << " 9 " << bottom << "\n";
  if (sign)
    cel << "text 1 2 16 14 " << ink << " 11 " << top << "\n"
        << "text 1 16 16 14 " << ink << " 12 " << sign << "\n"
        << "text 17 2 14 14 " << ink << " 12 " << sign << "\n";
  return cel.str();
}

std::string AddDrawn(Packages &packages, const fs::path &package, uint32_t number, const std::string &text) {
  std::string error;
  std::vector<uint8_t> sprite = MakeDrawnSprite("size " + std::to_string(kCardWidth) + " " + std::to_string(kCardHeight) + "\n" + text, error);
  return sprite.empty() ? "card view " + std::to_string(number) + ": " + error
                        : packages.Add(package, kResTEX, number, sprite);
}
} // namespace

std::string WriteNumberedTexts(const std::vector<fs::path> &sources, const fs::path &out) {
  std::map<uint32_t, std::string> keyOf;
  std::ostringstream text;
  text << "# The sampler's numbered texts (built from the data set's sources).\r\n";
  // Only the sampler's own sources (the first, and those in its folder: the samples' texts)
  // name numbers; in the shell's key files a text may begin with a number ("2 doubles").
  for (size_t index = 0; index < sources.size(); ++index) {
    const fs::path &source = sources[index];
    const bool samplersOwn = index == 0 || std::find(source.begin(), source.end(), "Gamesampler") != source.end();
    std::ifstream in(source, std::ios::binary);
    if (!in)
      return "cannot read " + source.string();
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (line.empty() || !std::isupper(static_cast<unsigned char>(line[0])))
        continue;
      std::istringstream words(line);
      std::string name, second;
      words >> name >> second;
      const bool numbered = samplersOwn && IsNumber(second);
      const uint32_t number =
          numbered ? static_cast<uint32_t>(std::stoul(second)) : ShellTextNumber(name.c_str());
      auto [at, fresh] = keyOf.emplace(number, name);
      if (!fresh && at->second != name)
        return "keys " + at->second + " and " + name + " share the number " + std::to_string(number);
      if (numbered) {
        text << line << "\r\n";
        continue;
      }
      const size_t start = line.find_first_not_of(" \t", name.size());
      text << name << " " << number << " " << (start == std::string::npos ? "" : line.substr(start)) << "\r\n";
    }
  }
  return WriteWholeFile(out, text.str());
}

std::string BuildSamplerCards(Packages &packages, const fs::path &package) {
  // One view a card: spades, clubs, diamonds, hearts from 2800, ace first.
  const int kViewOrder[] = {3, 0, 1, 2};
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r) {
      const Suit &suit = kSuits[kViewOrder[s]];
      const uint32_t number = 2800 + static_cast<uint32_t>(s * 13 + r);
      if (std::string error = AddDrawn(packages, package, number, CardCel(kRanks[r], suit.name, suit.colour, "F8F8F0", suit.sign));
          !error.empty())
        return error;
    }
  // Four one-view fronts: cel (suit - 1) x 13 + rank - 2, the ace high.
  const char *const kFaces[] = {"F8F0E0", "E8F0F8", "F0F8E8", "F8E8F0"};
  for (int front = 0; front < 4; ++front) {
    std::string cels;
    for (const Suit &suit : kSuits)
      for (int r = 1; r <= 13; ++r)
        cels += CardCel(kRanks[r % 13], suit.name, suit.colour, kFaces[front], suit.sign);
    if (std::string error = AddDrawn(packages, package, 3150000 + static_cast<uint32_t>(front), cels); !error.empty())
      return error;
  }
  if (std::string error = AddDrawn(packages, package, 3100361, CardCel("~", "back", "F0F0F0", "2050A0"));
      !error.empty())
    return error;
  for (uint32_t joker = 0; joker < 12; ++joker)
    if (std::string error = AddDrawn(packages, package, 27300 + joker,
                                     CardCel("*", joker % 2 ? "joker 1" : "joker 2", "6020A0", "F8F8F0"));
        !error.empty())
      return error;
  return "";
}
} // namespace discbuilder
