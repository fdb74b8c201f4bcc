/*
 * Ranks incoming comment texts by priority and keeps the two that matter most on the panel.
 * AddComment decides which line a text takes, SetLine stores it and Refresh draws both lines. A
 * priority of 0 marks a line as empty throughout.
 */
#include "doublecross/DblCrossComments.h"
#include "doublecross/rules/DblCrossReport.h"
#include "shell/Character.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

namespace {
// By report step kind, DCS_PLACE (0) to DCS_MYSTERY (8); texts of the table itself rank 6.
const int kPriority[9] = {1, 5, 1, 6, 3, 7, 3, 7, 4};
} // namespace

DblCrossComments::~DblCrossComments() {
  delete extension_;
  extension_ = nullptr;
}

int DblCrossComments::PriorityOf(int kind) { return kind >= 0 && kind <= 8 ? kPriority[kind] : 6; }

void DblCrossComments::SetLine(int line, const char *text, int priority) {
  line = line == 1 ? 1 : 0;
  text_[line] = text ? text : "";
  priority_[line] = priority;
}

void DblCrossComments::AddComment(int kind, const char *text) {
  if (!text || !*text)
    return;
  // With verbose off, the table's own texts and those of color bombs and mysteries still get
  // through.
  if (!verbose_ && kind != -1 && kind != DCS_COLOR_BOMB && kind != DCS_MYSTERY)
    return;
  const int p = PriorityOf(kind);
  if (kind == DCS_COLOR_BOMB || kind == DCS_BOMB_PLAYED) {
    pinned_ = true;
    SetLine(0, text, p);
  } else if (pinned_) {
    if (priority_[1] == 0 || p >= priority_[1])
      SetLine(1, text, p);
  } else if (priority_[0] != 0 && priority_[1] != 0) {
    if (p >= priority_[0]) {
      SetLine(1, text_[0].c_str(), priority_[0]);
      SetLine(0, text, p);
    } else if (p >= priority_[1]) {
      SetLine(1, text, p);
    }
  } else if (priority_[0] != 0) {
    if (p >= priority_[0]) {
      SetLine(1, text_[0].c_str(), priority_[0]);
      SetLine(0, text, p);
    } else {
      SetLine(1, text, p);
    }
  } else {
    SetLine(0, text, p);
  }
  Refresh();
}

void DblCrossComments::Refresh() {
  vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr;
  for (int i = 0; i < 2; ++i) {
    // The text objects are made once a plane exists; until then the stored texts wait for a later
    // Refresh.
    if (!lines_[i] && plane)
      lines_[i] = plane->AddText(nullptr, -1, "", kFont, 244, 15, 376, 1 + 15 * i, 5, kAlignCenter | kAlignMiddle, -1);
    if (!lines_[i])
      continue;
    if (priority_[i] != 0) {
      lines_[i]->SetTextToFit(text_[i].c_str());
      lines_[i]->Show();
    } else {
      lines_[i]->Hide();
    }
  }
  Show();
}

std::string DblCrossComments::ShownLine(int line) const {
  const vokText *text = lines_[line == 1 ? 1 : 0];
  return text && text->GetText() ? text->GetText() : "";
}

void DblCrossComments::Clear() {
  // Must run before the priorities are zeroed, since HideLines skips lines of priority 0.
  HideLines(false);
  pinned_ = false;
  for (int i = 0; i < 2; ++i) {
    priority_[i] = 0;
    text_[i].clear();
  }
}

void DblCrossComments::HideLines(bool hidePanel) {
  for (int i = 0; i < 2; ++i)
    if (lines_[i] && priority_[i] != 0)
      lines_[i]->Hide();
  if (hidePanel)
    Hide();
}

void DblCrossComments::SetExpanded(bool on) {
  // Callers may repeat the same state freely; the view changes just on a real switch.
  if (on == expanded_)
    return;
  expanded_ = on;
  SetView(on ? kWidePanelView : kPanelView);
  if (on) {
    if (!extension_) {
      extension_ = OwnedFeature(new vokView);
      extension_->Init(kExtensionView, 0, 0, 5, -1);
    }
    extension_->Show();
  } else if (extension_) {
    extension_->Hide();
  }
  Refresh();
}
