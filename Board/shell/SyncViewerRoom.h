// The line viewer (room 1003): one computer character of its own, the situations it has
// lines for (or its habits, or its blinks), their lines, and the situations whose lines
// are missing; a selected line, habit or blink plays at once.
#pragma once
#include "shell/Room.h"
#include "voklib/voklistbox.h"

class Player;
class vokCheckBox;
class vokRadioButtonGroup;
class SyncViewerRoom;

class SituationListBox : public vokListBox {
public:
  explicit SituationListBox(SyncViewerRoom *room) : room_(room) {}
  ~SituationListBox() override = default;
  int GetVisibleRowCount() const override { return 13; }
  void NotifySelectionChanged() override;

private:
  SyncViewerRoom *room_;
};

class SituationInstanceListBox : public vokListBox {
public:
  explicit SituationInstanceListBox(SyncViewerRoom *room) : room_(room) {}
  ~SituationInstanceListBox() override = default;
  int GetVisibleRowCount() const override { return 13; }
  void NotifySelectionChanged() override;

private:
  SyncViewerRoom *room_;
};

class SyncViewerRoom : public Room {
public:
  enum Mode { kSpeech = 6, kHabits = 7, kBlinks = 8 };
  SyncViewerRoom();
  ~SyncViewerRoom() override;
  bool Init() override;
  void ButtonPressed(int id) override;
  bool HasMenuBar() override { return false; }
  int32_t GetPlaqueX(int32_t) override { return 186; } // the revenge button beside the figure
  int32_t GetPlaqueY(int32_t) override { return 120; }

  void RefillLists();
  void RefillInstances();
  void PlaySelection();
  int GetMode() const;
  int GetCharacterId() const;
  Player *GetPlayer() const { return player_; }
  vokListBox *GetSituationList() const { return situations_; }
  vokListBox *GetInstanceList() const { return instances_; }
  vokListBox *GetReportList() const { return report_; }

private:
  void StepCharacter(int by);
  void StepCharacterKeepingSituation(int by);

  Player *player_ = nullptr;
  SituationListBox *situations_ = nullptr;
  SituationInstanceListBox *instances_ = nullptr;
  vokListBox *report_ = nullptr;
  vokCheckBox *reverse_ = nullptr, *lockSituation_ = nullptr, *lockCharacter_ = nullptr;
  vokRadioButtonGroup *modes_ = nullptr;
};
