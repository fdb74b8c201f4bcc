// What the machine asks of the program, answered from the sampler's shell, the player of
// seat 0, the display, the tutor and the room.
#pragma once
#include "Demo/videopoker/rules/VideoPokerState.h"

class VideoPokerShellHost : public VideoPokerHost {
public:
  ~VideoPokerShellHost() override;
  int GetDenomination() override;
  CreditAmount GetBank() override;
  void MovePlayerCredits(const CreditAmount &amount) override;
  int GetVariant() override;
  VideoPokerAI &GetAdviser() override;
  void SetCardAt(Card card, int position) override;
  void PlaceDealtCard(Card card, int position) override;
  int FindCardPosition(Card card) override;
  Card GetCardAtPosition(int position) override;
  void ShowBet() override;
  void ShowHandResult() override;
  void ShowPayout(int32_t payout) override;
  void BeginDeal() override;
  void Refresh() override;
  void StartDealAnimation() override;
  void SetTutorialSteps(bool afterDeal) override;
  void ShowAdviceText() override;
  void OpenTutorialAtFirstStep() override;
  bool IsTutorialOptionOn() override;
  void EnableCommand(int command, bool enabled) override;
  void PlayShellSound(int sound) override;
  void ResetCreditBank() override;
  void OpenCreditDialog() override;

private:
  VideoPokerAI *spare_ = nullptr; // answers before the room has made its adviser
};

// The advice text of the adviser's code, with text 102 as its title, into step 1 of the tutor.
void ShowAdviceText(const VideoPokerAI &adviser);
