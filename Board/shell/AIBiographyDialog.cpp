/*
 * Lays out one character's biography from a table of text boxes indexed by character id.
 * CreateControls places the frame, title, OK button and etched line, then the texts, and last the
 * face, which comes from a Player object the dialog owns. The text keys are built from the
 * character's name key, so the layout table, the name keys and the shell strings have to agree for
 * an id. A button press is handed to the settings dialog, which does the closing.
 */
#include "shell/AIBiographyDialog.h"
#include "shell/shellform.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/charactertables.h"
#include "platform/sysfuncs.h"
#include "shell/roomdialogs.h"
#include "shell/shellfuncs.h"
#include "voklib/vokbutton.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <iterator>

namespace {
const int kPicture = 3000242, kOkView = 3300228, kFrameView = 3300232;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kTextFont = 31;

// The row number is the character id, 0 to 28, so rows must keep their order. Rows 21 and 24 have
// a second width of 0 and show a single text.
const BiographyLayout kLayouts[] = {
    {188, 100, 131, 118, 188, 90}, {188, 100, 131, 107, 188, 90}, {188, 100, 131, 118, 188, 60},
    {188, 85, 131, 140, 188, 60},  {188, 100, 131, 140, 188, 80}, {188, 100, 131, 116, 188, 90},
    {188, 100, 131, 146, 188, 60}, {188, 100, 131, 134, 188, 60}, {188, 100, 131, 134, 188, 60},
    {188, 100, 131, 146, 188, 60}, {188, 100, 131, 146, 188, 60}, {188, 100, 131, 146, 188, 45},
    {188, 85, 131, 126, 188, 60},  {188, 100, 131, 132, 188, 90}, {188, 100, 131, 148, 188, 60},
    {188, 100, 131, 148, 188, 60}, {188, 100, 131, 148, 188, 60}, {188, 100, 131, 116, 188, 90},
    {188, 100, 131, 148, 188, 60}, {192, 150, 132, 140, 188, 60}, {188, 100, 131, 148, 188, 60},
    {192, 150, 0, 0, 0, 0},        {192, 150, 132, 170, 188, 60}, {192, 120, 131, 147, 200, 60},
    {188, 100, 0, 0, 0, 0},        {192, 150, 132, 140, 188, 76}, {188, 100, 131, 144, 188, 80},
    {192, 150, 132, 158, 188, 60}, {192, 150, 132, 170, 188, 60}};
} // namespace

bool GetBiographyLayout(int characterId, BiographyLayout &layout) {
  if (characterId < 0 || characterId >= static_cast<int>(std::size(kLayouts)))
    return false;
  // Written on success only; on a bad id the caller's layout stays as it was.
  layout = kLayouts[characterId];
  return true;
}

AIBiographyDialog::AIBiographyDialog(int characterId)
    : vokDialogBox(true), characterId_(characterId), face_(new Player) {}

// Deleted before the base destructor runs, so the face goes while the dialog it was placed on
// still exists.
AIBiographyDialog::~AIBiographyDialog() { delete face_; }

void AIBiographyDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, -1, GetShellString("SID_SHELL_BIOGRAPHY"), kTitleFont, 322, 25, 3, 3, 1,
          kAlignRight | kAlignMiddle, -1);
  AddButton(nullptr, 0, kOkView, 125, 225, 1, GetShellString("SID_GENERIC_OK"), kLabelFont, kPressedFont,
            kDisabledFont, kLabelFont, 0)
      ->SetKeyCode(13);
  // A dark row at y 218 with a light row directly below at 219 reads as an engraved line.
  AddRect(nullptr, -1, 329, 1, 3, 218, 1, EtchedShadow()[0], EtchedShadow()[1], EtchedShadow()[2], 0, 0, 0);
  AddRect(nullptr, -1, 329, 1, 4, 219, 1, EtchedLight()[0], EtchedLight()[1], EtchedLight()[2], 0, 0, 0);
  BiographyLayout layout{};
  const char *nameKey = CharacterNameKey(characterId_);
  if (!GetBiographyLayout(characterId_, layout) || !nameKey) {
    VOK_ASSERT_AS(false, "false");
  } else {
    // sizeof counts the closing null, hence the minus 1: ten characters are skipped. This relies
    // on each name key starting with that prefix; SID_SHELL_X becomes SID_SHELL_BIO_X1 and
    // SID_SHELL_BIO_X2.
    const char *name = nameKey + sizeof "SID_SHELL_" - 1;
    char key[64];
    std::snprintf(key, sizeof key, "SID_SHELL_BIO_%s1", name);
    AddText(nullptr, 0, GetShellString(key), kTextFont, layout.firstWidth, layout.firstHeight, 131, 43, 1,
            kAlignLeft | kAlignTop, 13);
    if (layout.secondWidth > 0) {
      std::snprintf(key, sizeof key, "SID_SHELL_BIO_%s2", name);
      AddText(nullptr, 1, GetShellString(key), kTextFont, layout.secondWidth, layout.secondHeight, layout.secondX,
              layout.secondY, 1, kAlignLeft | kAlignTop, 13);
    }
  }
  face_->Reset(-1, kEmptySeat);
  // The face is placed on this dialog, and a character may still be missing afterwards, so the
  // pointer is checked before use.
  face_->SetCharacter(characterId_, this, false, false);
  if (Character *character = face_->GetCharacter()) {
    character->SetPosition(13, 55);
    character->Show(true, 0);
  }
  // One pixel up and left of the face at 13, 55.
  AddView(nullptr, -1, kFrameView, 12, 54, 1, 0, 255, false);
}

void AIBiographyDialog::ButtonPressed(int) {
  if (gSettingsDialog)
    gSettingsDialog->CloseBiography();
}
