// The standings at the end of a game: who won, and every seat by the steps its pieces still
// need, with the pieces it has home. OK starts a new game, or asks whether the others play
// on for the places.
#pragma once
#include "voklib/vokdialogbox.h"

#include <string>

class PScoreDialog : public vokDialogBox {
public:
  explicit PScoreDialog(bool modal) : vokDialogBox(modal, nullptr) {}
  void CreateControls() override;
  void ButtonPressed(int id) override;
  const std::string &GetTitleText() const { return title_; }
  const std::string &GetRowText(int row) const { return rows_[row & 3]; }
  int CountRows() const { return count_; }

private:
  std::string title_, rows_[4];
  int count_ = 0;
};

// The texts of the two formats, used only when they hold exactly the conversions given.
std::string PachisiWinsText(const char *format, const char *name);
std::string PachisiHomeText(const char *format, int pieces);
