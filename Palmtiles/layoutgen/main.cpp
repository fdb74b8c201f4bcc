// Build-time tool: turns the layout text of data/palmtiles into the compiled-in table of
// layout records, and refuses layouts that the deal or the screen cannot take.
//   palmtiles_layoutgen LAYOUTS.TXT OUT.cpp
#include "common/MJLayoutRecord.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kLastColumn = 30; // the free-tile test looks no further right
constexpr int kLastRow = 16;    // the lowest row that still fits the board picture
constexpr int kMaxTiles = 144;

struct Layout {
  int line = 0;
  MJLayoutRecord record;
};

bool Fail(int line, const std::string &message) {
  std::fprintf(stderr, "layouts.txt:%d: %s\n", line, message.c_str());
  return false;
}

// Accepts one to three digits and nothing else, so std::stoi can neither throw nor overflow. "255"
// passes; "256" and "-1" fail and leave out untouched.
bool ParseByte(const std::string &text, uint8_t *out) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  int v = std::stoi(text);
  if (v > 255)
    return false;
  *out = static_cast<uint8_t>(v);
  return true;
}

// "zN: x,y,count x,y,count ..."
bool ParseHeightLine(const std::string &line, int lineNo, MJLayoutRecord *record) {
  std::size_t colon = line.find(':');
  uint8_t z;
  // The caller skips empty lines, so line[0] exists. Testing for 'z' first also rules out a colon
  // at position 0, where colon - 1 would wrap.
  if (line[0] != 'z' || colon == std::string::npos || !ParseByte(line.substr(1, colon - 1), &z))
    return Fail(lineNo, "expected \"zN: x,y,count ...\"");
  std::istringstream runs(line.substr(colon + 1));
  std::string run;
  while (runs >> run) {
    // In "4,2,3" the commas give column 4, row 2 and three tiles. A fourth number would stay in
    // the count's text, where ParseByte refuses the comma.
    std::size_t a = run.find(','), b = run.find(',', a + 1);
    MJLayoutEntry e{0, 0, z, 0};
    if (a == std::string::npos || b == std::string::npos || !ParseByte(run.substr(0, a), &e.x) ||
        !ParseByte(run.substr(a + 1, b - a - 1), &e.y) || !ParseByte(run.substr(b + 1), &e.count) || e.count == 0)
      return Fail(lineNo, "bad run \"" + run + "\"");
    record->entries.push_back(e);
  }
  return true;
}

// A tile is two units wide and two high: places 4,2 and 5,3 overlap, while 4,2 and 6,2 only touch.
bool Overlap(int c1, int r1, int c2, int r2) { return std::abs(c1 - c2) < 2 && std::abs(r1 - r2) < 2; }

bool Check(const Layout &layout) {
  const MJLayoutRecord &r = layout.record;
  if (r.name.empty() || r.name.size() >= MJLayoutRecord::kNameBytes)
    return Fail(layout.line, "name must have 1 to 15 characters");
  if (!r.StacksFromGround())
    return Fail(layout.line, r.name + ": heights must run from the ground (z 6) up without a gap");
  int tiles = r.TileCount();
  // The deck hands out every kind four times, so a remainder would leave tiles without a face.
  if (tiles % 4 != 0 || tiles > kMaxTiles)
    return Fail(layout.line, r.name + ": tile count must be a multiple of 4, at most 144");
  struct Tile {
    int column, row, z;
  };
  std::vector<Tile> placed;
  for (const MJLayoutEntry &e : r.entries) {
    // The tiles of a run stand two columns apart: x 10 with count 11 ends at column 30 and passes,
    // count 12 would reach 32 and fails.
    if (e.x + 2 * (e.count - 1) > kLastColumn || e.y > kLastRow)
      return Fail(layout.line, r.name + ": a run leaves the board");
    for (int k = 0; k < e.count; ++k) {
      Tile t{e.x + 2 * k, e.y, e.z};
      for (const Tile &o : placed)
        if (o.z == t.z && Overlap(o.column, o.row, t.column, t.row))
          return Fail(layout.line, r.name + ": two tiles overlap on one height");
      placed.push_back(t);
    }
  }
  return true;
}

bool ReadLayouts(const char *path, std::vector<Layout> *layouts) {
  std::ifstream in(path);
  if (!in)
    return Fail(0, std::string("cannot read ") + path);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.empty() || line[0] == '#')
      continue;
    if (line.rfind("layout ", 0) == 0) {
      // The heading's line number is kept because Check reports its errors there, not at the entry
      // that caused them.
      layouts->push_back({lineNo, {}});
      layouts->back().record.name = line.substr(7);
    } else if (layouts->empty()) {
      return Fail(lineNo, "entries before the first layout line");
    } else if (!ParseHeightLine(line, lineNo, &layouts->back().record)) {
      return false;
    }
  }
  // The checks wait for the end of the file because a layout has no end mark: its entries run on
  // until the next heading.
  for (const Layout &l : *layouts)
    if (!Check(l))
      return false;
  return true;
}

std::string Source(const std::vector<Layout> &layouts) {
  std::ostringstream out;
  out << "// Generated at build time from data/palmtiles/layouts.txt; edit that file instead.\n"
         "#include \"Palmtiles/rules/BuiltInLayouts.h\"\n\n#include <iterator>\n\nnamespace tiles {\nnamespace {\n";
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    // The arrays are named by index, since a layout name is free text and need not be a valid
    // identifier.
    out << "// " << layouts[i].record.name << "\nconst uint8_t kLayout" << i << "[] = {";
    std::vector<uint8_t> bytes = layouts[i].record.Bytes();
    for (std::size_t b = 0; b < bytes.size(); ++b)
      out << (b % 20 == 0 ? "\n    " : " ") << int(bytes[b]) << ",";
    out << "\n};\n";
  }
  // A const array at namespace scope has internal linkage by default; the extern declaration in
  // the included header is what makes this one visible to the program.
  out << "} // namespace\n\nconst std::span<const uint8_t> kBuiltInLayoutBytes[] = {\n";
  for (std::size_t i = 0; i < layouts.size(); ++i)
    out << "    kLayout" << i << ",\n";
  out << "};\nstatic_assert(std::size(kBuiltInLayoutBytes) == kLayoutCount, \"the layout list has "
         "another length\");\n} // namespace tiles\n";
  return out.str();
}
} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LAYOUTS.TXT OUT.cpp\n", argv[0]);
    return 2;
  }
  std::vector<Layout> layouts;
  if (!ReadLayouts(argv[1], &layouts))
    return 1;
  std::string text = Source(layouts);
  // The text goes to a temporary file first, so a failed write leaves the previous output as it
  // was.
  std::string temporary = std::string(argv[2]) + ".tmp";
  {
    // The inner scope closes the stream before the rename. Binary mode keeps the line ends the
    // same on every platform.
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    // Fail gives false, which would be exit code 0; the comma operator turns the result into 1.
    if (!out.flush())
      return Fail(0, std::string("cannot write ") + argv[2]), 1;
  }
  return std::rename(temporary.c_str(), argv[2]) == 0 ? 0 : 1;
}
