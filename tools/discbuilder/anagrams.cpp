/*
 * Makes the data of an anagram game in three separate jobs: a word file, a set of drawn pictures
 * and tones, and spoken lines. The word job filters dictionary lists and writes them grouped by
 * length. The picture job composes small drawing texts, has each turned into a sprite and adds it
 * to a package under a fixed number. The speech job reads numbered texts, has them spoken and
 * stores the samples as wave files. Errors travel as text, an empty string meaning success, and
 * the first one ends the job.
 */
#include "anagrams.h"
#include "voices.h"
#include "writefile.h"
#include "platform/restype.h"
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace discbuilder {
namespace fs = std::filesystem;
namespace {
// The most words a six-letter word of the common list may yield, itself included, and still be
// kept.
constexpr int kSlots = 20;

// The limits of 3 and 6 also make size() - 3 a valid index from 0 to 3 for the arrays by length
// further down. Capitals, apostrophes and accented letters fail the range test, so names and forms
// like "cat's" drop out.
bool PlainWord(const std::string &word) {
  return word.size() >= 3 && word.size() <= 6 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The plain words of a list in its order, once each.
std::vector<std::string> ReadPlainWords(const fs::path &path, std::string &error) {
  // `error` is set only when the file cannot be opened. An empty result with no error means the
  // file held no plain word, and the caller words the two cases differently.
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path.string() + " (Debian package wamerican or wamerican-large)";
    return {};
  }
  std::vector<std::string> words;
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    // With a carriage return left on, each word of a list with Windows line ends would fail
    // PlainWord.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (PlainWord(line) && seen.insert(line).second)
      words.push_back(line);
  }
  return words;
}

// Words made of the same letters share one key: "eat" and "tea" both give "aet".
std::string Sorted(std::string word) {
  std::sort(word.begin(), word.end());
  return word;
}

// How many of the words each six letters make: every sub-multiset of them looked up.
size_t ListSize(const std::string &six, const std::map<std::string, int> &byKey) {
  // A set, because repeated letters reach the same key by several masks. In "letter" the key "elt"
  // arises four times, from two e's and two t's, and must count once.
  std::set<std::string> keys;
  // Each mask from 1 to 63 picks some of the six letters by its bits. `six` must therefore have at
  // least six characters.
  for (unsigned mask = 1; mask < 64; ++mask) {
    std::string key;
    for (int i = 0; i < 6; ++i)
      if (mask & (1u << i))
        key += six[i];
    if (key.size() >= 3)
      keys.insert(Sorted(key));
  }
  size_t count = 0;
  // The stored number is how many words share the key, so "aet" adds two when both "eat" and "tea"
  // are in the list.
  for (const std::string &key : keys)
    if (auto found = byKey.find(key); found != byKey.end())
      count += static_cast<size_t>(found->second);
  return count;
}

// Writes over four bytes that must already exist; it does not make the vector longer.
void PutLE32(std::vector<uint8_t> &bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A RIFF WAVE file of 16-bit mono samples at 22,050 Hz.
std::vector<uint8_t> MonoWave(const std::vector<int16_t> &samples) {
  // One second is 22,050 samples: 44,100 data bytes, a file of 44,144 and a RIFF size field of
  // 44,136, which leaves out the first eight bytes.
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> bytes(44 + data, 0);
  auto text = [&bytes](size_t at, const char *four) { std::copy(four, four + 4, bytes.begin() + at); };
  auto put16 = [&bytes](size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value), bytes[at + 1] = static_cast<uint8_t>(value >> 8);
  };
  text(0, "RIFF"), PutLE32(bytes, 4, 36 + data), text(8, "WAVE"), text(12, "fmt ");
  // Uncompressed format, one channel; 44,100 bytes a second is the rate times two bytes a sample.
  // These fields have to change together if the sample format does.
  PutLE32(bytes, 16, 16), put16(20, 1), put16(22, 1), PutLE32(bytes, 24, 22050), PutLE32(bytes, 28, 44100);
  put16(32, 2), put16(34, 16), text(36, "data"), PutLE32(bytes, 40, data);
  // The cast keeps the bit pattern of negative samples: -1 is stored as FF FF.
  for (size_t i = 0; i < samples.size(); ++i)
    put16(44 + 2 * i, static_cast<uint16_t>(samples[i]));
  return bytes;
}

std::string Write(const fs::path &out, const std::vector<uint8_t> &bytes) {
  return WriteWholeFile(out, bytes.data(), bytes.size());
}
} // namespace

