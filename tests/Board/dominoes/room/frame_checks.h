// The check that a settings page's controls lie in their frames: a check box, radio button,
// drop list or slider (with its label) that reaches into a frame lies wholly inside it, clear
// of its two outlines, so none sits on a frame's line or across two frames.
#pragma once
#include "voklib/vokbutton.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokslider.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

struct PageBox {
  int left, top, right, bottom; // right and bottom exclusive
  bool Meets(const PageBox &o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

inline PageBox BoxOf(const vokFeature &f) {
  return {f.GetLeft(), f.GetTop(), f.GetLeft() + f.GetWidth(), f.GetTop() + f.GetHeight()};
}

// The shown controls of a plane, each as the box of the control and its shown label.
inline std::vector<std::pair<std::string, PageBox>> ShownControls(const vokPlane &plane) {
  std::vector<std::pair<std::string, PageBox>> controls;
  for (int i = 0; i < plane.GetCastSize(); ++i) {
    vokFeature *f = plane.GetCastMember(i);
    if (!f || f->IsHidden() || dynamic_cast<vokTab *>(f))
      continue;
    auto *button = dynamic_cast<vokButton *>(f);
    if (!button && !dynamic_cast<vokSlider *>(f))
      continue;
    PageBox box = BoxOf(*f);
    std::string name = "control " + std::to_string(f->GetID());
    if (vokText *label = button ? button->GetLabel() : nullptr; label && !label->IsHidden() && label->GetText() &&
                                                                *label->GetText()) {
      // The label's box may be wider than its words: only the words' width counts.
      const int width = std::min(label->GetTextWidth(), label->GetSingleLineWidth());
      box.left = std::min(box.left, label->GetLeft());
      box.right = std::max(box.right, label->GetLeft() + width);
      box.top = std::min(box.top, label->GetTop());
      box.bottom = std::max(box.bottom, label->GetTop() + std::min(label->GetHeight(), label->GetLineHeight()));
      name += std::string(" \"") + label->GetText() + "\"";
    }
    controls.emplace_back(name, box);
  }
  return controls;
}

// Counts the controls that cross a frame's line; each one is also a failure.
inline int ExpectControlsInsideFrames(const vokPlane &plane, const std::string &where) {
  std::vector<std::pair<std::string, PageBox>> frames;
  for (int i = 0; i < plane.GetCastSize(); ++i)
    if (auto *frame = dynamic_cast<vokGroupBox *>(plane.GetCastMember(i)); frame && !frame->IsHidden())
      frames.emplace_back(frame->GetTitle() ? frame->GetTitle() : "", BoxOf(*frame));
  int faults = 0;
  for (const auto &[name, c] : ShownControls(plane))
    for (const auto &[title, f] : frames) {
      if (!c.Meets(f))
        continue;
      // Both outlines are two pixels deep on every side.
      const bool inside =
          c.left >= f.left + 2 && c.right <= f.right - 2 && c.top >= f.top + 2 && c.bottom <= f.bottom - 2;
      EXPECT_TRUE(inside) << where << ": " << name << " at " << c.left << "," << c.top << " to " << c.right << ","
                          << c.bottom << " on the line of the frame \"" << title << "\" (" << f.left << "," << f.top
                          << " to " << f.right << "," << f.bottom << ")";
      faults += inside ? 0 : 1;
    }
  return faults;
}
