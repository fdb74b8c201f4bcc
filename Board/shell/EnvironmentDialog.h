// The signed-in person's environment: the characters' speech, animations, background music
// and its choice, sound effects, the intro movie, the characters' attitude and the speed of
// play. Values are read when it opens and stored at OK or Apply. Modal; at most one exists,
// held by gEnvironmentDialog.
#pragma once
#include "shell/HelpGroupBox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voklistboxitem.h"

#include <cstdint>

// One entry of the music list: the music's name and number (-1 random).
class MusicListText : public vokListBoxItem {
public:
  int32_t music = -1;
};

class EnvironmentDialog : public vokDialogBox {
public:
  static const int kOk = 0, kCancel = 1, kApply = 2;
  static const int kSpeech = 3, kAnimations = 4, kMusic = 5, kSoundEffects = 6, kIntroMovie = 7;
  static const int kAttitude = 9, kSpeed = 10, kMusicList = 11;

  EnvironmentDialog();
  ~EnvironmentDialog() override;

  void ButtonPressed(int id) override;
  void CheckBoxChanged(int) override {}
  void CreateControls() override;
  virtual int GetSpeedTop() { return 125; }
  virtual void LoadValues();
  virtual void Apply();
  virtual void AfterApply() {}
  virtual bool ShowRolloverHelp(vokEvent *event);

  bool HasMusicChoice();
  void FillMusicList();
  void SelectMusic();
  int GetSelectedMusic();
  HelpGroupBox *GetHelpBox() const { return helpBox_; }

private:
  void AddEnvironmentCheckBox(int id, const char *key, int &y);
  HelpGroupBox *helpBox_ = nullptr;
};

class EnvironmentDialogHelpGroupBox : public HelpGroupBox {
public:
  void HandleEvent(vokEvent *event) override;
};