// The file starts with four pairs of offset and count, for lengths 3 to 6, in 32 bytes. Each word
// ends in a newline, so the words of a group have equal spacing. Two words of three letters and
// one of four give the pairs (32, 2), (40, 1), (45, 0), (45, 0): an empty group still has an
// offset.
std::vector<uint8_t> AnagramsWordFileBytes(const std::vector<std::string> (&byLength)[4]) {
  std::vector<uint8_t> bytes(32, 0);
  for (int k = 0; k < 4; ++k) {
    // The present size is where this group will begin, so it has to be noted before the words are
    // appended.
    PutLE32(bytes, 8 * k, static_cast<uint32_t>(bytes.size()));
    PutLE32(bytes, 8 * k + 4, static_cast<uint32_t>(byLength[k].size()));
    for (const std::string &word : byLength[k]) {
      bytes.insert(bytes.end(), word.begin(), word.end());
      bytes.push_back('\n');
    }
  }
  return bytes;
}

// Returns an empty string or the error. `left` tells how many words the exclusion list removed; it
// is not touched when the common list cannot be used.
std::string WriteAnagramsWords(const fs::path &dict, const std::string &list, const fs::path &out,
                               const ExcludedWords &excluded, size_t &left) {
  std::string error;
  const std::vector<std::string> common = ReadPlainWords(dict / "american-english", error);
  if (common.empty())
    return error.empty() ? "american-english holds no word" : error;
  left = 0;
  // The excluded words go before the six-letter words' lists are counted: those lists are
  // what a puzzle shows.
  auto kept = [&](const std::vector<std::string> &words) {
    std::vector<std::string> rest;
    for (const std::string &word : words)
      if (!excluded.Has(word))
        rest.push_back(word);
    return rest;
  };
  std::vector<std::string> byLength[4];
  if (list == "common") {
    const std::vector<std::string> words = kept(common);
    left = common.size() - words.size();
    // Counts all kept words first, so that each six-letter word is measured against the full list.
    // A six-letter word dropped below still counts for the others, which makes the result
    // independent of the order.
    std::map<std::string, int> byKey;
    for (const std::string &word : words)
      ++byKey[Sorted(word)];
    // Only six-letter words can be dropped for yielding too many; those dropped here are not added
    // to `left`.
    for (const std::string &word : words)
      if (word.size() < 6 || ListSize(word, byKey) <= kSlots)
        byLength[word.size() - 3].push_back(word);
  } else if (list == "obscure") {
    const std::vector<std::string> large = ReadPlainWords(dict / "american-english-large", error);
    if (large.empty())
      return error.empty() ? "american-english-large holds no word" : error;
    // The obscure list is the large one without the common words. Those are skipped before the
    // exclusion test, so an excluded word found in both lists does not add to `left`. The slot
    // limit is not applied to this list.
    const std::set<std::string> ordinary(common.begin(), common.end());
    for (const std::string &word : large)
      if (ordinary.count(word))
        continue;
      else if (excluded.Has(word))
        ++left;
      else
        byLength[word.size() - 3].push_back(word);
  } else {
    return "unknown word list " + list + " (common or obscure)";
  }
  return Write(out, AnagramsWordFileBytes(byLength));
}

