// The layout store in a folder of its own: paths, reading, expanding, listing, the name
// checks, saving and the user slots.
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongLayoutStore.h"
#include "mahjong/rules/MahjongRules.h"
#include "mahjongtest.h"
#include "win32/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace MahjongLayoutStore;

namespace {
// Runs the layout store on real files in a temporary folder mounted as drive C. A record is 1046
// bytes: 5 of magic, 16 for the name, one flag, then four-byte runs of x, y, z and count from byte
// 22. Decoding turns runs into a state's tiles and encoding turns tiles back into runs; a tile is
// two columns wide, so a run steps by 2. The drive table and program folder are shared by the
// process, so TearDown has to reset them for later tests.
class MahjongStore : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder; the
    // removal that follows clears leftovers from an earlier run with the same id.
    root_ = fs::temp_directory_path() / ("mahjong-store-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Prog" / "Layouts");
    compat::SetDriveTable({{'C', root_.string(), DRIVE_FIXED}});
    MahjongHost::SetProgramFolder("C:\\Prog\\");
  }
  void TearDown() override {
    MahjongHost::SetProgramFolder("");
    compat::SetDriveTable({});
    fs::remove_all(root_);
  }
  fs::path Layouts() const { return root_ / "Prog" / "Layouts"; }
  // Writes the bytes straight to the file without WriteLayout, so a test can also store short or
  // damaged records.
  void Put(const std::string &file, const uint8_t *bytes, size_t size) {
    std::ofstream(Layouts() / file, std::ios::binary).write(reinterpret_cast<const char *>(bytes), std::streamsize(size));
  }
  void Put(const std::string &file, const MJLayoutBuffer &b) { Put(file, b.data(), b.size()); }
  std::vector<uint8_t> Bytes(const std::string &file) {
    std::ifstream in(Layouts() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path root_;
};

MJLayoutBuffer ClassicRecord() {
  MJLayoutBuffer b = BuiltInClassic();
  return b;
}
} // namespace

TEST_F(MahjongStore, PathsOfTheSlots) {
  EXPECT_EQ(GetLayoutPath(0), ".\\Layouts\\Layout00.mjl");
  EXPECT_EQ(GetUserLayoutPath(7), ".\\Layouts\\User07.mjl");
  // Slot numbers run on from the provided layouts into the user ones: 199 - 100 = 99.
  EXPECT_EQ(SlotPath(199), ".\\Layouts\\User99.mjl");
  EXPECT_EQ(FullPath(GetLayoutPath(3)), "C:\\Prog\\Layouts\\Layout03.mjl");
  EXPECT_TRUE(IsUserLayoutPath(".\\Layouts\\User42.mjl"));
  EXPECT_FALSE(IsUserLayoutPath(".\\Layouts\\Layout42.mjl"));
  EXPECT_FALSE(IsUserLayoutPath("..\\..\\etc\\passwd"));
}

TEST_F(MahjongStore, ReadsWholeRecordsOnly) {
  Put("Layout00.mjl", ClassicRecord());
  MJLayoutBuffer b;
  EXPECT_EQ(ReadLayout(GetLayoutPath(0), b), kMahjongLayoutBytes);
  EXPECT_EQ(b, ClassicRecord());
  // The pattern makes sure that the zeros found after the short read come from ReadLayout and not
  // from an untouched buffer.
  b.fill(0xAA);
  Put("Layout01.mjl", ClassicRecord().data(), 500);
  EXPECT_EQ(ReadLayout(GetLayoutPath(1), b), 0);
  EXPECT_EQ(b, MJLayoutBuffer{}) << "a short read leaves a zeroed buffer";
  EXPECT_EQ(ReadLayout(GetLayoutPath(2), b), 0);
}

