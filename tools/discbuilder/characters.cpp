/*
 * Builds talking characters from text sources: drawn faces and bodies, blink and habit timings,
 * spoken lines with lip movements, and line counts. BuildCharacter reads a whole source first,
 * then adds its pictures, timings and speech under numbers derived from the view and the id.
 * BuildSamplerLines speaks one shared list of lines in several characters' voices, and
 * BuildFacePictures makes plain faces in varied colours. Both speaking paths use ReadLines and
 * Speak, and the picture paths share Face and Figure. The cel order set by CharacterDrawing must
 * agree with the blink timings and with kFirstMouthCel. Errors come back as text, and an empty
 * text means success.
 */
#include "characters.h"
#include "drawing.h"
#include "packages.h"
#include "voices.h"
#include "platform/restype.h"
#include "shell/samplerlines.h"
#include "shell/situationtable.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace discbuilder {
namespace {
namespace fs = std::filesystem;
// Cels 0 to 2 are the eye positions with the mouth closed, so the open mouths begin at 3.
// CharacterDrawing and the lip movements both depend on this number.
const int kWidth = 100, kFirstMouthCel = 3;
const uint32_t kResCLC = MakeResType("CLC ");

struct Rect {
  int x, y, w, h;
};

// One drawing line, mirrored about the picture's middle when asked.
std::string Shape(const char *shape, Rect r, const std::string &colour, bool mirrored, const std::string &label = "") {
  // A shape keeps its width and swaps its margins. The face, eyes, mouth and clothes are
  // symmetrical and stay put, while the badge at 16 with width 8 moves to 76.
  int x = mirrored ? kWidth - r.x - r.w : r.x;
  std::ostringstream out;
  out << shape << ' ' << x << ' ' << r.y << ' ' << r.w << ' ' << r.h << ' ' << colour;
  if (!label.empty())
    out << ' ' << label;
  out << '\n';
  return out.str();
}

struct Colours {
  std::string clothes = "607080", skin = "F0C8A0", hair = "403020";
};

// Colours are read in the order clothes, skin, hair. A missing word leaves its default, so a text
// with one colour changes the clothes alone and an empty text changes nothing.
Colours ReadColours(const std::string &text) {
  Colours c;
  std::istringstream in(text);
  in >> c.clothes >> c.skin >> c.hair;
  return c;
}

// Eyes 0 open, 1 half shut, 2 shut; mouth 0 closed, 1 to 5 open.
std::string Face(const Colours &c, int eyes, int mouth, bool mirrored) {
  std::string s = Shape("disc", {30, 8, 40, 44}, c.skin, mirrored);
  for (int x : {39, 54}) {
    // Open eyes are discs 7 pixels high; half shut they are bars of 3 pixels and shut they are
    // lines of 1, at about the same middle height.
    if (eyes == 0)
      s += Shape("disc", {x, 22, 7, 7}, "202020", mirrored);
    else
      s += Shape("rect", {x, eyes == 1 ? 25 : 26, 7, eyes == 1 ? 3 : 1}, "202020", mirrored);
  }
  // An open mouth grows by a pixel both up and down for each step, so its middle stays at 39:
  // mouth 1 covers 37 to 41 and mouth 5 covers 33 to 45.
  if (mouth == 0)
    s += Shape("rect", {43, 38, 14, 2}, "802020", mirrored);
  else
    s += Shape("rect", {43, 38 - mouth, 14, 2 + 2 * mouth}, "501010", mirrored);
  return s;
}

std::string Figure(const Colours &c, const std::string &name, bool mirrored) {
  std::string s = Shape("rect", {28, 4, 44, 10}, c.hair, mirrored);
  s += Shape("up", {14, 52, 72, 32}, c.clothes, mirrored);
  // A computer character's name, on a band at the collar: a game may lay a picture over the
  // figure from 67 down (Rummy Squares' racks), so the name stays above that.
  if (!name.empty()) {
    s += Shape("rect", {14, 52, 72, 14}, c.clothes, mirrored);
    // The label of a text shape starts with the font size, here 10, followed by the words.
    s += Shape("text", {14, 52, 72, 14}, "FFFFFF", mirrored, "10 " + name);
  }
  // A badge beside the chin tells the mirrored picture from the other, clear of the name.
  s += Shape("disc", {16, 42, 8, 8}, "F0E060", mirrored);
  return s;
}

// The habit's caption spans the picture's whole width in a small font, so the longest
// habit name reads whole; 9 px, as at 8 the letters lose their tops (a Y reads as a T).
std::string Habit(const Colours &c, const std::string &name, const std::string &habit, bool mirrored) {
  // The habit is read from its source line as a single word, so underscores stand for the spaces
  // of the caption.
  std::string caption = habit;
  std::replace(caption.begin(), caption.end(), '_', ' ');
  std::string s = "size 100 84\n";
  // Cels 1 and 3 open the mouth and cel 2 shuts the eyes. Face comes before Figure because the
  // hair has to cover the top of the head.
  for (int cel = 0; cel < 4; ++cel) {
    s += "cel\n" + Face(c, cel == 2 ? 2 : 0, cel % 2, mirrored) + Figure(c, name, mirrored);
    s += Shape("rect", {0, 0, kWidth, 12}, "FFF0A0", mirrored);
    s += Shape("text", {0, 0, kWidth, 12}, "302010", mirrored, "9 " + caption);
  }
  return s;
}

} // namespace

