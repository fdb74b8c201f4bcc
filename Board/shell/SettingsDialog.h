// The settings dialog: the current game's own page (tab 3), built and read back by the
// game's room through its hooks, and the players page (tab 4) on which the signed-in player
// seats characters and people. Everything is edited on copies of the seats; the shell's
// seats change only at OK. Modal; at most one exists, held by gSettingsDialog.
#pragma once
#include "shell/Room.h"
#include "shell/shelltypes.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

#include <cstdint>
#include <vector>

class AIBiographyDialog;
class Character;
class Player;
class vokTab;

// One row of a game page's rollover table. Kinds: 'C' check box, 'R' radio button `choice`
// of the group, 'S' spin box, 'B' button, 'V' view, 'D' drop list.
struct SettingsRolloverEntry {
  int32_t group;
  int32_t choice;
  char kind;
  const char *text; // in a key table: the key of the text
};

class SettingsDialog : public vokDialogBox {
public:
  static const int kOk = 0, kCancel = 1, kSettingsTab = 3, kPlayersTab = 4, kTabGroup = 0;
  static const int kFirstDropList = 5, kFirstClear = 13, kFirstFace = 21, kFirstBio = 29, kFirstPreferred = 37;
  static const int kFirstSeatsPage = 45, kSecondSeatsPage = 46, kFirstGameId = 50, kSeatRows = 8;

  SettingsDialog();
  ~SettingsDialog() override;

  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override;
  void SliderTracking(int id) override;
  void SliderChanged(int id) override;
  void DropListChanged(int item, int id) override;
  void CreateControls() override;
  virtual bool SeatRowBuilt(int /*seat*/) { return true; }
  virtual bool SeatRowHidden(int /*seat*/) { return true; }
  virtual bool HumanSeated(int /*seat*/) { return true; }

  void ShowOnTab(int tab);
  vokTab *GetTab(int id) const;
  vokText *GetHelpLine() const { return helpLine_; }

  using vokPlane::AddCheckBox;
  using vokPlane::AddGroupBox;
  using vokPlane::GetTab;
  // The helpers with which a game builds and reads its page by group number g: the group's
  // control is g*100+50, its radio group or help text g*100+51, its radio buttons g*100+52+i.
  void AddGroupBox(int group, const char *text, int x, int y, int width, int height);
  void AddRadioGroup(int group, const char *text, int x, int y, int width, int count, const char *const *texts,
                     int secondColumnX);
  void AddRadioGroupByIds(int group, const char *text, int x, int y, int width, int count, const char *const *keys,
                          int secondColumnX);
  void AddCheckBox(int group, const char *text, int x, int y);
  void AddDropList(int group, int menuId, int x, int y);
  void AddHelpBox(int group, int x, int y, int width, int lines, vokText *helpText);
  void SetRadioChoice(int group, int index);
  int GetRadioChoice(int group);
  void SetCheckBox(int group);
  bool IsCheckBoxChecked(int group);
  void SetDropListChoice(int group, int item);
  int GetDropListChoice(int group);
  void EnableRadioChoice(int group, int choice) { SetRadioChoiceEnabled(group, choice, true); }
  void DisableRadioChoice(int group, int choice) { SetRadioChoiceEnabled(group, choice, false); }
  void EnableRadioGroup(int group) { SetRadioGroupEnabled(group, true); }
  void DisableRadioGroup(int group) { SetRadioGroupEnabled(group, false); }
  void EnableControl(int group) { SetCheckBoxEnabled(group, true); }
  void DisableControl(int group) { SetCheckBoxEnabled(group, false); }
  static int ControlIdOf(int group, int choice) { return choice == -1 ? group * 100 + 50 : group * 100 + 52 + choice; }
  static int GroupOfButton(int id) { return (id - 52) / 100; }
  static int ChoiceOfButton(int id) { return id - 52 - 100 * GroupOfButton(id); }
  static int GroupOfControl(int id) { return (id - 50) / 100; }
  // The index of the entry under the pointer, -1 over none (a mouse move then empties the text).
  int ShowRolloverHelp(vokText *helpText, const vokEvent *event, const SettingsRolloverEntry *table, int count,
                       const SettingsRolloverEntry *keyTable);
  // An option's help in the help line: the text, and when changing the option now would
  // restart the game (a note given) the note after it in the note's font; at most 499
  // characters.
  static constexpr int kHelpFont = 35, kRestartNoteFont = 65;
  static void ShowOptionHelp(vokText *helpText, const char *text, const char *restartNote);
  int CountSeated() const;

  // ---- The players page (settingsplayers.cpp) ----
  void CreatePlayersControls();
  void BuildPlayersPage();
  int GetSeatMenuId() const;
  void ClearSeat(int seat);
  void OpenFaceDialog(int seat);
  void ApplyFaceChoice(int kind, int faceView, const char *faceFile);
  void OpenBiography(int seat);
  void CloseBiography();
  // The person the sign-in dialog picked goes into the current seat.
  void SeatHuman(const char *playerFile, int kind, int faceView, const char *faceFile);
  bool IsHumanSeated(const char *name) const;
  bool IsCharacterSeated(int characterId) const;
  bool CanSeatCharacter(int characterId);
  void AddCharacterToPage(Character *character, vokTab *tab);
  void RemoveCharacterFromPage(Character *character, vokTab *tab);
  void ShowSeatCharacters(bool shown);

  Player *GetSeatCopy(int seat) const;
  int GetSeatCount() const { return static_cast<int>(copies_.size()); }
  int GetCurrentSeat() const { return currentSeat_; }
  void SetCurrentSeat(int seat) { currentSeat_ = seat; }
  int GetShownSeatsPage() const { return seatsPage_; }
  const PlayerCounts &GetCounts() const { return counts_; }
  AIBiographyDialog *GetBiography() const { return biography_; }

private:
  void OnOk();
  void Close(bool restart);
  void ApplyChanges();
  void SetRadioChoiceEnabled(int group, int choice, bool enabled);
  void SetRadioGroupEnabled(int group, bool enabled);
  void SetCheckBoxEnabled(int group, bool enabled);
  void PlayersButtonPressed(int id);
  void ChooseSeatCommand(int command);
  void BuildSeatRow(int seat);
  void EmptySeatRow(int seat, bool keepName);
  void DeleteSeatCharacter(int seat);
  void ShowSeatsPage(int page);
  void AddSeatButton(int id, int x, int y, const char *key);
  void RemoveSeatButton(int id);

  std::vector<Player *> copies_; // owned, one per shell seat
  std::vector<SeatPosition> positions_;
  int currentSeat_ = -1;
  int seatsPage_ = 0;
  PlayerCounts counts_{};
  AIBiographyDialog *biography_ = nullptr;
  vokText *helpLine_ = nullptr;
};

// Both tabs: the front tab's caption stands higher; the players tab shows and hides the
// seats' characters with its page.
class SettingsDialogTab : public vokTab {
public:
  void PositionLabel() override;
  void Check() override;
  void Uncheck() override;
};

// The dialog's rollover help line, on both tabs.
class SettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};

// The key that the help line shows over the shell's control under the pointer; null over none.
const char *SettingsRolloverKey(SettingsDialog &dialog, const vokEvent *event, int *font);
