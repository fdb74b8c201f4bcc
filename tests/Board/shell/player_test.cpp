/*
 * Checks how Player loads and saves a person's file by comparing raw bytes on disk with what the
 * object holds. ExpectedNewPersonFile spells the layout out by hand: a size word and the settings,
 * a size word and one product byte, then a size word and a block for each game. WriteNewPerson
 * makes the good file that many tests then alter, often at a place found with GameBlockOffset,
 * before another Player reads it. Reading can itself write, since a repaired 1713-byte file may
 * replace the old one, so the disk is compared after Read as well as after Write.
 */
#include "shell/Player.h"
#include "fakegames.h"
#include "twoprocesses.h"
#include "win32/msgbox.h"

#include "win32/handles.h"
#include "win32/writefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <iterator>

namespace {
// A file that cannot be opened gives an empty vector, the same as a file of length zero.
std::vector<uint8_t> ReadBytes(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Old content is replaced. The unnamed stream dies at the end of the statement, so the file is
// flushed and closed before a Player opens it.
void WriteBytes(const std::filesystem::path &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// Lowest byte first, whatever the host's byte order: 888 is 0x378 and becomes 78 03 00 00. The
// four bytes must already exist, as nothing here grows the vector.
void Put32(std::vector<uint8_t> &bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The top byte is widened before its shift, because 0x80 or more shifted by 24 as an int would
// reach the sign bit.
uint32_t Get32(const std::vector<uint8_t> &bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The file of a new person "Ann" with the fake games' defaults, laid out by hand.
std::vector<uint8_t> ExpectedNewPersonFile() {
  // Zeros matter too: whole files are compared, so any gap between the fields must also be written
  // as zero.
  std::vector<uint8_t> bytes(1713, 0);
  // The settings fill bytes 4 to 891, so a field lies 4 bytes further on in the file than in the
  // settings: the name, at 4, is at byte 8.
  Put32(bytes, 0, 888);
  Put32(bytes, 4, 2);
  std::memcpy(&bytes[8], "Ann", 3);
  bytes[92] = bytes[93] = bytes[94] = 1; // animations, sound effects, speech
  bytes[95] = 3;                         // speed
  bytes[96] = 5;                         // attitude
  for (const FakeGameData &game : kFakeGames) {
    // Both arrays hold one byte per game, indexed by id. For game 18 the bytes are 4 + 93 + 18 =
    // 115 and 4 + 612 + 18 = 634.
    bytes[4 + 93 + game.gameId] = static_cast<uint8_t>(game.defaultPlayers);
    bytes[4 + 612 + game.gameId] = 1;
  }
  bytes[4 + 605] = 1;
  Put32(bytes, 4 + 608, 2405004);
  Put32(bytes, 4 + 876, 0xFFFFFFFFu);
  // This size word takes bytes 892 to 895 and the single product byte is 896, which puts the first
  // game at 897.
  Put32(bytes, 892, 1);
  size_t at = 897;
  for (const FakeGameData &game : kFakeGames) {
    Put32(bytes, at, static_cast<uint32_t>(game.blockSize));
    at += 4;
    // Only the first half of a block has default values; the rest is statistics, which start at
    // zero. Game 18's 40 bytes are twenty times 19, then twenty zeros.
    int half = game.blockSize / 2;
    for (int i = 0; i < half; ++i)
      bytes[at + i] = static_cast<uint8_t>(game.gameId + 1);
    at += static_cast<size_t>(game.blockSize);
  }
  return bytes;
}

// Where game `gameId`'s size word lies in a complete file.
size_t GameBlockOffset(int gameId) {
  // 897 is 4 + 888 + 4 + 1. The table is indexed by id, so its entries must stand in id order, and
  // the result holds only while the earlier blocks have their full size. The block's data starts 4
  // bytes later.
  size_t at = 897;
  for (int i = 0; i < gameId; ++i)
    at += 4 + static_cast<size_t>(kFakeGames[i].blockSize);
  return at;
}

// Both members are built afresh for each test and live until it ends. Player gets bare file names,
// which land in folder, so a test can look at the same file there.
class PlayerFileTest : public ::testing::Test {
protected:
  WorkingFolder folder;
  FakeGameShell shell;

  // An ASSERT in a helper leaves only the helper, so the calling test carries on after a failure
  // here.
  void WriteNewPerson(const char *fileName) {
    Player player;
    player.Reset(0, kPerson);
    std::strcpy(player.GetSettings()->name, "Ann");
    ASSERT_TRUE(player.SetFileName(fileName));
    ASSERT_TRUE(player.Write());
  }
};
} // namespace

TEST_F(PlayerFileTest, NewPersonHasTheDefaults) {
  Player player;
  player.Reset(3, kPerson);
  GameSettings &s = *player.GetSettings();
  EXPECT_EQ(player.GetSeat(), 3);
  EXPECT_EQ(player.GetLink(), -1);
  EXPECT_EQ(s.kind, kPerson);
  EXPECT_STREQ(s.name, "");
  EXPECT_EQ(s.animationsOn + s.soundEffectsOn + s.speechOn + s.musicOn, 4);
  EXPECT_EQ(s.speed, 3);
  EXPECT_EQ(s.attitude, 5);
  EXPECT_EQ(s.background, -1);
  EXPECT_EQ(s.musicChoice, 2405004);
  for (const FakeGameData &game : kFakeGames) {
    EXPECT_EQ(s.playersWanted[game.gameId], game.defaultPlayers);
    EXPECT_EQ(s.showGettingStarted[game.gameId], 1);
  }
  // Ids run from 0 to 18, so entry 19 belongs to no game and stays off.
  EXPECT_EQ(s.showGettingStarted[19], 0);
  EXPECT_EQ(player.GetGameSettings(18)[0], 19);
  EXPECT_EQ(player.GetGameSettings(18)[39], 0); // statistics cleared
}

TEST_F(PlayerFileTest, WritesTheFileByteForByteAndReadsItBack) {
  WriteNewPerson("user7.log");
  EXPECT_EQ(ReadBytes(folder / "user7.log"), ExpectedNewPersonFile());
  EXPECT_FALSE(std::filesystem::exists(folder / "user7.log.new"));

  Player again;
  ASSERT_TRUE(again.Read("user7.log"));
  EXPECT_STREQ(again.GetSettings()->name, "Ann");
  EXPECT_STREQ(again.GetFileName(), "user7.log");
  // Read has recorded the file name, so no SetFileName is needed. Saving without a change must
  // reproduce every byte.
  ASSERT_TRUE(again.Write());
  EXPECT_EQ(ReadBytes(folder / "user7.log"), ExpectedNewPersonFile());
}

TEST_F(PlayerFileTest, YachtBlockOfAnotherSizeIsDefaultedAndRewritten) {
  WriteNewPerson("user1.log");
  std::vector<uint8_t> bytes = ReadBytes(folder / "user1.log");
  bytes[GameBlockOffset(1) + 4] = 0x77; // a stored Backgammon value that must survive
  // Yacht (id 18, the last block) stored with 12 bytes instead of 40.
  size_t yacht = GameBlockOffset(18);
  // Yacht starts at 1713 - 44 = 1669, so the file shrinks to 1685 bytes. Size word and data agree:
  // the block has another length but is not torn.
  bytes.resize(yacht + 4 + 12, 0x55);
  Put32(bytes, yacht, 12);
  WriteBytes(folder / "user1.log", bytes);

  Player player;
  ASSERT_TRUE(player.Read("user1.log"));
  EXPECT_EQ(player.GetGameSettings(1)[0], 0x77);
  EXPECT_EQ(player.GetGameSettings(18)[0], 19);
  EXPECT_EQ(player.GetGameSettings(18)[39], 0);
  // No Write was called: Read has already put the repaired file on disk. The offset still fits
  // because the earlier blocks kept their sizes.
  std::vector<uint8_t> rewritten = ReadBytes(folder / "user1.log");
  ASSERT_EQ(rewritten.size(), 1713u);
  EXPECT_EQ(Get32(rewritten, yacht), 40u);
  EXPECT_EQ(rewritten[GameBlockOffset(1) + 4], 0x77);
}

TEST_F(PlayerFileTest, OtherSettingsSizeIsSkippedWithoutRewrite) {
  WriteNewPerson("user2.log");
  std::vector<uint8_t> bytes = ReadBytes(folder / "user2.log");
  // Bytes 884 to 891, the end of the settings, go, and the first game moves from 897 to 889.
  bytes.erase(bytes.begin() + 4 + 880, bytes.begin() + 4 + 888); // a build with 880 bytes
  Put32(bytes, 0, 880);
  bytes[GameBlockOffset(5) - 8 + 4] = 0x66; // Chess's first byte, 8 bytes earlier now
  WriteBytes(folder / "user2.log", bytes);

  Player player;
  ASSERT_TRUE(player.Read("user2.log"));
  // Settings of another length are not read into the current layout. The object gets the defaults
  // of an empty seat, while the game blocks behind are still found.
  EXPECT_EQ(player.GetSettings()->kind, kEmptySeat);
  EXPECT_STREQ(player.GetSettings()->name, "");
  EXPECT_EQ(player.GetSettings()->speed, 3);
  EXPECT_EQ(player.GetGameSettings(5)[0], 0x66);
  // A rewrite would replace the person's stored settings with those defaults, so the file must
  // stay identical.
  EXPECT_EQ(ReadBytes(folder / "user2.log"), bytes);
}

// Once deleted at start-up; the bytes are now moved aside and the number is free again.
TEST_F(PlayerFileTest, TooShortFilesAreSetAside) {
  // Both lengths are too short to hold even the first 4-byte size word.
  for (size_t length : {0u, 3u}) {
    // With an older copy in the way, the next one would get another name and the comparison below
    // would read the wrong file.
    std::filesystem::remove(folder / "user3.log.damaged");
    WriteBytes(folder / "user3.log", std::vector<uint8_t>(length, 0x11));
    Player player;
    player.Reset(0, kPerson);
    std::strcpy(player.GetSettings()->name, "Kept");
    EXPECT_FALSE(player.Read("user3.log")) << length;
    EXPECT_FALSE(std::filesystem::exists(folder / "user3.log")) << length;
    EXPECT_EQ(ReadBytes(folder / "user3.log.damaged"), std::vector<uint8_t>(length, 0x11)) << length;
    EXPECT_STREQ(player.GetSettings()->name, "Kept");
  }
  Player player;
  EXPECT_FALSE(player.Read("user4.log")); // absent
}

TEST_F(PlayerFileTest, CutShortFilesGetDefaultsAndTerminatedTexts) {
  WriteNewPerson("user5.log");
  std::vector<uint8_t> bytes = ReadBytes(folder / "user5.log");
  std::memset(&bytes[4 + 4], 'A', 52);  // name without its zero
  std::memset(&bytes[4 + 56], 'B', 28); // face file without its zero
  // 900 leaves 3 of the 4 bytes of the first game's size word, the second cut ends 2 bytes past
  // game 7's size word, and 1712 lacks only Yacht's last byte.
  for (size_t cut : {size_t{900}, GameBlockOffset(7) + 6, size_t{1712}}) {
    std::vector<uint8_t> shortened(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    WriteBytes(folder / "user5.log", shortened);
    Player player;
    ASSERT_TRUE(player.Read("user5.log")) << cut;
    // All 52 and 28 bytes were overwritten above, so the last byte of each text must become its
    // terminator, leaving 51 and 27 characters.
    EXPECT_EQ(std::strlen(player.GetSettings()->name), 51u);
    EXPECT_EQ(std::strlen(player.GetSettings()->faceFile), 27u);
    EXPECT_EQ(player.GetGameSettings(18)[0], 19) << cut;
    EXPECT_EQ(ReadBytes(folder / "user5.log").size(), 1713u) << cut;
  }
  // A huge stored size is skipped to the end, not trusted.
  Put32(bytes, GameBlockOffset(2), 0xFFFFFFF0u);
  WriteBytes(folder / "user5.log", bytes);
  Player player;
  ASSERT_TRUE(player.Read("user5.log"));
  EXPECT_EQ(player.GetGameSettings(2)[0], 3);
}

TEST_F(PlayerFileTest, FailedWriteKeepsTheOldFile) {
  WriteNewPerson("user6.log");
  std::vector<uint8_t> before = ReadBytes(folder / "user6.log");
  Player player;
  ASSERT_TRUE(player.Read("user6.log"));
  // The failure stays in force until ERROR_SUCCESS clears it, so both Write calls below fail.
  compat::InjectWriteFailure(ERROR_ACCESS_DENIED);
  std::strcpy(player.GetSettings()->name, "Bob");
  compat::ScriptMessageBoxAnswers({});
  EXPECT_FALSE(player.Write());
  // The object already says "Bob", but the file must still be the one with "Ann".
  EXPECT_EQ(ReadBytes(folder / "user6.log"), before);
  EXPECT_FALSE(player.Write());
  ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u); // told once, not at every save
  EXPECT_NE(compat::ShownMessageBoxes()[0].text.find("Access is denied"), std::string::npos);

  compat::InjectWriteFailure(ERROR_SUCCESS);
  EXPECT_TRUE(player.Write());
  compat::InjectWriteFailure(ERROR_ACCESS_DENIED);
  EXPECT_FALSE(player.Write());
  compat::InjectWriteFailure(ERROR_SUCCESS);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 2u); // a new failure after a good save is told again
}

TEST_F(PlayerFileTest, OnlyPlayerFileNamesAreUsed) {
  struct Case {
    const char *name;
    bool accepted;
  } cases[] = {{"user0.log", true},      {"user99.log", true},        {"guest.bin", true},
               {"user100.log", false},   {"user07.log", false},       {"user.log", false},
               {"user7.log.sav", false}, {"..\\user7.log", false},    {"C:\\x\\user7.log", false},
               {"sub/user7.log", false}, {"User7.LOG", false},        {"user-1.log", false},
               {"", false},              {nullptr, false}};
  for (const Case &c : cases) {
    EXPECT_EQ(IsPlayerFileName(c.name), c.accepted) << (c.name ? c.name : "null");
  }
  std::filesystem::create_directory(folder / "sub");
  // Three bytes are too few for a player file, so a Read that accepted this path would move it
  // aside. Finding it still there shows that the name was refused first.
  WriteBytes(folder / "sub" / "user7.log", {1, 2, 3});
  Player player;
  EXPECT_FALSE(player.Read("sub\\user7.log"));
  EXPECT_FALSE(player.SetFileName("..\\user7.log"));
  EXPECT_TRUE(std::filesystem::exists(folder / "sub" / "user7.log")); // not deleted
}

TEST_F(PlayerFileTest, CopyAndWriteOfAComputerPlayer) {
  Player computer;
  computer.Reset(2, kComputerPlayer);
  std::strcpy(computer.GetSettings()->name, "Robo");
  EXPECT_FALSE(computer.Write());

  Player copy;
  copy.Reset(0, kPerson);
  copy.CopyFrom(computer);
  EXPECT_EQ(copy.GetSeat(), 2);
  EXPECT_STREQ(copy.GetSettings()->name, "Robo");
  // Reset as a person gave copy its game blocks and CopyFrom a computer player takes them away, so
  // the getter can return null. Copying a person brings them back below.
  EXPECT_EQ(copy.GetGameSettings(1), nullptr);

  WriteNewPerson("user8.log");
  Player filed;
  ASSERT_TRUE(filed.Read("user8.log"));
  copy.CopyFrom(filed);
  EXPECT_STREQ(copy.GetSettings()->name, "Ann");
  ASSERT_NE(copy.GetGameSettings(1), nullptr);
  EXPECT_STREQ(copy.GetFileName(), "user8.log") << "the copy is written back to the person's own file";
  EXPECT_TRUE(copy.Write());
}

namespace {
// The text in what labels failures and also decides whether a .damaged copy is expected, so
// renaming "no terminators" changes the check.
struct DamageCase {
  const char *what;
  std::function<void(std::vector<uint8_t> &)> damage;
  std::vector<int> defaultedGames; // every other game block must read as stored
  const char *namePrefix;
};

// Each game block's first byte marked, so a block read from the wrong place shows.
std::vector<uint8_t> MarkedFile(const std::vector<uint8_t> &file) {
  std::vector<uint8_t> bytes = file;
  for (const FakeGameData &game : kFakeGames)
    if (game.blockSize > 0)
      bytes[GameBlockOffset(game.gameId) + 4] = static_cast<uint8_t>(0xA0 + game.gameId);
  return bytes;
}
} // namespace

TEST_F(PlayerFileTest, DamagedFilesKeepEveryCleanBlockAndAreSetAside) {
  WriteNewPerson("user8.log");
  const std::vector<uint8_t> good = MarkedFile(ReadBytes(folder / "user8.log"));
  std::vector<DamageCase> cases;
  for (int game = 0; game < static_cast<int>(std::size(kFakeGames)); ++game) {
    // Only the size word is wrong; the data and later blocks are in place. The reader must reach
    // them without following the false length.
    cases.push_back({"size word", [game](std::vector<uint8_t> &b) { Put32(b, GameBlockOffset(game), 0x01020304u); },
                     {game}, "Ann"});
    cases.push_back({"small size word",
                     [game](std::vector<uint8_t> &b) {
                       // Two bytes too many can still lie inside the file, so following this
                       // length would read later blocks from shifted places.
                       Put32(b, GameBlockOffset(game), static_cast<uint32_t>(kFakeGames[game].blockSize + 2));
                     },
                     {game}, "Ann"});
    // The file ends where this game's size word would begin, so it and all later games are lost: a
    // cut at 17 defaults 17 and 18.
    cases.push_back({"cut at block", [game](std::vector<uint8_t> &b) { b.resize(GameBlockOffset(game)); }, {}, "Ann"});
    for (int later = game; later < static_cast<int>(std::size(kFakeGames)); ++later)
      cases.back().defaultedGames.push_back(later);
  }
  // The settings are given up here, yet every game block must still be read from its usual place.
  cases.push_back({"settings size word", [](std::vector<uint8_t> &b) { Put32(b, 0, 0x7FFF0000u); }, {}, ""});
  cases.push_back({"product size word", [](std::vector<uint8_t> &b) { Put32(b, 892, 9999u); }, {}, "Ann"});
  cases.push_back({"trailing bytes", [](std::vector<uint8_t> &b) { b.insert(b.end(), {1, 2, 3}); }, {}, "Ann"});
  cases.push_back({"no terminators", [](std::vector<uint8_t> &b) { std::memset(&b[8], 'X', 52 + 28); }, {}, "XXX"});

  for (const DamageCase &c : cases) {
    SCOPED_TRACE(c.what + (c.defaultedGames.empty() ? std::string() : " " + std::to_string(c.defaultedGames[0])));
    std::filesystem::remove(folder / "user8.log.damaged");
    std::vector<uint8_t> damaged = good;
    c.damage(damaged);
    WriteBytes(folder / "user8.log", damaged);
    Player player;
    ASSERT_TRUE(player.Read("user8.log"));
    for (const FakeGameData &game : kFakeGames) {
      bool defaulted = std::count(c.defaultedGames.begin(), c.defaultedGames.end(), game.gameId) > 0;
      if (game.blockSize == 0)
        continue;
      const uint8_t *block = player.GetGameSettings(game.gameId);
      const uint8_t *stored = &good[GameBlockOffset(game.gameId) + 4];
      if (defaulted) {
        EXPECT_EQ(block[0], game.gameId + 1) << game.gameId;
      } else {
        EXPECT_TRUE(std::equal(block, block + game.blockSize, stored)) << game.gameId;
      }
    }
    EXPECT_EQ(std::string(player.GetSettings()->name).substr(0, 3), c.namePrefix);
    // Missing terminators are repaired without counting as damage, so this case alone leaves no
    // copy.
    bool setAside = c.what != std::string("no terminators");
    EXPECT_EQ(std::filesystem::exists(folder / "user8.log.damaged"), setAside);
    if (setAside) {
      EXPECT_EQ(ReadBytes(folder / "user8.log.damaged"), damaged);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "user8.log"));
  }
}

TEST_F(PlayerFileTest, RandomBytesNeverCrashAndAreKept) {
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(7);
  // 4 bytes are just enough for Read to succeed, 1713 is the exact size and 5000 is more than a
  // full file.
  for (size_t length : {4u, 100u, 1713u, 5000u}) {
    std::vector<uint8_t> bytes(length);
    for (uint8_t &b : bytes)
      b = static_cast<uint8_t>(random());
    WriteBytes(folder / "user9.log", bytes);
    std::filesystem::remove(folder / "user9.log.damaged");
    Player player;
    ASSERT_TRUE(player.Read("user9.log")) << length;
    EXPECT_EQ(ReadBytes(folder / "user9.log.damaged"), bytes) << length;
    EXPECT_EQ(ReadBytes(folder / "user9.log").size(), 1713u) << length;
  }
}

TEST_F(PlayerFileTest, ASecondDamageKeepsTheFirstCopy) {
  WriteBytes(folder / "user10.log.damaged", {1, 2, 3});
  // Five bytes pass the minimum length, but the settings size reads as 0x09090909, so the file
  // counts as damaged.
  WriteBytes(folder / "user10.log", {9, 9, 9, 9, 9});
  Player player;
  ASSERT_TRUE(player.Read("user10.log"));
  EXPECT_EQ(ReadBytes(folder / "user10.log.damaged"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(ReadBytes(folder / "user10.log.damaged2"), (std::vector<uint8_t>{9, 9, 9, 9, 9}));
}

// A file that is there but cannot be read counts as absent, is left exactly as it is, and
// says why; only a missing file is absent without a reason.
TEST_F(PlayerFileTest, FilesThatCannotBeReadAreLeftAloneAndSayWhy) {
  namespace fs = std::filesystem;
  fs::create_directory(folder / "user20.log");
  fs::create_symlink("user21.log", folder / "user21.log"); // a name that never resolves
  WriteBytes(folder / "user22.log", ExpectedNewPersonFile());
  fs::permissions(folder / "user22.log", fs::perms::none);
  // If this probe can open the file in spite of its permissions, so could Read, and the case is
  // skipped below.
  const bool permissionsHold = !std::ifstream(folder / "user22.log").is_open(); // not so for root
  struct Case {
    const char *file;
    bool absent;
  } cases[] = {{"user20.log", false}, {"user21.log", false}, {"user22.log", false}, {"user23.log", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    if (std::string(c.file) == "user22.log" && !permissionsHold)
      continue;
    Player player;
    player.Reset(0, kPerson);
    std::strcpy(player.GetSettings()->name, "Kept");
    EXPECT_FALSE(player.Read(c.file));
    EXPECT_STREQ(player.GetSettings()->name, "Kept");
    if (c.absent) {
      EXPECT_EQ(player.GetReadError(), static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
    } else {
      EXPECT_NE(player.GetReadError(), 0u);
      EXPECT_NE(player.GetReadError(), static_cast<uint32_t>(ERROR_FILE_NOT_FOUND));
    }
    EXPECT_FALSE(fs::exists(folder / (std::string(c.file) + ".damaged").c_str()));
  }
  EXPECT_TRUE(fs::is_directory(folder / "user20.log"));
  EXPECT_TRUE(fs::is_symlink(folder / "user21.log"));
  // Read permission must come back before ReadBytes can show that the content is unchanged.
  fs::permissions(folder / "user22.log", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(folder / "user22.log"), ExpectedNewPersonFile());
}

// Bytes after the last block, even megabytes of them, do not hide the person: the blocks
// are read, and the whole file is kept aside as any damaged one is.
TEST_F(PlayerFileTest, AGoodFileWithMegabytesAppendedIsRead) {
  WriteNewPerson("user24.log");
  std::vector<uint8_t> bytes = MarkedFile(ReadBytes(folder / "user24.log"));
  // Taken before the padding: the rewritten file must equal this, marks included, while the copy
  // set aside must also hold the 2,097,152 added bytes.
  const std::vector<uint8_t> good = bytes;
  bytes.resize(bytes.size() + (2u << 20), 0x5A);
  WriteBytes(folder / "user24.log", bytes);
  Player player;
  ASSERT_TRUE(player.Read("user24.log"));
  EXPECT_STREQ(player.GetSettings()->name, "Ann");
  for (const FakeGameData &game : kFakeGames)
    if (game.blockSize > 0) {
      EXPECT_EQ(player.GetGameSettings(game.gameId)[0], good[GameBlockOffset(game.gameId) + 4]) << game.gameId;
    }
  EXPECT_EQ(ReadBytes(folder / "user24.log.damaged"), bytes);
  EXPECT_EQ(ReadBytes(folder / "user24.log"), good);
}

// Two copies of the program making new persons and saving one person's file at the same
// moment: every new person gets a file of its own and the shared file stays whole.
TEST_F(PlayerFileTest, TwoCopiesWritingAtOnceLoseNoPlayer) {
  WriteNewPerson("user99.log");
  const int kEach = 40;
  compat::ScriptMessageBoxAnswers({}); // each copy counts only the boxes it shows itself
  const int failures = RunInTwoProcesses([&](int copy) {
    int failed = 0;
    Player shared;
    if (!shared.Read("user99.log"))
      return 1;
    for (int k = 0; k < kEach; ++k) {
      Player person;
      person.Reset(0, kPerson);
      // With copy 0 or 1 the names run from P0 to P39 and from P40 to P79, so a lost person shows
      // up as a missing name.
      std::snprintf(person.GetSettings()->name, sizeof person.GetSettings()->name, "P%d", copy * kEach + k);
      failed += person.WriteNewFile() ? 0 : 1;
      std::snprintf(shared.GetSettings()->name, sizeof shared.GetSettings()->name, "Ann %d", copy * kEach + k);
      failed += shared.Write() ? 0 : 1;
    }
    // A message box counts as a failure too, even if the calls returned true.
    return failed + static_cast<int>(compat::ShownMessageBoxes().size());
  });
  ASSERT_EQ(failures, 0);
  std::set<std::string> names;
  // The 80 new files must fill user0.log to user79.log without a gap; user99.log lies beyond them.
  for (int n = 0; n < 2 * kEach; ++n) {
    Player player;
    const std::string file = "user" + std::to_string(n) + ".log";
    ASSERT_TRUE(player.Read(file.c_str())) << file;
    names.insert(player.GetSettings()->name);
  }
  EXPECT_EQ(names.size(), 2u * kEach);
  EXPECT_EQ(ReadBytes(folder / "user99.log").size(), 1713u);
  Player shared;
  ASSERT_TRUE(shared.Read("user99.log"));
  // Which process saves last is not fixed, so only the common start of the name is checked.
  EXPECT_EQ(std::string(shared.GetSettings()->name).substr(0, 4), "Ann ");
  size_t files = 0;
  for (const std::filesystem::directory_entry &entry : std::filesystem::directory_iterator(folder / "")) {
    EXPECT_EQ(entry.path().extension(), ".log") << "no temporary file is left: " << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 2u * kEach + 1);
}