std::string HabitDrawing(const std::string &colours, const std::string &name, const std::string &habit, bool mirrored) {
  return Habit(ReadColours(colours), name, habit, mirrored);
}

namespace {
// Flattens cel and ticks pairs into bytes, so {1, 3}, {2, 4} becomes 1, 3, 2, 4. Both values must
// stay within 255 or they wrap.
std::vector<uint8_t> Entries(std::initializer_list<std::pair<int, int>> list) {
  std::vector<uint8_t> out;
  for (auto [cel, ticks] : list)
    out.insert(out.end(), {uint8_t(cel), uint8_t(ticks)});
  return out;
}

struct Line {
  int situation;
  std::string text;
};

// Appends to lines, so several files can add to one list. A row counts if it starts with a number
// and has words after it; text from a # on, blank rows and rows without a number are passed over.
std::string ReadLines(const fs::path &file, const std::string &name, std::vector<Line> &lines) {
  std::ifstream in(file);
  if (!in)
    return "cannot read " + file.string();
  for (std::string text; std::getline(in, text);) {
    if (auto hash = text.find('#'); hash != std::string::npos)
      text.erase(hash);
    std::istringstream words(text);
    int situation = 0;
    if (!(words >> situation))
      continue;
    std::string rest;
    std::getline(words, rest);
    rest.erase(0, rest.find_first_not_of(' '));
    if (!rest.empty())
      lines.push_back({situation, rest});
  }
  (void)name;
  return "";
}

// When error is filled, sound and sync are empty, so callers check it before they store anything.
struct Spoken {
  std::vector<uint8_t> sound, sync;
  std::string error;
};

// Result i belongs to line i, and failures are kept per line. The caller decides whether one bad
// line stops the build.
std::vector<Spoken> Speak(const Voice &voice, const std::vector<Line> &lines, const fs::path &cache) {
  std::vector<Spoken> spoken(lines.size());
  std::vector<std::string> texts;
  for (const Line &line : lines)
    texts.push_back(line.text);
  std::string error;
  std::vector<fs::path> waves = SpeakToCache(voice, texts, cache, error);
  for (size_t i = 0; i < lines.size(); ++i) {
    Spoken &s = spoken[i];
    // No waves at all means the whole batch failed, so every line gets the same error.
    if (waves.empty()) {
      s.error = error;
      continue;
    }
    std::ifstream in(waves[i], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> samples = ReadWaveSamples(bytes, s.error);
    if (samples.empty()) {
      s.error = waves[i].string() + ": " + (s.error.empty() ? "no samples" : s.error);
      continue;
    }
    s.sound = EncodeCompressedSound(samples);
    s.sync = LipSyncFromLoudness(samples, kFirstMouthCel);
  }
  return spoken;
}
} // namespace

// Gives nine cels: 0 to 2 open, half-shut and shut eyes, 3 to 7 mouths 1 to 5 with open eyes, and
// 8 the hair and body without a face.
std::string CharacterDrawing(const std::string &name, const std::string &colours, bool mirrored) {
  Colours c = ReadColours(colours);
  std::string s = "size 100 84\n";
  const int eyes[kFirstMouthCel + 5] = {0, 1, 2, 0, 0, 0, 0, 0};
  // Turns a cel into a mouth: cels below 3 give 0, and cel 5 gives 5 - 3 + 1 = 3.
  for (int cel = 0; cel < kFirstMouthCel + 5; ++cel)
    s += "cel\n" + Face(c, eyes[cel], cel < kFirstMouthCel ? 0 : cel - kFirstMouthCel + 1, mirrored);
  s += "cel\n" + Figure(c, name, mirrored);
  return s;
}

// Nothing is added until the whole source has been read. After that the first error ends the
// build, and whatever was already added stays in the packages.
std::string BuildCharacter(Packages &packages, const fs::path &package, const fs::path &data, const std::string &source,
                           const fs::path &voiceCache) {
  std::istringstream in(source);
  // The id of -1 and the view of 0 mark keys that were not given and fail the check after reading.
  // Without a blinks key all four blinks are stored.
  int id = -1, mirrored = 0, blinks = 4;
  uint32_t view = 0;
  Voice voice;
  std::string colours, name = "Character";
  std::vector<std::pair<int, std::pair<int, std::string>>> habits;
  std::vector<Line> lines;
  for (std::string text; std::getline(in, text);) {
    // The cut applies to every key, so a colour must be written without a leading #.
    if (auto hash = text.find('#'); hash != std::string::npos)
      text.erase(hash);
    std::istringstream words(text);
    std::string key;
    if (!(words >> key))
      continue;
    std::string rest;
    if (key == "id")
      words >> id;
    else if (key == "view")
      words >> view;
    else if (key == "mirrored")
      words >> mirrored;
    else if (key == "voice")
      words >> voice.name >> voice.pitch >> voice.speed;
    else if (key == "colours")
      std::getline(words, colours);
    else if (key == "name")
      words >> name;
    else if (key == "blinks")
      words >> blinks;
    else if (key == "habit") {
      int offset = 0, variants = 0;
      std::string habit;
      if (!(words >> offset >> variants >> habit))
        return "bad habit line: " + text;
      habits.push_back({offset, {variants, habit}});
    } else if (key == "lines") {
      std::string file;
      words >> file;
      if (std::string error = ReadLines(data / file, name, lines); !error.empty())
        return error;
    } else if (key == "line") {
      Line line{0, ""};
      if (!(words >> line.situation))
        return "bad line: " + text;
      std::getline(words, line.text);
      line.text.erase(0, line.text.find_first_not_of(' '));
      lines.push_back(line);
    } else {
      return "unknown key " + key;
    }
  }
  // Ids below 1000 keep line numbers under 1,000,000,000, well inside 32 bits.
  if (id < 0 || id >= 1000 || view == 0)
    return "a character needs an id and a view";
  auto addDrawing = [&](uint32_t number, const std::string &drawing) {
    std::string error;
    std::vector<uint8_t> sprite = MakeDrawnSprite(drawing, error);
    return sprite.empty() ? error : packages.Add(package, kResTEX, number, sprite);
  };
  // With mirrored at 0 this adds one picture at view; at 1 it adds the mirrored one at view + 1 as
  // well. The key is meant to be 0 or 1, as the loop runs up to its value.
  for (int side = 0; side <= mirrored; ++side)
    if (std::string error = addDrawing(view + side, CharacterDrawing(name, colours, side == 1)); !error.empty())
      return error;
  // Pairs of cel and ticks, where cel 1 is half shut and cel 2 shut. They are a plain blink of 10
  // ticks, a double one of 24, a slow one of 30 and a quick one of 6.
  const std::vector<uint8_t> blinkData[4] = {Entries({{1, 3}, {2, 4}, {1, 3}}),
                                             Entries({{1, 3}, {2, 3}, {1, 3}, {0, 6}, {1, 3}, {2, 3}, {1, 3}}),
                                             Entries({{1, 8}, {2, 14}, {1, 8}}), Entries({{1, 2}, {2, 2}, {1, 2}})};
  for (int b = 0; b < blinks && b < 4; ++b)
    if (std::string error = packages.Add(package, kResCDS, view + b, blinkData[b]); !error.empty())
      return error;
  Colours c = ReadColours(colours);
  for (const auto &[offset, habit] : habits) {
    for (int side = 0; side <= mirrored; ++side)
      if (std::string error = addDrawing(view + offset + side, Habit(c, name, habit.second, side == 1)); !error.empty())
        return error;
    // Variant v repeats the habit's cels there and back v + 1 times, 48 ticks a round, so variant
    // 2 has 18 steps and lasts 144 ticks. Variants take the numbers from view + offset on, so the
    // offsets of two habits must be at least their variant count apart.
    for (int v = 0; v < habit.first; ++v) {
      std::vector<uint8_t> steps;
      for (int round = 0; round <= v; ++round)
        for (int cel : {0, 1, 2, 3, 2, 1})
          steps.insert(steps.end(), {uint8_t(cel), uint8_t(8)});
      if (std::string error = packages.Add(package, kResCDS, view + offset + v, steps); !error.empty())
        return error;
    }
  }
  // Line numbers: character * 1,000,000 + situation * 100 + index, at most 99 a situation.
  std::vector<Spoken> spoken = Speak(voice, lines, voiceCache);
  std::map<int, uint32_t> counts;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!spoken[i].error.empty())
      return spoken[i].error;
    // The reference lets the count rise in place when the number is formed. The check comes before
    // that, so indices run from 0 to 98 and a line cannot spill into the next situation's hundred.
    uint32_t &count = counts[lines[i].situation];
    if (count >= 99 || lines[i].situation < 0 || lines[i].situation >= 10000)
      return "too many lines or a bad situation: " + std::to_string(lines[i].situation);
    // For id 12, situation 34 and the second line this gives 12,000,000 + 3,400 + 1 = 12,003,401.
    // Sound and lip movements are stored under the same number with different types.
    uint32_t number = static_cast<uint32_t>(id) * 1000000u + static_cast<uint32_t>(lines[i].situation) * 100u + count++;
    if (std::string error = packages.Add(package, kResCMP, number, spoken[i].sound); !error.empty())
      return error;
    if (std::string error = packages.Add(package, kResCDS, number, spoken[i].sync); !error.empty())
      return error;
  }
  // Every situation of the shell's table has its count, 0 where the character says nothing,
  // so the line viewer and the characters find a count for each one they ask about.
  for (int i = 0; i < CharacterLines::kSituationCount; ++i)
    if (const int32_t situation = StoredSituations()[i].id; situation >= 0 && situation < 10000)
      counts.try_emplace(situation, 0u);
  for (auto [situation, count] : counts) {
    // The count is stored as four bytes, lowest first, under the number that the situation's first
    // line has or would have.
    std::vector<uint8_t> bytes = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16), uint8_t(count >> 24)};
    uint32_t base = static_cast<uint32_t>(id) * 1000000u + static_cast<uint32_t>(situation) * 100u;
    if (std::string error = packages.Add(package, kResCLC, base, bytes); !error.empty())
      return error;
  }
  return "";
}

