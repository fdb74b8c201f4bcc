// The base of every sample room: the tutor overlay and its two menu commands, the
// closing getting-started text, a seat marker beside a computer character, the credit
// dialog, and the four hooks through which the shell, the tutor and the dialog reach the
// sample. It shares the game rooms' turn step and child scripts.
#pragma once
#include "shell/BoardRoom.h"

#include <cstdint>

class CasinoPlayer;
class CreditDialog;
class TutorialDialog;
class vokMenu;
class vokView;

class DemoRoom : public BoardRoom {
public:
  DemoRoom();
  ~DemoRoom() override; // the tutor overlay goes with the room

  bool Init() override;
  void Doit() override; // Save follows CanSave, the replay flag and the room script
  void HandleMenuCommand(int command, int menuId) override;
  void FillGettingStarted(GettingStartedDialog *dialog) override;

  // The sample's hooks; the Video Poker room answers them.
  virtual void OnBankReset() {}
  virtual void ShowAdvice(int /*from*/) {}
  virtual void AddCredits(int32_t /*amount*/) {}
  virtual void SaveSeatCredits(int32_t /*seat*/) {}

  void ShowSeatMarker(int seat);
  void HideSeatMarker();
  vokView *GetSeatMarker() const { return seatMarker_; }
  void RequestAdvice();
  void ResetCreditBank(CasinoPlayer *player);
  void OpenCreditDialog();
  void CloseCreditDialog();
  CreditDialog *GetCreditDialog() const { return creditDialog_; }

  // The tutor's commands, also for a game room that is no sample room.
  static void HandleTutorCommand(int command);
  static void UpdateTutorial();
  // The tutor's two items of a menu as it opens: checked in Video Poker with the tutor on,
  // advice enabled while the tutor offers it.
  static void UpdateTutorMenuItems(vokMenu *menu);
  static TutorialDialog *GetTutorial();
  // The overlay goes with the game room that made it (also a room that is no sample room).
  static void DiscardTutorial();
  static int32_t GetLastCreditAmount();
  static void SetLastCreditAmount(int32_t amount);

private:
  vokView *seatMarker_ = nullptr;
  CreditDialog *creditDialog_ = nullptr;
};
