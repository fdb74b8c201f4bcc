// One seat on the screen: its character or face, the marker on its target triangle, the
// badge with its finishing place and its ten checkers.
#pragma once
#include "chinesecheckers/rules/ChineseTypes.h"

class ChineseCheckerDisplay;
class vokText;
class vokView;

class ChinesePlayerDisplay {
public:
  ~ChinesePlayerDisplay();
  void Init(int seat);
  void Refresh();
  void RefreshMarker();
  void RefreshCheckers();
  void Hide();
  void StopCheckers(); // every checker's motion removed and the drag ended
  ChineseCheckerDisplay *GetCheckerActor(int point) const;
  ChineseCheckerDisplay *GetChecker(int index) const { return checkers_[index]; }
  const vokView *GetBadge() const { return badge_; }
  const vokText *GetPlaceText() const { return placeText_; }
  const vokView *GetMarker() const { return marker_; }

private:
  int seat_ = 0;
  vokView *badge_ = nullptr;
  vokText *placeText_ = nullptr;
  ChineseCheckerDisplay *checkers_[CHINESE_NUM_CHECKERS] = {};
  vokView *marker_ = nullptr;
};
