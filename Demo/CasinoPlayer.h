// The sampler's player: a credit bank and a club-card number kept in the player file's
// 48-byte product block with the per-game tutorial flags, and two running amounts of the
// current visit that live in memory only.
#pragma once
#include "Demo/CreditAmount.h"
#include "shell/Player.h"

// The product block's layout (little-endian).
namespace casinoblock {
constexpr int kSize = 48;
constexpr int kBankWhole = 0, kBankCents = 4, kCardNumber = 8, kCardNumberSize = 24;
constexpr int kFlag32 = 32, kResetFlagA = 33, kResetFlagB = 34, kFlag35 = 35;
constexpr int kTutorialFlags = 36, kTutorialOptions = 41, kFlag46 = 46, kReserved = 47;
constexpr int kGames = 5;
constexpr int32_t kStartingBank = 5000;
} // namespace casinoblock

// The bank of a stored block, and its club-card number ended within its 24 bytes.
CreditAmount ReadCasinoBank(const uint8_t *block);
void ReadClubCardNumber(const uint8_t *block, char *buffer, size_t size);

class CasinoPlayer : public Player {
public:
  CasinoPlayer() = default;
  ~CasinoPlayer() override = default;
  // A fresh block: 5000.00, a new club-card number, every tutorial on, no option.
  void ResetProductSettings() override { Init(); }
  void Init();
  uint8_t *GetCasinoBlock() { return GetProductSettings(); }

  // Room -1 is the current room; only the game indexes 0-4 have flags.
  bool IsTutorialOn(int room);
  void SetTutorialOn(bool on, int room);
  bool IsTutorialOptionOn(int room);
  void SetTutorialOptionOn(bool on, int room);

  CreditAmount GetCredits();
  int32_t GetCreditsWhole() { return GetCredits().whole; }
  int32_t GetCreditsCents() { return GetCredits().cents; }
  void SetCredits(int32_t whole, int32_t cents); // a person's file is written at once
  void AddCredits(int32_t whole, int32_t cents);
  // The stored club-card number, ended within its 24 bytes whatever the file holds.
  void GetClubCardNumber(char *buffer, size_t size);

  CreditAmount GetRunningNet() const { return runningNet_; }
  void SetRunningNet(const CreditAmount &amount) { runningNet_ = amount; }
  CreditAmount GetRunningTotal() const { return runningTotal_; }
  void SetRunningTotal(const CreditAmount &amount) { runningTotal_ = amount; }
  void AddToRunningTotal(int32_t whole, int32_t cents) { runningTotal_ = runningTotal_.Add(whole, cents); }
  void AddToRunning(int32_t whole, int32_t cents);
  bool ResetBank();

private:
  uint8_t *FlagOf(int first, int room);
  bool IsPerson();
  CreditAmount runningNet_;
  CreditAmount runningTotal_;
};
