// The tutor: an overlay at the top left that lists the steps of the current situation as
// titles, opens a box with a step's explanation beside the list, and offers an advice
// button and the tutor's option check box. One program-wide instance (DemoRoom).
#pragma once
#include "voklib/vokdialogbox.h"
#include "voklib/voktext.h"

#include <cstdint>
#include <string>
#include <vector>

class vokRect;
class vokView;

// A step as the sample passes it: 32 bytes each after a 12-byte header.
struct TutorialStep {
  int32_t titleText = 0; // 0 ends the visible list
  int32_t infoText = 0;
  int32_t boxWidth = 0;
  int32_t boxHeight = -1; // -1: fit to the contents
  int32_t firstPicture = 0;
  int32_t secondPicture = 0;
  int32_t secondDx = 0, secondDy = 0;
  bool hasOwnTitle = false, hasOwnInfo = false;
  std::string ownTitle, ownInfo;
};

struct TutorialHeader {
  int32_t headerId = 0;
  bool adviceAvailable = false;
  int32_t currentText = 0;
};

class TutorialTitle : public vokText {
public:
  explicit TutorialTitle(int step) : step_(step) {}
  ~TutorialTitle() override;
  int GetStep() const { return step_; }
  void SetHighlighted(bool on);
  bool IsHighlighted() const { return highlighted_; }

private:
  int step_;
  bool highlighted_ = false;
  vokView *highlight_ = nullptr; // owned
};

class TutorialInfoBox : public vokPlane {
public:
  TutorialInfoBox();
  ~TutorialInfoBox() override = default;
  void CreateControls();
  void ShowStep(int step);
  void HideStep();
  int GetStep() const { return step_; }
  void HandleEvent(vokEvent *event) override;
  bool ContainsMouse() const;

private:
  int step_ = -1;
};

class TutorialDialog : public vokDialogBox {
public:
  static constexpr int kAdviceButton = 0, kOptionBox = 1, kCloseButton = 2, kCurrentText = 0;
  TutorialDialog();
  ~TutorialDialog() override;

  void CreateControls() override;
  void SetSteps(const TutorialHeader &header, const std::vector<TutorialStep> &steps);
  void SetStepTexts(int step, const char *title, const char *info);
  void ClearSteps();
  void OpenAtFirstStep();
  void Refresh();
  void HideAll();
  void UpdateAdviceMenu();
  void ButtonPressed(int id) override;
  void CheckBoxChanged(int id) override;
  void HandleEvent(vokEvent *event) override;
  void Doit() override;

  const TutorialHeader &GetHeader() const { return header_; }
  const std::vector<TutorialStep> &GetSteps() const { return steps_; }
  TutorialTitle *GetTitle(int step) const;
  TutorialInfoBox *GetInfoBox() const { return infoBox_; }
  bool IsExpanded() const { return expanded_; }
  bool IsOpenedByProgram() const { return openedByProgram_; }
  int GetProgressCel() const;

private:
  void ShowStepBeside(int step, int x, int y);
  void DeleteTitles();
  TutorialHeader header_;
  std::vector<TutorialStep> steps_;
  std::vector<TutorialTitle *> titles_;
  bool expanded_ = false;
  bool openedByProgram_ = false;
  TutorialInfoBox *infoBox_ = nullptr;
  vokRect *etched_[2] = {};
};