// Each character source gives its id and voice; its other keys belong to its own package.
std::string BuildSamplerLines(Packages &packages, const fs::path &package, const fs::path &linesFile,
                              const std::vector<std::string> &characterSources, const fs::path &voiceCache) {
  std::vector<Line> lines;
  if (std::string error = ReadLines(linesFile, "", lines); !error.empty())
    return error;
  std::map<int, std::vector<std::string>> bySituation;
  for (const Line &line : lines) {
    // Unknown situations are refused before any speech is made, since they would have no place in
    // the table.
    if (!samplerlines::FindSituation(line.situation))
      return "not a sampler situation: " + std::to_string(line.situation);
    bySituation[line.situation].push_back(line.text);
  }
  for (int i = 0; i < samplerlines::kSituationCount; ++i) {
    const SamplerSituation &situation = samplerlines::Situations()[i];
    // The count must match exactly, neither more nor fewer. A situation absent from the file gets
    // an empty list here and so counts as 0 lines.
    if (bySituation[situation.id].size() != static_cast<size_t>(situation.lineCount))
      return std::string(situation.name) + " needs " + std::to_string(situation.lineCount) + " lines";
  }
  // Voices are looked up by character id. If two sources give the same id, the later one replaces
  // the earlier.
  std::map<int, Voice> voices;
  for (const std::string &source : characterSources) {
    std::istringstream in(source);
    int id = -1;
    Voice voice;
    for (std::string text; std::getline(in, text);) {
      std::istringstream words(text);
      std::string key;
      words >> key;
      if (key == "id")
        words >> id;
      else if (key == "voice")
        words >> voice.name >> voice.pitch >> voice.speed;
    }
    voices[id] = voice;
  }
  for (int c = 0; c < samplerlines::kCharacterCount; ++c) {
    const int id = samplerlines::Characters()[c];
    auto voice = voices.find(id);
    if (voice == voices.end())
      return "no source for character " + std::to_string(id);
    // Sorted by situation, with the file's order kept inside each one. The numbering below relies
    // on that order.
    std::vector<Line> own;
    for (const auto &[situation, texts] : bySituation)
      for (const std::string &text : texts)
        own.push_back({situation, text});
    std::vector<Spoken> spoken = Speak(voice->second, own, voiceCache);
    // Counts the lines already numbered in each situation, starting from 0. With a record whose
    // firstLine is 500, the third line gets 502.
    std::map<int, int32_t> next;
    for (size_t i = 0; i < own.size(); ++i) {
      if (!spoken[i].error.empty())
        return spoken[i].error;
      const SamplerLineRecord *record = samplerlines::FindRecord(id, own[i].situation);
      if (!record)
        return "no line record for character " + std::to_string(id);
      const uint32_t number = static_cast<uint32_t>(record->firstLine + next[own[i].situation]++);
      if (std::string error = packages.Add(package, kResCMP, number, spoken[i].sound); !error.empty())
        return error;
      if (std::string error = packages.Add(package, kResCDS, number, spoken[i].sync); !error.empty())
        return error;
    }
  }
  return "";
}

