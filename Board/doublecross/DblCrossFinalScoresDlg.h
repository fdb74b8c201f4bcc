// The end of a Double Cross game: the result line (a winner, the tied players or everyone
// tied) and each player's name and score, highest first, tied players in seat order.
#pragma once
#include "doublecross/DblCrossDialog.h"

#include <string>

class vokText;

class DblCrossFinalScoresDlg : public DblCrossDialog {
public:
  static constexpr int kPicture = 3000243, kOkView = 3300229, kTitle = 50;

  explicit DblCrossFinalScoresDlg(DblCrossDisplay *display = nullptr, bool modal = true);
  ~DblCrossFinalScoresDlg() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void OnOK() override;
  // Fills the rows and the result line for n players.
  void ShowResults(const std::string names[4], const int scores[4], int n);

  // Sorts descending with an exchange sort that never swaps equal scores.
  static void Order(const int scores[4], int n, int order[4], int sorted[4]);
  // The result line for rows already in order.
  static std::string ResultLine(const std::string rowNames[4], const int sorted[4], int n);

  const char *GetTitleText() const;
  std::string GetRowText(int row) const; // "name score", "" for an empty row

private:
  vokText *title_ = nullptr;
  vokText *names_[4] = {};
  vokText *scores_[4] = {};
};