namespace {
// One line of the drawing text. The buffer holds 239 characters, newline included, so labels have
// to stay short.
std::string Box(const char *shape, int x, int y, int w, int h, const char *colour, const std::string &label = "") {
  char line[240];
  std::snprintf(line, sizeof line, "%s %d %d %d %d %s %s\n", shape, x, y, w, h, colour, label.c_str());
  return line;
}

// The words run to the end of the line, so they may contain spaces.
std::string Text(int x, int y, int w, int h, const char *colour, int pixels, const std::string &words) {
  char line[240];
  std::snprintf(line, sizeof line, "text %d %d %d %d %s %d %s\n", x, y, w, h, colour, pixels, words.c_str());
  return line;
}

// The line that opens every drawing; the cels follow it, each begun by a "cel" line.
std::string Size(int w, int h) { return "size " + std::to_string(w) + " " + std::to_string(h) + "\n"; }

// The tile under a letter: cels 0 to 2 turn it over, 3 shows it face up, 4 revealed.
std::string Tiles() {
  std::string d = Size(17, 21);
  const char *faces[5] = {"6A4A1C", "9C7A3C", "D8B868", "F2DC9A", "C8C8D8"};
  for (int cel = 0; cel < 5; ++cel) {
    // The inset runs 6, 3, 0 for the first three cels, so the tile grows from 5 to 11 to 17 pixels
    // wide as it turns.
    const int inset = cel < 3 ? 6 - 3 * cel : 0;
    d += "cel\n" + Box("rect", inset, 0, 17 - 2 * inset, 21, "3A2A10") +
         Box("rect", inset + 1, 1, 15 - 2 * inset, 19, faces[cel]);
  }
  return d;
}

// Cels follow the alphabet, so a letter's cel is its distance from 'a'.
std::string Glyphs(const char *colour, int pixels) {
  std::string d = Size(17, 21);
  for (char c = 'a'; c <= 'z'; ++c)
    d += "cel\n" + Text(0, 1, 17, 20, colour, pixels, std::string(1, static_cast<char>(c - 'a' + 'A')));
  return d;
}

std::string Blank() { return Size(17, 21) + "cel\n" + Box("rect", 1, 18, 15, 3, "F2DC9A"); }

// The cel number is the digit it shows.
std::string Digits(int w, int h, int pixels, const char *colour) {
  std::string d = Size(w, h);
  for (int n = 0; n < 10; ++n)
    d += "cel\n" + Box("rect", 0, 0, w, h, "1A1208") + Text(0, 0, w, h, colour, pixels, std::to_string(n));
  return d;
}

// The panel at (40, 18) behind the target, score, time and both letter rows.
std::string LettersPanel() {
  return Size(195, 78) + "cel\n" + Box("rect", 0, 0, 195, 78, "3A2A10") + Box("rect", 2, 2, 191, 74, "6E4C24") +
         Text(3, 3, 40, 14, "F2DC9A", 10, "GOAL") + Text(64, 3, 42, 14, "F2DC9A", 10, "SCORE") +
         Text(140, 3, 40, 14, "F2DC9A", 10, "TIME") + Box("rect", 16, 44, 108, 23, "2A1C0C");
}

std::string Bar() {
  return Size(640, 480) + "cel\n" + Box("rect", 30, 144, 268, 282, "3A2A10") + Box("rect", 32, 146, 264, 278, "5A3C1C");
}

std::string Overlay() { return Size(640, 480) + "cel\n" + Text(32, 146, 264, 18, "F2DC9A", 13, "Words to find"); }

// The canvas reaches from the origin to the button's far corner, so the position is part of the
// picture: (198, 77) makes it 268 by 109.
std::string Button(int x, int y, const std::string &label) {
  std::string d = Size(x + 70, y + 32);
  const char *faces[4] = {"C89A48", "8A6430", "9A9A9A", "E8BC64"};
  const char *ink[4] = {"2A1C0C", "F2DC9A", "5A5A5A", "2A1C0C"};
  for (int state = 0; state < 4; ++state)
    d += "cel\n" + Box("rect", x, y, 70, 32, "2A1C0C") + Box("rect", x + 1, y + 1, 68, 30, faces[state]) +
         Text(x + 1, y + 1, 68, 30, ink[state], 13, label);
  return d;
}

std::string PauseButton() {
  // At (40, 18) like the panel: the button stands below Stop.
  std::string pause = Button(198, 77, "Pause"), resume = Button(198, 77, "Resume");
  // Only the first drawing may keep its size line. The second is cut from its first cel on, which
  // gives eight cels: 0 to 3 say Pause, 4 to 7 Resume.
  return pause + resume.substr(resume.find("cel\n"));
}

std::string BananaLabel() {
  std::string d = Size(640, 480);
  for (int cel = 0; cel < 8; ++cel) {
    d += "cel\n" + Box("rect", 40, 98, 190, 46, "3A2A10") + Box("rect", 41, 99, 188, 44, "2C5A1C");
    // Cel n has n + 1 bananas. The eighth starts at x = 200 and ends at 216, still inside the
    // label.
    for (int b = 0; b <= cel; ++b)
      d += Box("disc", 46 + 22 * b, 100, 16, 16, "F6D818");
    if (cel == 7)
      d += Text(41, 118, 52, 24, "F6D818", 11, "Bananas") + Text(130, 118, 48, 24, "F6D818", 11, "secs");
  }
  return d;
}

// Shown over the bar when "ana.dat" is missing or damaged: no puzzle can be drawn.
std::string NoWords() {
  return Size(640, 480) + "cel\n" + Box("rect", 40, 200, 250, 80, "3A2A10") + Box("rect", 42, 202, 246, 76, "F2DC9A") +
         Text(44, 206, 242, 22, "3A2A10", 13, "No puzzles can be played:") +
         Text(44, 230, 242, 22, "3A2A10", 12, "the word file ana.dat is missing") + Text(44, 252, 242, 22, "3A2A10", 12, "or damaged.");
}

// The room's picture: the jungle behind the figures.
std::string Jungle() {
  return Size(640, 480) + "cel\n" + Box("rect", 0, 0, 640, 480, "2A6430") + Box("rect", 450, 40, 40, 360, "5A3A1A") +
         Box("disc", 380, 10, 180, 90, "2E7A2A") + Box("rect", 300, 380, 340, 100, "4A3A1A");
}

// The game's side of the screen, in front of the jungle (the figures stand behind it).
std::string Background() {
  return Size(640, 480) + "cel\n" + Box("rect", 0, 0, 300, 480, "1E4A22") + Box("rect", 298, 0, 2, 480, "143218");
}

struct FigureLook {
  int x, y;
  const char *body, *name;
};

// A labelled figure at (x, y): head, body and two arms, the arms raised by `raise`.
std::string Figure(const FigureLook &f, int raise, int dy = 0) {
  // Screen y grows downwards, so a positive `raise` is subtracted to lift the arms, while `dy`
  // shifts the whole figure.
  const int y = f.y + dy;
  return Box("disc", f.x + 8, y, 18, 18, "D8A070") + Box("rect", f.x + 4, y + 18, 26, 30, f.body, "") +
         Box("rect", f.x - 4, y + 20 - raise, 8, 20, f.body) + Box("rect", f.x + 30, y + 20 - raise, 8, 20, f.body) +
         Text(f.x - 12, y + 48, 58, 12, "FFFFFF", 9, f.name);
}

// The arms go through heights 0, 5, 10, 1, 6, 11 and so on, and odd cels sit one pixel lower. A
// single cel gives the figure at rest.
std::string Poses(const FigureLook &f, int cels) {
  std::string d = Size(640, 480);
  for (int cel = 0; cel < cels; ++cel)
    d += "cel\n" + Figure(f, (cel * 5) % 14, cel % 2);
  return d;
}

// A walk from the figure's place up the trunk, one cel a position.
std::string Walk(const FigureLook &f, int cels, int toX, int toY) {
  // Needs at least two cels, as the steps are divided by cels - 1.
  std::string d = Size(640, 480);
  for (int cel = 0; cel < cels; ++cel) {
    FigureLook at = f;
    // Multiplying before dividing keeps the whole-number steps even. From 330 to 430 in nine cels
    // gives 330, 342, 355 and finally exactly 430.
    at.x = f.x + (toX - f.x) * cel / (cels - 1);
    at.y = f.y + (toY - f.y) * cel / (cels - 1);
    d += "cel\n" + Figure(at, cel % 2 ? 10 : 0);
  }
  return d;
}

std::string Monkey(int cels, const char *mood) {
  std::string d = Size(640, 480);
  for (int cel = 0; cel < cels; ++cel) {
    // The sway stays within 8 pixels to either side and takes between 12 and 13 cels to repeat.
    const int swing = static_cast<int>(8 * std::sin(cel * 0.5));
    d += "cel\n" + Box("disc", 452 + swing, 46, 36, 36, "7A4A1A") + Box("disc", 460 + swing, 56, 20, 18, "D8A070") +
         Box("disc", 446 + swing, 80, 48, 40, "7A4A1A") + Text(420, 122, 100, 12, "FFFFFF", 9, mood);
    // Compared as a string, since == on two char pointers would compare addresses and not the
    // words.
    if (std::string(mood) == "BANANAS")
      d += Box("disc", 500, 80 - cel % 10, 14, 14, "F6D818");
  }
  return d;
}

std::string Intro() {
  std::string d = Size(640, 480);
  const std::string title = "ANAGRAMS";
  // The first and last cels show the small finished sign. Between them a letter is added on each
  // odd cel: one at cel 1, two at cel 3, all eight at cel 15.
  for (int cel = 0; cel < 17; ++cel) {
    d += "cel\n";
    if (cel == 0 || cel == 16)
      d += Box("rect", 318, 4, 120, 20, "5A3A1A") + Text(318, 4, 120, 20, "F2DC9A", 12, title);
    else
      d += Box("rect", 330, 150, 280, 80, "5A3A1A") +
           Text(330, 150, 280, 80, "F6D818", 32, title.substr(0, static_cast<size_t>(std::min(8, (cel + 1) / 2))));
  }
  return d;
}

std::string Loop() {
  std::string d = Size(640, 480);
  // The last disc starts at y = 360 and ends at 376, just inside the column's foot at 380.
  for (int cel = 0; cel < 21; ++cel)
    d += "cel\n" + Box("rect", 600, 100, 24, 280, "3A6AA8") + Box("disc", 604, 100 + cel * 13, 16, 16, "C8E0F8");
  return d;
}

std::string Leaves() {
  std::string d = Size(640, 480) + "cel\n";
  for (int k = 0; k < 6; ++k)
    d += Box("disc", 300 + 60 * k, 440 - 10 * (k % 2), 60, 40, "184A18");
  return d;
}

std::string Sprites() {
  std::string d = Size(20, 16);
  const char *colours[16] = {"F8E8A0", "F8D080", "F8B860", "F8A040", "F0C0F0", "E0A0F0", "C080F0", "A060E0",
                             "A0E0F8", "80C8F8", "60B0F0", "4098E8", "C0F8A0", "A0E880", "80D860", "60C840"};
  for (int cel = 0; cel < 16; ++cel)
    d += "cel\n" + Box("disc", 0, 2 + cel % 3, 9, 10, colours[cel]) + Box("disc", 10, 2 + cel % 3, 9, 10, colours[cel]);
  return d;
}

// `variant` chooses the bone colour. The second cel opens the mouth from 4 to 12 pixels high,
// starting 4 pixels further up.
std::string Skull(int x, int variant) {
  std::string d = Size(640, 480);
  const char *bone = variant ? "E8E0C8" : "F8F4E8";
  for (int cel = 0; cel < 2; ++cel)
    d += "cel\n" + Box("disc", x, 392, 56, 50, bone) + Box("disc", x + 10, 406, 14, 14, "202020") +
         Box("disc", x + 32, 406, 14, 14, "202020") +
         Box("rect", x + 16, cel ? 426 : 430, 24, cel ? 12 : 4, "202020") + Box("rect", x + 8, 440, 40, 8, bone);
  return d;
}
} // namespace

