/*
 * Keeps a player's bank, card number and tutorial flags as bytes at fixed offsets in one block,
 * which is fetched anew for each access. Without a block, reads give empty values and writes do
 * nothing. Bank changes go through SetCredits or ResetBank, which save the player only for the
 * kinds that IsPerson accepts.
 */
#include "Demo/CasinoPlayer.h"
#include "shell/Shell.h"
#include "platform/hostcalls.h"

#include <cstdio>
#include <cstring>

namespace {
using namespace casinoblock;

// Builds the value byte by byte, independent of the machine's byte order and alignment: 5000 is
// stored as 88 13 00 00 in hex. The bytes are widened to unsigned first so that the shift by 24
// cannot overflow a signed int.
int32_t ReadI32(const uint8_t *p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}
void WriteI32(uint8_t *p, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(v >> (8 * i));
}
} // namespace

CreditAmount ReadCasinoBank(const uint8_t *block) {
  return block ? CreditAmount{ReadI32(block + kBankWhole), ReadI32(block + kBankCents)} : CreditAmount{};
}

void ReadClubCardNumber(const uint8_t *block, char *buffer, size_t size) {
  if (!buffer || size == 0)
    return;
  // Stops at a zero byte, at 24 bytes or when only the terminator still fits, so a full field
  // without a zero is not overrun.
  size_t length = 0;
  if (block)
    while (length < kCardNumberSize && length + 1 < size && block[kCardNumber + length])
      ++length;
  if (length)
    std::memcpy(buffer, block + kCardNumber, length);
  buffer[length] = '\0';
}

void CasinoPlayer::Init() {
  uint8_t *block = GetCasinoBlock();
  if (!block)
    return;
  std::memset(block, 0, kSize);
  WriteI32(block + kBankWhole, kStartingBank);
  char card[kCardNumberSize + 8];
  const int a = RandomNumber(10000), b = RandomNumber(10000), c = RandomNumber(10000);
  std::snprintf(card, sizeof card, "%04d  %04d  %04d  %04d", 7777, a, b, c);
  // Four groups of four digits and three double spaces make 22 characters; the cleared block
  // supplies the zeros after them.
  std::memcpy(block + kCardNumber, card, std::strlen(card));
  block[kFlag32] = 1;
  block[kFlag35] = 1;
  std::memset(block + kTutorialFlags, 1, kGames);
  block[kFlag46] = 1;
}

uint8_t *CasinoPlayer::FlagOf(int first, int room) {
  if (room == -1 && GetProductShell())
    room = GetProductShell()->GetCurrentRoomNum();
  uint8_t *block = GetCasinoBlock();
  // The range check keeps a flag inside its own group: room 5 would run from the tutorial flags
  // into the options.
  return block && room >= 0 && room < kGames ? block + first + room : nullptr;
}

bool CasinoPlayer::IsTutorialOn(int room) {
  const uint8_t *flag = FlagOf(kTutorialFlags, room);
  return flag && *flag;
}

void CasinoPlayer::SetTutorialOn(bool on, int room) {
  if (uint8_t *flag = FlagOf(kTutorialFlags, room))
    *flag = on;
}

bool CasinoPlayer::IsTutorialOptionOn(int room) {
  const uint8_t *flag = FlagOf(kTutorialOptions, room);
  return flag && *flag;
}

void CasinoPlayer::SetTutorialOptionOn(bool on, int room) {
  if (uint8_t *flag = FlagOf(kTutorialOptions, room))
    *flag = on;
}

CreditAmount CasinoPlayer::GetCredits() { return ReadCasinoBank(GetCasinoBlock()); }

bool CasinoPlayer::IsPerson() {
  const uint32_t kind = GetSettings()->kind;
  return kind == 2 || kind == 3;
}

void CasinoPlayer::SetCredits(int32_t whole, int32_t cents) {
  uint8_t *block = GetCasinoBlock();
  if (!block)
    return;
  WriteI32(block + kBankWhole, whole);
  WriteI32(block + kBankCents, cents);
  if (IsPerson())
    Write();
}

void CasinoPlayer::AddCredits(int32_t whole, int32_t cents) {
  const CreditAmount bank = GetCredits().Add(whole, cents);
  SetCredits(bank.whole, bank.cents);
}

void CasinoPlayer::GetClubCardNumber(char *buffer, size_t size) { ReadClubCardNumber(GetCasinoBlock(), buffer, size); }

void CasinoPlayer::AddToRunning(int32_t whole, int32_t cents) {
  AddToRunningTotal(whole, cents);
  runningNet_ = runningNet_.Add(whole, cents);
}

bool CasinoPlayer::ResetBank() {
  if (uint8_t *block = GetCasinoBlock()) {
    WriteI32(block + kBankWhole, kStartingBank);
    WriteI32(block + kBankCents, 0);
    block[kResetFlagA] = 0;
    block[kResetFlagB] = 0;
  }
  for (int game = 0; game < kGames; ++game)
    ClearStatistics(game);
  runningNet_ = {};
  runningTotal_ = {};
  // Saving comes last so that it follows the reset of both the bank and the statistics.
  if (IsPerson())
    Write();
  return true;
}