// Picture i gets the number first + i. Clothes repeat after 6, skins after 5 and hair after 2, so
// the same combination returns after 30 pictures.
std::string BuildFacePictures(Packages &packages, const fs::path &package, uint32_t first, int count) {
  static const char *const kSkins[] = {"F0C8A0", "E0B090", "C89870", "A07050", "F4D8C0"};
  static const char *const kClothes[] = {"506080", "805040", "408050", "705080", "807040", "406070"};
  for (int i = 0; i < count; ++i) {
    Colours c{kClothes[i % 6], kSkins[i % 5], i % 2 ? "302010" : "806030"};
    std::string s = "size 100 84\n";
    // These faces have their own cel order, unlike CharacterDrawing's: cel 4 pairs half-shut eyes
    // with mouth 1, the widest mouth is 3, and the body comes at cel 9 instead of 8.
    const int eyes[9] = {0, 1, 2, 0, 1, 0, 0, 0, 0}, mouth[9] = {0, 0, 0, 1, 1, 2, 3, 1, 2};
    for (int cel = 0; cel < 9; ++cel)
      s += "cel\n" + Face(c, eyes[cel], mouth[cel], false);
    s += "cel\n" + Figure(c, "", false);
    std::string error;
    std::vector<uint8_t> sprite = MakeDrawnSprite(s, error);
    if (sprite.empty())
      return error;
    if (std::string added = packages.Add(package, kResTEX, first + static_cast<uint32_t>(i), sprite); !added.empty())
      return added;
  }
  return "";
}
} // namespace discbuilder