// Stops at the first drawing or package error. What was added before it stays in `packages`, so
// after an error the package is incomplete.
std::string BuildAnagramsViews(Packages &packages, const fs::path &package) {
  const FigureLook type1{330, 300, "2E5CD8", "BLUE"}, type2{360, 310, "D83028", "RED"},
      type3{540, 310, "2E9A3C", "GREEN"};
  struct Item {
    uint32_t number;
    std::string drawing;
  };
  std::vector<Item> items = {
      {11001, Tiles()},           {11002, Glyphs("2A1C0C", 15)}, {11003, Blank()},
      {11004, Glyphs("F2DC9A", 15)}, {11005, Digits(9, 14, 11, "F6D818")}, {11006, Digits(16, 22, 18, "F6D818")},
      {11007, LettersPanel()},    {11008, Bar()},                {11009, Overlay()},
      {11010, PauseButton()},     {11011, Button(0, 0, "Start")}, {11012, Button(0, 0, "Stop")},
      {11013, BananaLabel()},     {11022, NoWords()},     {11014, Jungle()},         {11021, Background()},
      {11015, Skull(392, 0)},     {11016, Skull(318, 1)},        {11017, Skull(392, 1)},
      {11018, Skull(318, 0)},     {11019, Sprites()},            {11020, Loop()},
      {11043, Leaves()},          {11063, Intro()},              {11064, Monkey(23, "MONKEY")},
      {11049, Monkey(39, "BANANAS")}, {11050, Monkey(45, "TIME UP")},
  };
  // The cels of each pose sequence for the three figures. The loops below walk the first two
  // arrays by fixed counts of 6 and 5, which must match the array lengths.
  const int cels1[] = {18, 16, 14, 17, 17, 19}, cels2[] = {2, 4, 28, 25, 27}, cels3[] = {13, 4, 10};
  items.push_back({11051, Poses(type1, 1)});
  for (int i = 0; i < 6; ++i)
    items.push_back({static_cast<uint32_t>(11025 + i), Poses(type1, cels1[i])});
  items.push_back({11052, Poses(type2, 1)});
  for (int i = 0; i < 5; ++i)
    items.push_back({static_cast<uint32_t>(11031 + i), Poses(type2, cels2[i])});
  items.push_back({11053, Poses(type3, 1)});
  // The third figure's numbers are not consecutive, so its sequences are added one by one.
  items.push_back({11036, Poses(type3, cels3[0])});
  items.push_back({11037, Poses(type3, cels3[1])});
  items.push_back({11042, Poses(type3, cels3[2])});
  const FigureLook types[3] = {type1, type2, type3};
  const int arrival[3] = {6, 6, 10};
  for (int t = 1; t <= 3; ++t) {
    const FigureLook &f = types[t - 1];
    // Three numbers for each figure: 11054 to 11056, 11057 to 11059 and 11060 to 11062. They hold
    // the walk, poses at the starting place and poses at the top.
    const uint32_t base = static_cast<uint32_t>(11054 + 3 * (t - 1));
    items.push_back({base, Walk(f, t + 8, 470 - 40 * (t == 3 ? -1 : 1), 150)});
    FigureLook top = f;
    // The same target as the walk above, so the poses at the top begin where the walk's last cel
    // left the figure. The third goes to x = 510, the others to 430.
    top.x = 470 - 40 * (t == 3 ? -1 : 1), top.y = 150;
    items.push_back({base + 1, Poses(f, 8)});
    items.push_back({base + 2, Poses(top, arrival[t - 1])});
  }
  for (const Item &item : items) {
    std::string error;
    const std::vector<uint8_t> bytes = MakeDrawnSprite(item.drawing, error);
    if (!error.empty())
      return "anagrams view " + std::to_string(item.number) + ": " + error;
    if (std::string added = packages.Add(package, kResTEX, item.number, bytes); !added.empty())
      return added;
  }
  struct Tone {
    uint32_t number, hertz, milliseconds;
  } const tones[] = {{3000, 262, 3000}, {3001, 880, 120}, {3002, 196, 220}, {3003, 440, 120},
                     {3004, 700, 40},   {3005, 330, 400}, {3006, 520, 60},  {3007, 988, 300}};
  for (const Tone &tone : tones)
    if (std::string added = packages.Add(package, kResWAV, tone.number, MakeToneWave(tone.hertz, tone.milliseconds));
        !added.empty())
      return added;
  return {};
}

