/*
 * Checks the saved-game format in memory: a game is encoded to bytes, the bytes are cut or damaged
 * at chosen offsets, and the decoder must accept or refuse them. DecodeSavedGameHeader needs the
 * data up to the end of the seats, while DecodeSavedGame also needs the block and the blob behind
 * them. The caller passes the number of seats to both.
 */
#include "common/LittleEndian.h"
#include "shell/savedgamefile.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace savedgame;

namespace {
SavedGame TwoSeats() {
  SavedGame game;
  game.gameId = 14;
  std::strcpy(game.name, "Sunday");
  game.picture[0] = 7;
  game.picture[kPictureBytes - 1] = 9;
  game.seats.resize(2);
  game.seats[0] = {2, -1, "Ann", "user0.log"};
  // 32 is the highest character a sound seat may have. The file name is there to be dropped by the
  // encoder.
  game.seats[1] = {1, 32, "Mira", "left over"};
  game.block = {1, 2, 3};
  game.blob = {4, 5};
  return game;
}
} // namespace

TEST(SavedGameFile, WrittenAndReadBack) {
  std::vector<uint8_t> bytes = EncodeSavedGame(TwoSeats());
  // Block and blob each follow a 4-byte size, so 4 + 3 + 4 + 2 = 13 bytes come after the seats.
  ASSERT_EQ(bytes.size(), kHeaderBytes + 2 * kSeatBytes + 4 + 3 + 4 + 2);
  EXPECT_EQ(bytes[kHeaderBytes + kSeatBytes + 60], 0) << "a computer's seat keeps no player file";
  SavedGame read;
  ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), 2, read));
  EXPECT_EQ(read.gameId, 14);
  EXPECT_STREQ(read.name, "Sunday");
  EXPECT_EQ(read.picture[kPictureBytes - 1], 9);
  EXPECT_STREQ(read.seats[0].file, "user0.log");
  EXPECT_EQ(read.seats[1].characterId, 32);
  EXPECT_EQ(read.block, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(read.blob, (std::vector<uint8_t>{4, 5}));
}

TEST(SavedGameFile, EveryShortFileIsRefused) {
  const std::vector<uint8_t> bytes = EncodeSavedGame(TwoSeats());
  const size_t seats = kHeaderBytes + 2 * kSeatBytes;
  for (size_t size : {size_t{0}, size_t{1}, kHeaderBytes - 1, kHeaderBytes, seats - 1}) {
    SavedGame read;
    EXPECT_FALSE(DecodeSavedGameHeader(bytes.data(), size, 2, read)) << size;
  }
  // From here on the header and seats are complete, so only the full decoder may refuse.
  for (size_t size = seats; size < bytes.size(); ++size) {
    SavedGame read;
    EXPECT_TRUE(DecodeSavedGameHeader(bytes.data(), size, 2, read)) << size;
    EXPECT_FALSE(DecodeSavedGame(bytes.data(), size, 2, read)) << size;
  }
  std::vector<uint8_t> huge = bytes;
  // The largest 32-bit size: added to an offset in 32 bits it would wrap and seem to fit.
  PutLE32(&huge[seats], 0xFFFFFFFFu);
  SavedGame read;
  EXPECT_FALSE(DecodeSavedGame(huge.data(), huge.size(), 2, read)) << "a size past the end";
}

TEST(SavedGameFile, TextsComeOutTerminated) {
  std::vector<uint8_t> bytes = EncodeSavedGame(TwoSeats());
  // Fills the whole field and leaves no terminating zero, so the decoder must give up the last
  // character for one.
  std::memset(&bytes[1], 'n', kNameBytes);
  std::memset(&bytes[kHeaderBytes + kSeatBytes + 8], 'm', kSeatNameBytes);
  SavedGame read;
  ASSERT_TRUE(DecodeSavedGame(bytes.data(), bytes.size(), 2, read));
  EXPECT_EQ(std::strlen(read.name), kNameBytes - 1);
  EXPECT_EQ(std::strlen(read.seats[1].name), kSeatNameBytes - 1);
}

TEST(SavedGameFile, DamagedSeats) {
  const struct {
    SavedGameSeat seat;
    bool sound;
  } cases[] = {
      {{0, 99, "anything", "x"}, true}, // an empty seat's other fields are not read
      {{1, 0, "", ""}, true},
      {{1, 33, "", ""}, false},
      {{1, -1, "", ""}, false},
      {{2, -1, "", "user99.log"}, true},
      {{3, -1, "", "user0.log"}, true},
      {{2, -1, "", "user100.log"}, false},
      {{2, -1, "", "guest.bin"}, false},
      {{3, -1, "", "..\\user1.log"}, false},
      {{2, -1, "", ""}, false},
      {{4, 0, "", ""}, false},
      {{255, 0, "", ""}, false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(IsSavedSeatSound(c.seat), c.sound) << int(c.seat.kind) << " " << c.seat.characterId << " " << c.seat.file;
    SavedGame game = TwoSeats();
    // Seat 0 stays sound, so the verdict on the header depends on seat 1 alone.
    game.seats[1] = c.seat;
    std::vector<uint8_t> bytes = EncodeSavedGame(game);
    bytes[kHeaderBytes + kSeatBytes] = c.seat.kind; // the kind as it stands, whatever the writer does
    SavedGame read;
    EXPECT_EQ(DecodeSavedGameHeader(bytes.data(), bytes.size(), 2, read), c.sound) << int(c.seat.kind);
  }
}
