// Credit amounts and their display, and the casino player's 48-byte block.
#include "Demo/CasinoPlayer.h"
#include "Demo/CreditAmount.h"
#include "python_check.h"
#include "sampler_sandbox.h"
#include "tests/testshell/headless.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

namespace {
// Checks credit arithmetic and formatting, then the casino block that CasinoPlayer keeps its bank,
// card number and flags in. Amounts are pairs of whole credits and cents that carry the same sign,
// so minus 75 cents is {0, -75}. Python serves as the second opinion for thousands separators and
// for the block's byte layout. The player tests start a SamplerSandbox before making the player,
// and use a computer player.
TEST(CreditAmount, AddsWithOneSign) {
  struct Case {
    CreditAmount a, b, sum;
  } const cases[] = {
      {{10, 50}, {0, 75}, {11, 25}},  {{10, 50}, {0, -75}, {9, 75}},    {{10, 0}, {-10, 0}, {0, 0}},
      {{0, 0}, {0, -25}, {0, -25}},   {{0, 25}, {0, -50}, {0, -25}},    {{-1, -50}, {0, 75}, {0, -75}},
      {{-1, -50}, {-2, -75}, {-4, -25}}, {{5000, 0}, {-5000, -1}, {0, -1}}, {{0, 99}, {0, 1}, {1, 0}},
  };
  for (const Case &c : cases) {
    const CreditAmount sum = c.a.Add(c.b);
    EXPECT_TRUE(sum.IsEqual(c.sum)) << c.a.whole << "." << c.a.cents << " + " << c.b.whole << "." << c.b.cents
                                    << " gave " << sum.whole << "." << sum.cents;
  }
  EXPECT_TRUE(MakeCreditAmount(-3, 20).IsEqual({-3, -20}));
  EXPECT_TRUE(MakeCreditAmount(3, -20).IsEqual({-3, -20}));
  EXPECT_TRUE(CreditAmount({1, 5}).IsLess({1, 6}));
  EXPECT_TRUE(CreditAmount({0, 99}).IsLess({1, 0}));
  EXPECT_TRUE(CreditAmount({1, 0}).IsLessOrEqual({1, 0}));
  EXPECT_FALSE(CreditAmount({2, 0}).IsLessOrEqual({1, 99}));
}

TEST(FormatCredits, OptionsAndThousandsAgainstPython) {
  char buffer[64];
  EXPECT_STREQ(FormatCredits(1234567, 5, buffer, true, true, true), "$1,234,567.05");
  EXPECT_STREQ(FormatCredits(-12, -7, buffer, true, true, true), "-$12.07");
  EXPECT_STREQ(FormatCredits(-12, 0, buffer, false, false, true), "-12");
  // With neither the currency sign nor the minus asked for, the text is appended to what the
  // buffer holds. Without this reset the result would be "-1212".
  buffer[0] = '\0';
  EXPECT_STREQ(FormatCredits(-12, 0, buffer, false, false, false), "12") << "no minus unless asked";
  std::strcpy(buffer, "Bank: ");
  EXPECT_STREQ(FormatCredits(999, 0, buffer, false, false, false), "Bank: 999") << "appended without a prefix";

  // The values sit around the points where a separator appears. The last is the lowest int32_t,
  // whose magnitude 2147483648 does not fit the type; it is written as a subtraction because the
  // positive literal does not fit either.
  const int32_t amounts[] = {0, 7, 999, 1000, 1001, 99999, 1000000, 1000001, 123456789, 999999999, 1000000000,
                             2000000000, 2147483647, -2147483647 - 1};
  std::ostringstream ours, script;
  script << "for n in [";
  for (int32_t n : amounts) {
    buffer[0] = '\0';
    ours << FormatCredits(n, 7, buffer, true, false, false) << "\n";
    script << n << ",";
  }
  script << "]:\n    print(format(abs(n), ',') + '.07')\n";
  const auto folder = NewTemporaryTestFolder("vok-credits-");
  EXPECT_EQ(RunPython(script.str(), folder.string()), ours.str());
  std::filesystem::remove_all(folder);
}

TEST(CasinoPlayer, NewBlockMatchesItsRecord) {
  SamplerSandbox program; // the shell gives the block its size
  program.Start();
  CasinoPlayer player;
  player.Reset(1, kComputerPlayer);
  ASSERT_NE(player.GetCasinoBlock(), nullptr);
  EXPECT_TRUE(player.GetCredits().IsEqual({5000, 0}));
  for (int game = 0; game < 5; ++game) {
    EXPECT_TRUE(player.IsTutorialOn(game));
    EXPECT_FALSE(player.IsTutorialOptionOn(game));
  }
  EXPECT_FALSE(player.IsTutorialOn(5)) << "only the five samples have flags";
  char card[32];
  player.GetClubCardNumber(card, sizeof card);
  // "7777" and three groups of two spaces and four digits: 4 + 3 x 6 = 22, which leaves room for a
  // terminator in the 24-byte field.
  EXPECT_EQ(std::strlen(card), 22u);
  EXPECT_EQ(std::string(card, 6), "7777  ");

  // The block as Python's struct reads it: "<ii24s16B".
  const auto folder = NewTemporaryTestFolder("vok-casino-");
  // The format adds up to the full block: 4 + 4 + 24 + 16 = 48 bytes. The braces around the write
  // close the stream, so the data is on disk before Python opens it.
  const std::string path = folder.string() + "/block.bin";
  { std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(player.GetCasinoBlock()), 48); }
  const std::string out = RunPython("import struct, re\n"
                                    "b = open('" + path + "', 'rb').read()\n"
                                    "w, c, card, *flags = struct.unpack('<ii24s16B', b)\n"
                                    "text = card.split(b'\\0')[0].decode()\n"
                                    "print(w, c, bool(re.fullmatch(r'7777(  \\d{4}){3}', text)), flags)\n",
                                    folder.string());
  // The card number is matched by pattern rather than by value; the amounts and all 16 flags must
  // match exactly.
  EXPECT_EQ(out, "5000 0 True [1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0]\n");
  std::filesystem::remove_all(folder);
}

