// The money side of one casino machine: the credits on its meter, the credits bet on the
// hand, the value of a credit, and the moves between the meter and the player's bank.
#pragma once
#include "Demo/CreditAmount.h"
#include "voklib/vokobject.h"

#include <cstdint>

// What a machine needs of the program: the chosen denomination and the bank of the
// player at the machine. Every move of money goes through MovePlayerCredits, which adds
// to the player's running amounts and then to the bank.
class CasinoMachineHost {
public:
  virtual ~CasinoMachineHost() = default;
  virtual int GetDenomination() = 0; // index 0..11
  virtual CreditAmount GetBank() = 0;
  virtual void MovePlayerCredits(const CreditAmount &amount) = 0;
};

class CasinoMachineState : public vokObject {
public:
  static constexpr int32_t kMaxCredits = 999999;

  explicit CasinoMachineState(CasinoMachineHost &host);
  ~CasinoMachineState() override = default;
  virtual int32_t GetMaxCreditsCanBetForThisMachine() = 0;

  int32_t GetCredits() const { return credits; }
  int32_t GetCreditsBet() const { return creditsBet; }
  void SetCredits(int32_t n); // the excess over the meter's top goes to the bank

  int32_t GetDollarsPerCredit();
  int32_t GetCentsPerCredit();
  CreditAmount CreditsToAmount(int32_t n);
  int32_t AmountToCredits(const CreditAmount &amount);
  bool CanPlayerAfford(int32_t n);

  CreditAmount InsertCredits(int32_t n); // the amount taken from the bank
  void BetOneCredit();
  void BetMaxCredits();
  void CashOut();
  // Moves an amount (negative: from the player) in and out of the bank; the bank stops at
  // the largest amount it can hold instead of wrapping.
  void AdjustPlayerCredits(const CreditAmount &amount);

  int32_t credits = 0;
  int32_t creditsBet = 0;

protected:
  CasinoMachineHost &host_;
};
