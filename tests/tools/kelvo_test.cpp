// The face folder's data set: the catalogue names only parts its packages hold, with every
// layer a kind draws, and the packaged catalogue and its copy are the loose file's bytes.
#include "tools/discbuilder/kelvo.h"
#include "tools/discbuilder/manifest.h"
#include "platform/prf.h"
#include "platform/restype.h"
#include "platform/tsprite.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Read hands over a new[] buffer, which is copied and freed here. An empty result means no such
// package or item, and CelsOf relies on that to move on to the next package.
std::vector<uint8_t> ReadItem(const fs::path &package, uint32_t type, uint32_t number) {
  PRF prf;
  if (!prf.Open(compat::WindowsPath(package.string()).c_str(), "rb"))
    return {};
  uint8_t *data = nullptr;
  uint32_t size = 0;
  if (!prf.Read(type, number, data, size))
    return {};
  std::vector<uint8_t> bytes(data, data + size);
  delete[] data;
  return bytes;
}

// Counts the cels of loop 0. An absent item or a sprite without loops counts as 0, so it fails the
// caller's minimum instead of being opened.
int CelCount(const std::vector<uint8_t> &tex, uint32_t number) {
  if (tex.empty())
    return 0;
  TSprite sprite(kResTEX, number, tex.data(), static_cast<uint32_t>(tex.size()));
  return sprite.GetNumLoops() > 0 ? sprite.GetNumCels(0) : 0;
}

// Section -> the values of its keys, in order; a torso's value is its number.
std::map<std::string, std::vector<uint32_t>> Sections(const std::string &text) {
  std::map<std::string, std::vector<uint32_t>> sections;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    // With CR LF line ends getline leaves the CR; "[HEAD]" followed by it would otherwise give the
    // section name "HEAD]".
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    // Values go through stoul, which stops at the first character after the digits, so a longer
    // value still yields its leading number.
    if (line.size() > 2 && line[0] == '[')
      section = line.substr(1, line.size() - 2);
    else if (auto eq = line.find('='); eq != std::string::npos && !section.empty())
      sections[section].push_back(static_cast<uint32_t>(std::stoul(line.substr(eq + 1))));
  }
  return sections;
}
} // namespace

TEST(KelvoDataSet, EveryCataloguedPartHasItsLayersAndThePackagedCataloguesMatchTheLooseFile) {
  fs::path root = fs::temp_directory_path() /
                  ("vok-kelvo-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::string manifest = "kelvo F/kelvo.ini\n";
  // One step per output file: the loose catalogue, then 1000000.prf to 1000009.prf.
  for (int n = 0; n < 10; ++n)
    manifest += "kelvo F/" + std::to_string(1000000 + n) + ".prf\n";
  ASSERT_EQ(discbuilder::RunSteps(discbuilder::ParseManifest(manifest), root / "data", root / "out"), "");
  const fs::path folder = root / "out" / "F";
  // Binary mode keeps the line ends as written, since the comparisons below are byte for byte.
  std::ifstream loose(folder / "kelvo.ini", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(loose), {});
  EXPECT_EQ(text, discbuilder::KelvoCatalogue());
  for (uint32_t number : {1000800u, 1000001u}) {
    auto bytes = ReadItem(folder / "1000000.prf", MakeResType("INI "), number);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text) << number;
  }

  // Searches packages 1000001 to 1000009 and takes the first that holds the number. 1000000.prf is
  // left out, so a part stored only there counts as 0 cels and fails.
  auto CelsOf = [&](uint32_t number) {
    for (int n = 1; n < 10; ++n)
      if (auto tex = ReadItem(folder / (std::to_string(1000000 + n) + ".prf"), kResTEX, number); !tex.empty())
        return CelCount(tex, number);
    return 0;
  };
  // Views drawn for one part: the view itself, or three consecutive ones; the cels it needs.
  struct Kind {
    const char *section;
    // The last value is the fewest entries the section may list. For LEYE that is 13 numbers, and
    // for a number n the views n, n + 1 and n + 2 must each have at least one cel.
    int views, cels, atLeast;
  } kinds[] = {{"TORSO", 1, 5, 4},  {"CLOTHING", 1, 1, 5}, {"HEAD", 1, 5, 13},   {"LEYE", 3, 1, 13},
               {"REYE", 3, 1, 13},  {"HAIR", 1, 2, 13},    {"NOSE", 3, 1, 13},   {"MOUTH", 3, 1, 13},
               {"LBROW", 3, 1, 12}, {"RBROW", 3, 1, 12},   {"FACIALHAIR", 1, 1, 2}, {"GLASSES", 1, 1, 2}};
  // Not const: indexing a section the catalogue lacks inserts an empty list, which then fails the
  // size check rather than throwing.
  auto sections = Sections(text);
  for (const Kind &kind : kinds) {
    SCOPED_TRACE(kind.section);
    EXPECT_GE(sections[kind.section].size(), static_cast<size_t>(kind.atLeast));
    for (uint32_t number : sections[kind.section])
      for (int j = 0; j < kind.views; ++j)
        EXPECT_GE(CelsOf(number + static_cast<uint32_t>(j)), kind.cels) << number + j;
  }
  // The table above asks only one cel of a pair of glasses, so this separately demands that some
  // pair has more.
  int glinting = 0;
  for (uint32_t number : sections["GLASSES"])
    glinting += CelsOf(number) > 1;
  EXPECT_GE(glinting, 1) << "glasses with several cels";
  // The tool's picture and one control of each sort.
  for (uint32_t number : {2000017u, 2000005u, 2000080u, 2000037u, 2000077u, 2000094u, 2000300u, 2000309u})
    EXPECT_GT(CelCount(ReadItem(folder / "1000000.prf", kResTEX, number), number), 0) << number;
  EXPECT_EQ(CelCount(ReadItem(folder / "1000000.prf", kResTEX, 2000080), 2000080), 12) << "four colours, three looks";

  // 1000010 is one past the last package, and faces.prf has no number for a name; both must be
  // refused.
  EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest("kelvo F/1000010.prf\n"), root / "data", root / "out"), "");
  EXPECT_NE(discbuilder::RunSteps(discbuilder::ParseManifest("kelvo F/faces.prf\n"), root / "data", root / "out"), "");
  fs::remove_all(root);
}