TEST_F(MahjongStore, ClassicExpandsAsTheFiveLevelHeap) {
  MJMahjongState s;
  DecodeLayout(s, ClassicRecord(), false);
  std::map<int, int> perLayer;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i) {
    ASSERT_EQ(s.GetTileState(i), 0);
    ++perLayer[s.GetTileZ(i)];
  }
  // 87 + 36 + 16 + 4 + 1 = 144 tiles, from the ground at 6 up to the single top tile at 2.
  EXPECT_EQ(perLayer, (std::map<int, int>{{6, 87}, {5, 36}, {4, 16}, {3, 4}, {2, 1}}));
  // The ground comes first in the record, so places 0..86 are the ground.
  for (int i = 0; i < 87; ++i)
    EXPECT_EQ(s.GetTileZ(i), 6);
  EXPECT_EQ(s.GetStartTiles(), s.GetTiles());
}

TEST_F(MahjongStore, ExpansionRules) {
  // A run from 28 with count 2 ends at column 30 and fits; with count 3 it would reach 32 and is
  // dropped whole. The overlapping runs ask for 0, 2, 4, then 2, 4, then 4, 6, which are four
  // distinct places. In the last case nine rows of 16 already make 144, so the tenth run finds no
  // room.
  const struct {
    const char *what;
    std::initializer_list<LayoutRun> runs;
    int tiles;
    int firstX;
  } cases[] = {
      {"end entry first", {}, 0, -1},
      {"one tile at column 30", {{30, 0, 6, 1}}, 1, 30},
      {"two from 28", {{28, 0, 6, 2}}, 2, 28},
      {"a count-0 entry adds nothing and does not end", {{4, 4, 0, 0}, {2, 2, 6, 1}}, 1, 2},
      {"a run past column 30 is skipped", {{28, 0, 6, 3}, {0, 0, 6, 1}}, 1, 0},
      {"rows past 16 and layers past 6 are skipped", {{0, 17, 6, 1}, {0, 0, 7, 1}, {4, 0, 6, 1}}, 1, 4},
      {"overlapping runs of a damaged file place each place once", {{0, 0, 6, 3}, {2, 0, 6, 2}, {4, 0, 6, 2}}, 4, 0},
      {"never more than 144", {{0, 0, 6, 16}, {0, 2, 6, 16}, {0, 4, 6, 16}, {0, 6, 6, 16}, {0, 8, 6, 16},
                               {0, 10, 6, 16}, {0, 12, 6, 16}, {0, 14, 6, 16}, {0, 16, 6, 16}, {0, 0, 5, 16}},
       144, 0},
  };
  for (const auto &c : cases) {
    MJMahjongState s;
    const MJLayoutBuffer b = RecordWith("T", 0, c.runs);
    DecodeLayout(s, b, true);
    EXPECT_EQ(s.CountTilesInLayout(), c.tiles) << c.what;
    if (c.tiles > 0) {
      EXPECT_EQ(s.GetTileX(0), c.firstX) << c.what;
      EXPECT_EQ(s.GetTileFace(0), 1) << c.what;
    }
    // Counting has to apply the same rules as decoding, so it works on a state of its own and must
    // reach the same number.
    MJMahjongState counted;
    EXPECT_EQ(CountLayoutTiles(counted, b), c.tiles) << c.what;
    uint8_t blob[kMahjongSaveSize];
    s.Save(blob);
    // Whatever the runs were, the decoded state must save to a valid blob, the one without tiles
    // included.
    EXPECT_TRUE(MJMahjongState::IsValidBlob(std::span<const uint8_t>(blob, sizeof blob))) << c.what;
  }
}

