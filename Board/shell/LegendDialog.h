// A picture viewer that pages through a game's legend pictures. Modal; at most one exists,
// held by gLegendDialog. A game without legend pictures closes it at once.
#pragma once
#include "voklib/vokdialogbox.h"

#include <cstdint>

class LegendDialog : public vokDialogBox {
public:
  static const int kDone = 1, kPrevious = 2, kNext = 3, kPictureView = 4, kMaxPictures = 10;

  LegendDialog();
  ~LegendDialog() override;

  void ButtonPressed(int id) override;
  void ShowGame(int gameId);
  int GetPictureCount() const { return count_; }
  int GetShownIndex() const { return index_; }
  int GetGameId() const { return gameId_; }

private:
  void ShowPicture();
  int gameId_ = -1;
  int32_t views_[kMaxPictures] = {};
  int count_ = 0;
  int index_ = 0;
};