// Each source line is a number and a text; empty lines and those starting with # are skipped. The
// whole source is parsed before anything is spoken, so a malformed line ends the job with nothing
// added.
std::string BuildAnagramsLines(Packages &packages, const fs::path &package, const std::string &source,
                               const fs::path &voiceCache) {
  std::vector<uint32_t> numbers;
  std::vector<std::string> texts;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream words(line);
    uint32_t number = 0;
    std::string rest;
    // Extraction leaves the blanks after the number in `rest`, so a line with only blanks there is
    // refused, and the text is taken from its first other character.
    if (!(words >> number) || !std::getline(words, rest) || rest.find_first_not_of(' ') == std::string::npos)
      return "a line without a number and a text: " + line;
    numbers.push_back(number);
    texts.push_back(rest.substr(rest.find_first_not_of(' ')));
  }
  Voice voice;
  voice.name = "en+m3";
  voice.pitch = 25;
  voice.speed = 150;
  std::string error;
  const std::vector<fs::path> waves = SpeakToCache(voice, texts, voiceCache, error);
  // Numbers, texts and waves are matched by index alone, so a result of another length cannot be
  // used.
  if (waves.size() != texts.size())
    return error.empty() ? "the lines could not be spoken" : error;
  for (size_t i = 0; i < waves.size(); ++i) {
    std::ifstream wave(waves[i], std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(wave)), {});
    std::string why;
    const std::vector<int16_t> samples = ReadWaveSamples(bytes, why);
    if (samples.empty())
      return waves[i].string() + ": " + (why.empty() ? "no samples" : why);
    // Only the samples go on, under a newly written header, so nothing else in the cached file
    // reaches the package.
    if (std::string added = packages.Add(package, kResWAV, numbers[i], MonoWave(samples)); !added.empty())
      return added;
  }
  return {};
}
} // namespace discbuilder
