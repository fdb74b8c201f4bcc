// The word-time clock, the Enter, Clear and Pause buttons, the pop-up help of the sheet's
// rows, the lines script and the final scores dialog.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"
#include "voklib/vokrect.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"

#include <cstdint>
#include <string>

class WYachtDisplay;
class vokActor;

class WYachtTimer : public vokView {
public:
  explicit WYachtTimer(WYachtDisplay *display) : display_(display) {}
  ~WYachtTimer() override;
  void SetLimit(int16_t ticks) { limit_ = ticks; }
  void Start();
  void Run() { running_ = 1; }
  void SetPaused(bool paused) { running_ = paused ? 0 : 1; }
  void Stop();
  bool IsRunning() const { return running_ != 0; }
  int16_t GetTicks() const { return int16_t(ticks_); }
  void AdjustTicks(int16_t n);
  void Tick();
  void Refresh();
  void HideAll();
  // The clock's reading of a count: minutes, tens and units of whole seconds.
  static std::string Reading(int ticks);
  // The cels of the minutes, tens and units digits (view 12015: digit d at 3d, its two flip
  // frames after it) at a count.
  static void DigitCels(int ticks, int cels[3]);
  vokActor *Digit(int i) const { return i >= 0 && i < 3 ? digits_[i] : nullptr; }

private:
  vokActor *digits_[3] = {};
  int32_t ticks_ = 0;
  uint8_t running_ = 0;
  int16_t limit_ = 60;
  uint8_t warned_ = 0;
  WYachtDisplay *display_;
};

class WYachtEnterBtn : public vokButton {
public:
  explicit WYachtEnterBtn(WYachtDisplay *display) : display_(display) {}
  void DoClick() override;
  void Enable() override;
  void Disable() override;

private:
  WYachtDisplay *display_;
};

class WYachtClearBtn : public vokButton {
public:
  explicit WYachtClearBtn(WYachtDisplay *display) : display_(display) {}
  void DoClick() override;
  void Enable() override;
  void Disable() override;

private:
  WYachtDisplay *display_;
};

class WYachtPauseBtn : public vokButton {
public:
  explicit WYachtPauseBtn(WYachtDisplay *display) : display_(display) {}
  void DoClick() override;
  void Enable() override;
  void Disable() override;

private:
  WYachtDisplay *display_;
};

// A row's hot spot: while the pointer rests on it (and the option is on) its panel tells
// the category's title and rules.
class WYachtPopupHelp : public vokRect {
public:
  explicit WYachtPopupHelp(WYachtDisplay *display) : display_(display) {}
  ~WYachtPopupHelp() override;
  void SetTexts(int16_t row, int16_t card);
  void HandleEvent(vokEvent *event) override;
  void HidePanel();
  static const char *Title(int row, int card);
  static const char *Description(int row, int card);
  bool PanelShown() const;

private:
  vokView *panel_ = nullptr;
  vokText *title_ = nullptr;
  vokRect *box_ = nullptr;
  vokText *description_ = nullptr;
  int16_t card_ = -1, row_ = -1;
  WYachtDisplay *display_;
};

class WYachtLinesScript : public vokScript {
public:
  void ChangeState(int state) override;
};

class WYachtFinalScoresDlg;

class WYachtOKBtn : public vokButton {
public:
  explicit WYachtOKBtn(WYachtFinalScoresDlg *dialog) : dialog_(dialog) {}
  void DoClick() override;

private:
  WYachtFinalScoresDlg *dialog_;
};

class WYachtFinalScoresDlg : public vokDialogBox {
public:
  WYachtFinalScoresDlg(WYachtDisplay *display, bool modal);
  ~WYachtFinalScoresDlg() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void Close();
  // The title for rows of names ranked by score, best first.
  static std::string TitleFor(const char *const *names, const int *scores, int count);
  // Ranks seats by score, best first; equal scores keep their seat order.
  static void Rank(int *scores, int *seats, int count);
  const char *GetTitleText() const;

private:
  WYachtDisplay *display_;
  vokText *titleText_ = nullptr;
};
