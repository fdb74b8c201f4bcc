// The two comment lines over the board that report plays. Each line keeps the priority of the
// step kind its text came from, so a word or a blast is not pushed off by a placed tile; a bomb
// text pins line 0 until the panel is cleared.
#pragma once
#include "voklib/vokview.h"

#include <string>

class vokText;

class DblCrossComments : public vokView {
public:
  static constexpr int kPanelView = 30058, kWidePanelView = 30059, kExtensionView = 30060, kFont = 102;

  DblCrossComments() = default;
  ~DblCrossComments() override;
  DblCrossComments(const DblCrossComments &) = delete;
  DblCrossComments &operator=(const DblCrossComments &) = delete;

  // kind: the report step kind the text comes from (0-8), -1 for the table's own texts.
  void AddComment(int kind, const char *text);
  void Clear();
  void Refresh();
  void HideLines(bool hidePanel);
  void SetExpanded(bool on);
  void SetLine(int line, const char *text, int priority);
  static int PriorityOf(int kind);

  // Whether step texts other than the critical ones are shown; the room follows the option.
  void SetVerbose(bool on) { verbose_ = on; }
  const std::string &Line(int line) const { return text_[line == 1 ? 1 : 0]; }
  std::string ShownLine(int line) const; // as drawn, cut to the line's width
  int LinePriority(int line) const { return priority_[line == 1 ? 1 : 0]; }
  bool IsPinned() const { return pinned_; }
  bool IsExpanded() const { return expanded_; }

private:
  vokText *lines_[2] = {};
  std::string text_[2];
  int priority_[2] = {};
  bool expanded_ = false, pinned_ = false, verbose_ = true;
  vokView *extension_ = nullptr;
};