TEST_F(MahjongStore, NameSearchesAndListing) {
  Put("Layout00.mjl", ClassicRecord());
  Put("Layout01.mjl", RecordWith("Zebra", 0, {{0, 0, 6, 4}}));
  MJLayoutBuffer lower = RecordWith("apple", 1, {{0, 0, 6, 4}});
  // Only the letters' case differs here, which the listing accepts. The next record changes the
  // third magic byte, and that keeps it out of the list.
  lower[0] = 't', lower[1] = 'm';
  Put("User00.mjl", lower);
  MJLayoutBuffer noMagic = RecordWith("Hidden", 1, {{0, 0, 6, 4}});
  noMagic[2] = 1;
  Put("User01.mjl", noMagic);

  const std::vector<MJLayoutListing> list = ListLayouts();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "Classic");
  EXPECT_EQ(list[1].name, "Zebra");
  EXPECT_EQ(list[2].name, "apple") << "user layouts after the provided ones, lower-case magic listed";
  EXPECT_TRUE(list[2].user);

  EXPECT_EQ(FindLayoutPath("Hidden"), GetUserLayoutPath(1)) << "the name search tests no magic";
  EXPECT_EQ(FindLayoutPath("zebra"), "") << "and compares case-sensitively";
  std::string path;
  // This lookup ignores case and reports success by its return value, so true with an empty path
  // means a provided layout, while a user layout yields its full path.
  EXPECT_TRUE(FindLayoutForName("ZEBRA", path));
  EXPECT_EQ(path, "") << "a provided layout gives no path";
  EXPECT_TRUE(FindLayoutForName("Apple", path));
  EXPECT_EQ(path, "C:\\Prog\\Layouts\\User00.mjl");
  EXPECT_FALSE(FindLayoutForName("Hidden", path)) << "the name check tests the magic";
  EXPECT_FALSE(FindLayoutForName("", path));

  MJLayoutBuffer b;
  EXPECT_EQ(FindLayoutByName(b, "Nowhere"), kMahjongLayoutBytes) << "an unknown name falls back to Classic";
  EXPECT_EQ(b, ClassicRecord());
}

TEST_F(MahjongStore, DealFallsBackToTheBuiltInClassic) {
  MJMahjongState s;
  EXPECT_EQ(MahjongRules::DealLayout(s), MAHJONG_MAXTILES) << "no file reads at all";
  EXPECT_EQ(s.CountTilesInLayout(), MAHJONG_MAXTILES);
  MahjongHost::SeedDefaultRandom(5);
  MJMahjongState a, b;
  MahjongRules::DealLayout(a);
  // The first deal drew from the shared generator, so it is seeded again to start the second deal
  // at the same point.
  MahjongHost::SeedDefaultRandom(5);
  MahjongRules::DealLayout(b);
  EXPECT_EQ(a.GetTiles(), b.GetTiles()) << "one seed, one deal";
}

TEST_F(MahjongStore, SavedRunEncodings) {
  // The gap at column 6 ends the first run after three tiles and column 8 opens another. Odd
  // columns join too, since only the step of 2 counts. The third case gives the upper tile first
  // and the rows bottom up, yet the runs come out by layer and row, not in tile order.
  const struct {
    const char *what;
    std::initializer_list<PlacedTile> tiles;
    std::vector<LayoutRun> runs;
  } cases[] = {
      {"ground row 0, 2, 4 and 8", {{0, 3, 6, 1}, {2, 3, 6, 1}, {4, 3, 6, 1}, {8, 3, 6, 1}}, {{0, 3, 6, 3}, {8, 3, 6, 1}}},
      {"columns 1 and 3", {{1, 5, 4, 1}, {3, 5, 4, 1}}, {{1, 5, 4, 2}}},
      {"ground first, rows top down", {{4, 4, 5, 1}, {0, 9, 6, 1}, {0, 2, 6, 1}}, {{0, 2, 6, 1}, {0, 9, 6, 1}, {4, 4, 5, 1}}},
  };
  for (const auto &c : cases) {
    const MJMahjongState s = StateWith(c.tiles);
    const MJLayoutBuffer b = EncodeLayout(s, "Mine");
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(b.data() + 5)), "Mine");
    EXPECT_EQ(b[21], 1) << c.what;
    // The index outlives the loop as the number of runs compared, so the zero check can start
    // right behind the last run, at 22 + 4 * e.
    size_t e = 0;
    for (; e < c.runs.size(); ++e) {
      const uint8_t *p = b.data() + 22 + 4 * e;
      EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}),
                (std::vector<int>{c.runs[e].x, c.runs[e].y, c.runs[e].z, c.runs[e].count}))
          << c.what << " entry " << e;
    }
    for (size_t at = 22 + 4 * e; at < b.size(); ++at)
      ASSERT_EQ(b[at], 0) << c.what << ": zeros after the last run";
  }
}

