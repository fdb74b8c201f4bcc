/*
 * Shows help for the settings control under the pointer. HandleEvent lets the dialog turn the
 * event into an index into kControls, ShowEntry picks the font for it, and Compose builds the text
 * from the key at the same index in kKeys. The two tables must therefore keep the same order, and
 * the fixed indexes for no scoring and the skill choices must follow it.
 */
#include "mastermatch/MasterSettingsHelpText.h"
#include "mastermatch/rules/MasterState.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"

#include <cstdio>
#include <cstring>

namespace {
// kNoScoring is the position of {3, 0}, the first scoring choice, in kControls.
const int kEntries = 12, kNoScoring = 5, kPlainFont = 35, kNoteFont = 65;
const char *const kKeys[kEntries] = {"SID_MASTER_ROLLOVER1", "SID_MASTER_ROLLOVER2",  "SID_MASTER_ROLLOVER3",
                                     "SID_MASTER_ROLLOVER4", "SID_MASTER_ROLLOVER5",  "SID_MASTER_ROLLOVER6",
                                     "SID_MASTER_ROLLOVER7", "SID_MASTER_ROLLOVER8",  "SID_MASTER_ROLLOVER9",
                                     "SID_MASTER_ROLLOVER10", "SID_MASTER_ROLLOVER11", "SID_MASTER_ROLLOVER12"};

// Where each entry's control sits: radio groups 1 to 3, the no-duplicates box 4 and the
// spin boxes of rows (5), points (6), colours (7) and pegs (8), in the order of the texts.
const SettingsRolloverEntry kControls[kEntries] = {
    {1, 0, 'R', kKeys[0]}, {1, 1, 'R', kKeys[1]}, {2, 0, 'R', kKeys[2]}, {2, 1, 'R', kKeys[3]},
    {2, 2, 'R', kKeys[4]}, {3, 0, 'R', kKeys[5]}, {3, 1, 'R', kKeys[6]}, {4, 0, 'C', kKeys[7]},
    {5, 0, 'S', kKeys[8]}, {6, 0, 'S', kKeys[9]}, {7, 0, 'S', kKeys[10]}, {8, 0, 'S', kKeys[11]}};

bool IsSkillChoice(int index) { return index >= 2 && index <= 4; }

// A note that does not fit whole is left off, so none is ever cut in half.
void AppendNote(char *buffer, const char *note) {
  const size_t used = std::strlen(buffer), more = std::strlen(note);
  // The sum leaves out the terminator, hence >= and not >. With 100 characters used and a note of
  // 40, the text grows to 141 and needs 142 bytes.
  if (used + 1 + more >= MasterSettingsHelpText::kBufferSize)
    return;
  buffer[used] = ' ';
  std::memcpy(buffer + used + 1, note, more + 1);
}

const char *ShellText(const char *key) { return GetProductShellString(key); }
} // namespace

// The string lookup is a parameter, so composing a text does not itself depend on the shell. An
// index out of range gives an empty text.
void MasterSettingsHelpText::Compose(int index, bool twoBoards, const char *(*lookup)(const char *), char *buffer) {
  buffer[0] = 0;
  if (index < 0 || index >= kEntries)
    return;
  std::snprintf(buffer, kBufferSize, "%s", lookup(kKeys[index]));
  if (index == kNoScoring && twoBoards)
    AppendNote(buffer, lookup("SID_MASTER_ROLLOVER13"));
  if (!IsSkillChoice(index))
    AppendNote(buffer, lookup("SID_GENERIC_OPTIONWILLRESTART"));
}

void MasterSettingsHelpText::ShowEntry(int index) {
  char text[kBufferSize];
  // Goes by the stored board count, not by the choice showing in the dialog.
  Compose(index, MasterState::GetBoardCount() == 2, ShellText, text);
  const bool note = index >= 0 && index < kEntries && !IsSkillChoice(index);
  SetFont(note ? kNoteFont : kPlainFont, -1, vokColor{1, 1, 1});
  SetText(text);
}

void MasterSettingsHelpText::HandleEvent(vokEvent *event) {
  vokText::HandleEvent(event);
  if (!gSettingsDialog)
    return;
  // A negative index means none of the listed controls applies; then only the font is reset here
  // and the text is not set.
  const int index = gSettingsDialog->ShowRolloverHelp(this, event, nullptr, kEntries, kControls);
  if (index >= 0)
    ShowEntry(index);
  else
    SetFont(kPlainFont, -1, vokColor{1, 1, 1});
}
