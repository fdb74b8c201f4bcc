// A look back at the hand: in last-trick mode the trick just taken; in review mode every
// trick of the hand with each seat's whole hand (cards already played marked), the passed
// cards while a button is held, and a replay of the hand from the shown trick.
#pragma once
#include "Demo/hearts/HeartsDisplay.h"
#include "voklib/vokbutton.h"
#include "voklib/vokdialogbox.h"

class HeartsReviewTricksDialog;
class vokRect;
class vokText;
class vokView;

// A card of the review: a click jumps to the trick in which it was played.
class HeartsReviewTricksCardDisplay : public HeartsCardDisplay {
public:
  HeartsReviewTricksCardDisplay(int32_t owner, vokPlane *plane);
  bool CanClick() override { return true; }
  void OnRightClick() override { JumpToTrick(); }
  void OnRelease() override { JumpToTrick(); }

private:
  void JumpToTrick();
};

// Shows the passed cards while it is held.
class HeartsShowPassButton : public vokButton {
public:
  void OnLeftDown(vokEvent *event) override;
  void OnLeftUp(vokEvent *event) override;
};

class HeartsReviewTricksPlayer {
public:
  ~HeartsReviewTricksPlayer();
  void Init(int seat, HeartsReviewTricksDialog *dialog);
  void Draw(bool lastTrickMode, int trick, bool showPasses);
  void ShowPassedCards();
  void HidePassedCards();
  HeartsReviewTricksCardDisplay *Played() const { return played_; }
  HeartsReviewTricksCardDisplay *Hand(int i) const { return hand_[i]; }
  HeartsReviewTricksCardDisplay *Passed(int i) const { return passed_[i]; }
  vokView *TrickMarker(int i) const { return markers_[i]; }
  vokText *PointText() const { return pointText_; }
  vokView *PointMarker() const { return pointMarker_; }
  vokView *NamePlate() const { return namePlate_; }

private:
  HeartsReviewTricksCardDisplay *passed_[3] = {};
  HeartsReviewTricksCardDisplay *hand_[13] = {};
  vokView *markers_[13] = {};
  HeartsReviewTricksCardDisplay *played_ = nullptr;
  vokView *pointMarker_ = nullptr;
  vokText *pointText_ = nullptr;
  vokView *namePlate_ = nullptr;
  vokText *name_ = nullptr;
  int seat_ = 0;
};

class HeartsReviewTricksDialog : public vokDialogBox {
public:
  HeartsReviewTricksDialog() : vokDialogBox(true, nullptr) {}
  ~HeartsReviewTricksDialog() override;
  void Init();
  void Open(bool lastTrickMode, bool keepPosition);
  void Draw(bool showPasses);
  void ButtonPressed(int id) override;
  void HandleEvent(vokEvent *event) override;
  void ShowTrick(int trick); // review mode

  bool IsLastTrickMode() const { return lastTrickMode_; }
  int ShownTrick() const { return lastTrickMode_ ? lastTrick_ : reviewTrick_; }
  HeartsReviewTricksPlayer *Row(int seat) const { return rows_[seat]; }
  vokButton *ShowPassButton() const { return showPass_; }
  vokButton *PlayFromHereButton() const { return playFromHere_; }
  vokButton *PreviousButton() const { return previous_; }
  vokButton *NextButton() const { return next_; }
  vokView *LeaderMarker() const { return leader_; }
  vokView *WinnerMarker() const { return winner_; }
  vokText *TrickLabel() const { return trickLabel_; }
  vokText *Summary() const { return summary_; }
  vokText *PassLabel() const { return passLabel_; }
  vokText *HintBox() const { return hint_; }

private:
  void PlayFromHere();

  vokButton *close_ = nullptr, *playFromHere_ = nullptr, *previous_ = nullptr, *next_ = nullptr;
  vokText *hint_ = nullptr;
  HeartsShowPassButton *showPass_ = nullptr;
  vokText *title_ = nullptr, *trickLabel_ = nullptr, *summary_ = nullptr, *passLabel_ = nullptr;
  vokView *table_ = nullptr, *leader_ = nullptr, *winner_ = nullptr;
  vokRect *lines_[4] = {};
  HeartsReviewTricksPlayer *rows_[4] = {};
  bool lastTrickMode_ = true;
  int reviewTrick_ = 1, lastTrick_ = 1;
};