TEST(CasinoPlayer, BankChangesAndReset) {
  SamplerSandbox program; // the shell gives the block its size
  program.Start();
  CasinoPlayer player; // a computer player: nothing is written
  player.Reset(1, kComputerPlayer);
  player.AddCredits(0, -25);
  EXPECT_TRUE(player.GetCredits().IsEqual({4999, 75}));
  // AddToRunning moves the net and the total together: -5.00 + 2.50 = -2.50 in both.
  // AddToRunningTotal then takes the total to -1.50.
  player.AddToRunning(-5, 0);
  player.AddToRunning(2, 50);
  EXPECT_TRUE(player.GetRunningNet().IsEqual({-2, -50}));
  EXPECT_TRUE(player.GetRunningTotal().IsEqual({-2, -50}));
  player.AddToRunningTotal(1, 0);
  EXPECT_TRUE(player.GetRunningTotal().IsEqual({-1, -50}));
  // The pointer is kept across ResetBank, so the flags read through it afterwards show that the
  // block is changed in place.
  uint8_t *block = player.GetCasinoBlock();
  // Both flags are set first, so that finding them 0 later proves the reset cleared them.
  block[casinoblock::kResetFlagA] = block[casinoblock::kResetFlagB] = 1;
  EXPECT_TRUE(player.ResetBank());
  EXPECT_TRUE(player.GetCredits().IsEqual({5000, 0}));
  EXPECT_EQ(block[casinoblock::kResetFlagA], 0);
  EXPECT_EQ(block[casinoblock::kResetFlagB], 0);
  EXPECT_TRUE(player.GetRunningNet().IsEqual({0, 0}));
  EXPECT_TRUE(player.GetRunningTotal().IsEqual({0, 0}));
}

TEST(CasinoPlayer, ACardNumberFillingItsFieldIsEndedWithinIt) {
  SamplerSandbox program; // the shell gives the block its size
  program.Start();
  CasinoPlayer player;
  player.Reset(1, kComputerPlayer);
  // Fills the whole field and leaves no terminator in it. The flags follow directly in the block,
  // so a reader looking for a zero byte would run on into them.
  std::memset(player.GetCasinoBlock() + casinoblock::kCardNumber, '9', casinoblock::kCardNumberSize);
  // Larger than the field, so it is the field's 24 bytes and not this buffer that must end the
  // copy.
  char card[64];
  player.GetClubCardNumber(card, sizeof card);
  EXPECT_EQ(std::string(card), std::string(24, '9'));
}
} // namespace
