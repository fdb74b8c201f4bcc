/*
 * Lays out the name dialog and passes its outcome to the PersonKeeper: OK hands over the trimmed
 * name, Cancel reports the cancellation. Dialog and keeper point at each other, so whichever goes
 * first has to tell the other, through ForgetDialog or ForgetKeeper. Without a keeper the dialog's
 * buttons do nothing.
 */
#include "shell/NewPlayerDialog.h"
#include "shell/shellform.h"
#include "shell/Shell.h"
#include "shell/personkeeper.h"
#include "shell/util.h"
#include "voklib/vokeditbox.h"
#include "voklib/vokevent.h"
#include "voklib/voktext.h"

#include <cstdio>

bool gExtraFacesOn = false;

namespace {
const int kOkButton = 0, kCancelButton = 1, kNameBox = 0;
const int kPicture = 3000243, kOkView = 3300229, kCancelView = 3300222, kNameBoxView = 3300227;
const int kTitleFont = 73, kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74, kNameFont = 31;
const char kEnter = '\r', kEscape = 27;
const int kGestureChord = kModCtrl | kModShift;

const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }
} // namespace

void NewPlayerButton::HandleEvent(vokEvent *event) {
  // Comparing with the whole mask demands both keys; Ctrl or Shift alone leaves a non-zero result
  // that does not match.
  bool chordHeld = (event->modifiers & kGestureChord) == kGestureChord;
  if (event->type == kEventMousePressed && GetID() == kOkButton && chordHeld && keeper_ &&
      keeper_->Rows().ShowsStandardFaces() && WantsEvent(event))
    gExtraFacesOn = true;
  // The press goes on as usual, so the gesture does not replace the OK.
  vokButton::HandleEvent(event);
}

NewPlayerDialog::~NewPlayerDialog() {
  if (keeper_)
    keeper_->ForgetDialog();
}

void NewPlayerDialog::CreateControls() {
  SetPicture(DialogPicture(kPicture), 0);
  AddText(nullptr, -1, Text("SID_SHELL_NEWPLAYER"), kTitleFont, 244, 25, 3, 3, 1, kAlignRight | kAlignMiddle, -1);
  AddHorizontalLine(2, 124, 252);
  // With no person listed at startup the second button is labelled as quitting. Only the label
  // differs; its ID and the call to CancelNewPlayer are the same.
  bool quits = keeper_ && keeper_->Rows().IsStartupForm() && keeper_->Rows().CountRows() == 0;
  struct ButtonPlace {
    int id, view, x;
    const char *label;
    char key;
  } const buttons[] = {
      {kOkButton, kOkView, 43, "SID_GENERIC_OK", kEnter},
      {kCancelButton, kCancelView, 133, quits ? "SID_GENERIC_QUIT" : "SID_GENERIC_CANCEL", kEscape},
  };
  for (const ButtonPlace &place : buttons)
    AddButton(new NewPlayerButton(keeper_), place.id, place.view, place.x, 131, 1, Text(place.label), kLabelFont,
              kPressedFont, kDisabledFont, kLabelFont, place.key);
  vokEditBox *name = AddEditBox(nullptr, kNameBox, kNameBoxView, 21, 46, "", kNameFont, 200, 16, 9, 24, 1,
                                MostNameCharacters(CurrentShellForm()), kAlignLeft | kAlignTop);
  // The name is limited both in characters and in pixels, so a name of wide letters can reach its
  // limit before the character count does.
  name->SetMaxLength(MostNameCharacters(CurrentShellForm()));
  name->SetMaxPixelWidth(kMostNamePixels);
  SetFocusFeature(name);
  AddText(nullptr, 0, Text("SID_SHELL_NAME_COLON"), kLabelFont, 116, 20, 28, 48, 2, kAlignLeft | kAlignTop, -1);
}

// Copies at most 50 characters and trims afterwards, so blanks count towards that limit. A null
// text becomes an empty name. The result points into the dialog: it lasts no longer than the
// dialog, and the next call overwrites it.
const char *NewPlayerDialog::GetName() {
  const char *typed = GetEditBoxText(kNameBox);
  std::snprintf(name_, sizeof name_, "%s", typed ? typed : "");
  TrimBlanks(name_);
  return name_;
}

void NewPlayerDialog::ButtonPressed(int id) {
  if (!keeper_)
    return;
  if (id == kOkButton)
    keeper_->AcceptNewPlayer(GetName());
  else if (id == kCancelButton)
    keeper_->CancelNewPlayer();
}
