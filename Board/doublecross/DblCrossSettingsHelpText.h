// The help line of Double Cross's options page: the text of the control under the pointer,
// with the restart note during a game for every option but the verbose descriptions. Also
// the page's group numbers.
#pragma once
#include "voklib/voktext.h"

#include <string>

class SettingsDialog;
class vokEvent;

class DblCrossSettingsHelpText : public vokText {
public:
  static constexpr int kOptionsBox = 1, kFirstCheck = 2, kBlockGroup = 5, kGridGroup = 6, kVerboseGroup = 8,
                       kTimeGroup = 9, kSizeGroup = 10, kSkillGroup = 11, kHelpGroup = 12;
  static constexpr int kFont = 35, kRestartFont = 65, kEntries = 16;
  // The 91-pixel box holds seven lines of 13: the longest help, with the restart note, takes
  // seven lines of its 230-pixel width, one more than the font's own 14-pixel lines leave room for.
  static constexpr int kLineHeight = 13;

  DblCrossSettingsHelpText() { SetLineHeight(kLineHeight); }

  void HandleEvent(vokEvent *event) override;
  // The entry under the pointer (0-6 the check boxes, 7-10 the times, 11-12 the word sizes,
  // 13-15 the skills), -1 for none.
  static int ControlAt(SettingsDialog *dialog, const vokEvent *event);
  static const char *HelpOf(int entry);
  // The line shown for an entry, with the restart note during a game.
  static std::string LineFor(int entry, bool inGame);
};