TEST_F(MahjongStore, WritesThroughATemporaryFile) {
  const MJMahjongState s = StateWith({{0, 0, 6, 1}, {2, 0, 6, 1}, {4, 0, 6, 1}, {6, 0, 6, 1}});
  ASSERT_TRUE(WriteLayout(GetUserLayoutPath(0), EncodeLayout(s, "Four")));
  const std::vector<uint8_t> bytes = Bytes("User00.mjl");
  ASSERT_EQ(bytes.size(), 1046u);
  EXPECT_FALSE(fs::exists(Layouts() / "User00.mjl.new"));
  // An independent reader of the record.
  const std::string script = "import struct,sys; d=open(sys.argv[1],'rb').read(); m,n,k=struct.unpack('<5s16sB',d[:22]);"
                             "print(m==b'TM\\x09\\x07\\x00', n.split(b'\\0')[0].decode(), k, struct.unpack('<4B',d[22:26]), len(d))";
  // The script keeps to single quotes because the shell command wraps it in double quotes; python3
  // must be on the path. The four tiles side by side become one run, hence the (0, 0, 6, 4)
  // expected below.
  const std::string command = "python3 -c \"" + script + "\" " + (Layouts() / "User00.mjl").string();
  FILE *pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[200] = {};
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  pclose(pipe);
  EXPECT_STREQ(line, "True Four 1 (0, 0, 6, 4) 1046\n");
  // A temporary file that cannot be written leaves the old file as it was.
  fs::create_directory(Layouts() / "User00.mjl.new");
  // A folder under the temporary name can't be opened as a file, so the write fails before it
  // touches User00.mjl.
  EXPECT_FALSE(WriteLayout(GetUserLayoutPath(0), EncodeLayout(StateWith({}), "Gone")));
  EXPECT_EQ(Bytes("User00.mjl"), bytes);
}

TEST_F(MahjongStore, HundredUserFilesLeaveNoSlot) {
  for (int n = 0; n < 100; ++n)
    Put("User" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".mjl", RecordWith("U", 1, {{0, 0, 6, 4}}));
  EXPECT_EQ(FindFreeUserSlot(), "");
  // 42 is freed before 17, so a search that returned the slot freed first would answer 42.
  ASSERT_TRUE(DeleteLayout(GetUserLayoutPath(42)));
  ASSERT_TRUE(DeleteLayout(GetUserLayoutPath(17)));
  EXPECT_EQ(FindFreeUserSlot(), GetUserLayoutPath(17)) << "the lowest free number";
}

TEST_F(MahjongStore, TheDataSetsClassicFileIsTheFiveLevelHeap) {
  const fs::path shipped = fs::path(VOK_BINARY_DIR) / "disc" / "Gamehall" / "Layouts" / "Layout00.mjl";
  ASSERT_TRUE(fs::exists(shipped));
  EXPECT_EQ(fs::file_size(shipped), 1046u);
  fs::copy_file(shipped, Layouts() / "Layout00.mjl");
  MahjongHost::SeedDefaultRandom(3);
  MJMahjongState s;
  ASSERT_EQ(MahjongRules::DealLayout(s), MAHJONG_MAXTILES);
  std::map<int, int> perLayer;
  for (int i = 0; i < MAHJONG_MAXTILES; ++i)
    ++perLayer[s.GetTileZ(i)];
  EXPECT_EQ(perLayer, (std::map<int, int>{{6, 87}, {5, 36}, {4, 16}, {3, 4}, {2, 1}}));
  MJLayoutBuffer file;
  // The deal alone could have come from the built-in fallback, which has the same layers, so the
  // file is also read directly and compared byte for byte.
  ASSERT_EQ(ReadLayout(GetLayoutPath(0), file), kMahjongLayoutBytes);
  EXPECT_EQ(file, BuiltInClassic()) << "the built-in heap is the shipped one";
}
