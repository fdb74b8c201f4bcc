#include "shell/Player.h"
#include "fakegames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
std::vector<uint8_t> ReadBytes(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

void Put32(std::vector<uint8_t> &bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get32(const std::vector<uint8_t> &bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The file of a new person "Ann" with the fake games' defaults, laid out by hand.
std::vector<uint8_t> ExpectedNewPersonFile() {
  std::vector<uint8_t> bytes(1713, 0);
  Put32(bytes, 0, 888);
  Put32(bytes, 4, 2);
  std::memcpy(&bytes[8], "Ann", 3);
  bytes[92] = bytes[93] = bytes[94] = 1; // animations, sound effects, speech
  bytes[95] = 3;                         // speed
  bytes[96] = 5;                         // attitude
  for (const FakeGameData &game : kFakeGames) {
    bytes[4 + 93 + game.gameId] = static_cast<uint8_t>(game.defaultPlayers);
    bytes[4 + 612 + game.gameId] = 1;
  }
  bytes[4 + 605] = 1;
  Put32(bytes, 4 + 608, 2405004);
  Put32(bytes, 4 + 876, 0xFFFFFFFFu);
  Put32(bytes, 892, 1);
  size_t at = 897;
  for (const FakeGameData &game : kFakeGames) {
    Put32(bytes, at, static_cast<uint32_t>(game.blockSize));
    at += 4;
    int half = game.blockSize / 2;
    for (int i = 0; i < half; ++i)
      bytes[at + i] = static_cast<uint8_t>(game.gameId + 1);
    at += static_cast<size_t>(game.blockSize);
  }
  return bytes;
}

// Where game `gameId`'s size word lies in a complete file.
size_t GameBlockOffset(int gameId) {
  size_t at = 897;
  for (int i = 0; i < gameId; ++i)
    at += 4 + static_cast<size_t>(kFakeGames[i].blockSize);
  return at;
}

class PlayerFileTest : public ::testing::Test {
protected:
  WorkingFolder folder;
  FakeGameShell shell;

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
  ASSERT_TRUE(again.Write());
  EXPECT_EQ(ReadBytes(folder / "user7.log"), ExpectedNewPersonFile());
}

TEST_F(PlayerFileTest, YachtBlockOfAnotherSizeIsDefaultedAndRewritten) {
  WriteNewPerson("user1.log");
  std::vector<uint8_t> bytes = ReadBytes(folder / "user1.log");
  bytes[GameBlockOffset(1) + 4] = 0x77; // a stored Backgammon value that must survive
  // Yacht (id 18, the last block) stored with 12 bytes instead of 40.
  size_t yacht = GameBlockOffset(18);
  bytes.resize(yacht + 4 + 12, 0x55);
  Put32(bytes, yacht, 12);
  WriteBytes(folder / "user1.log", bytes);

  Player player;
  ASSERT_TRUE(player.Read("user1.log"));
  EXPECT_EQ(player.GetGameSettings(1)[0], 0x77);
  EXPECT_EQ(player.GetGameSettings(18)[0], 19);
  EXPECT_EQ(player.GetGameSettings(18)[39], 0);
  std::vector<uint8_t> rewritten = ReadBytes(folder / "user1.log");
  ASSERT_EQ(rewritten.size(), 1713u);
  EXPECT_EQ(Get32(rewritten, yacht), 40u);
  EXPECT_EQ(rewritten[GameBlockOffset(1) + 4], 0x77);
}

TEST_F(PlayerFileTest, OtherSettingsSizeIsSkippedWithoutRewrite) {
  WriteNewPerson("user2.log");
  std::vector<uint8_t> bytes = ReadBytes(folder / "user2.log");
  bytes.erase(bytes.begin() + 4 + 880, bytes.begin() + 4 + 888); // a build with 880 bytes
  Put32(bytes, 0, 880);
  bytes[GameBlockOffset(5) - 8 + 4] = 0x66; // Chess's first byte, 8 bytes earlier now
  WriteBytes(folder / "user2.log", bytes);

  Player player;
  ASSERT_TRUE(player.Read("user2.log"));
  EXPECT_EQ(player.GetSettings()->kind, kEmptySeat);
  EXPECT_STREQ(player.GetSettings()->name, "");
  EXPECT_EQ(player.GetSettings()->speed, 3);
  EXPECT_EQ(player.GetGameSettings(5)[0], 0x66);
  EXPECT_EQ(ReadBytes(folder / "user2.log"), bytes);
}

TEST_F(PlayerFileTest, TooShortFilesAreDeleted) {
  for (size_t length : {0u, 3u}) {
    WriteBytes(folder / "user3.log", std::vector<uint8_t>(length, 0x11));
    Player player;
    player.Reset(0, kPerson);
    std::strcpy(player.GetSettings()->name, "Kept");
    EXPECT_FALSE(player.Read("user3.log")) << length;
    EXPECT_FALSE(std::filesystem::exists(folder / "user3.log")) << length;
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
  for (size_t cut : {size_t{900}, GameBlockOffset(7) + 6, size_t{1712}}) {
    std::vector<uint8_t> shortened(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    WriteBytes(folder / "user5.log", shortened);
    Player player;
    ASSERT_TRUE(player.Read("user5.log")) << cut;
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
  std::filesystem::create_directory(folder / "user6.log.new"); // the temporary cannot be made
  Player player;
  ASSERT_TRUE(player.Read("user6.log"));
  std::strcpy(player.GetSettings()->name, "Bob");
  EXPECT_FALSE(player.Write());
  EXPECT_EQ(ReadBytes(folder / "user6.log"), before);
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
  EXPECT_EQ(copy.GetGameSettings(1), nullptr);

  WriteNewPerson("user8.log");
  Player filed;
  ASSERT_TRUE(filed.Read("user8.log"));
  copy.CopyFrom(filed);
  EXPECT_STREQ(copy.GetSettings()->name, "Ann");
  ASSERT_NE(copy.GetGameSettings(1), nullptr);
}
