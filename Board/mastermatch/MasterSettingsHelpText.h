// The options page's rollover help: the text of the control under the pointer, with the
// note that the change restarts the game, within a 500-character buffer.
#pragma once
#include "voklib/voktext.h"

#include <cstddef>

class MasterSettingsHelpText : public vokText {
public:
  static const size_t kBufferSize = 500; // the terminator included
  // The help of entry `index` of the page's table (-1: none), through `lookup` of a key.
  static void Compose(int index, bool twoBoards, const char *(*lookup)(const char *key), char *buffer);
  // Shows the help of an entry: font 65 with the restart note, else 35.
  void ShowEntry(int index);
  // The entry of the control under the pointer, shown.
  void HandleEvent(vokEvent *event) override;
};
