#include "shell/vokmessagebox.h"
#include "shell/shellform.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "voklib/vokbutton.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "win32/input.h"
#include "win32/msgbox.h"

#include <cstring>

namespace {
const int kStandardPicture = 3000224;
const int kSamplerPicture = 3300224;
const int kFirstButtonView = 3300229, kSecondButtonView = 3300222;
const int kCaptionFont = 73, kMessageFont = 31;
const int kLabelFont = 72, kPressedFont = 75, kDisabledFont = 74;
const uint32_t kCentred = kAlignCenter | kAlignMiddle;
const char kEnter = 13, kEscape = 27;

// The two buttons of each style: answer, label key and keys.
struct Choice {
  int32_t answer;
  const char *labelKey;
  char key1, key2;
};
struct Style {
  unsigned int bit; // 0: every other style
  Choice first, second;
  bool two;
};
const Style kStyles[] = {
    {MB_YESNO, {IDYES, "SID_GENERIC_YES", kEnter, 'y'}, {IDNO, "SID_GENERIC_NO", kEscape, 'n'}, true},
    {MB_OKCANCEL, {IDOK, "SID_GENERIC_OK", kEnter, ' '}, {IDCANCEL, "SID_GENERIC_CANCEL", kEscape, 0}, true},
    {0, {IDOK, "SID_GENERIC_OK", kEnter, ' '}, {0, "", 0, 0}, false},
};

const Style &StyleOf(unsigned int style) {
  for (const Style &s : kStyles)
    if (s.bit == 0 || (style & s.bit) != 0)
      return s;
  return kStyles[2];
}

// The sampler's buttons take their labels by number.
const char *SamplerKey(const char *key) {
  static const char *const kNumbers[][2] = {
      {"SID_GENERIC_YES", "19"}, {"SID_GENERIC_NO", "20"}, {"SID_GENERIC_OK", "5"}, {"SID_GENERIC_CANCEL", "6"}};
  for (const auto &pair : kNumbers)
    if (std::strcmp(pair[0], key) == 0)
      return pair[1];
  return key;
}

const char *Text(const char *key) {
  if (!gShell)
    return key;
  return gShell->GetString(CurrentShellForm() == ShellForm::kSampler ? SamplerKey(key) : key);
}

void SetChoice(vokButton *button, const Choice &choice) {
  if (!button)
    return;
  button->SetLabelText(Text(choice.labelKey));
  button->SetHotkey(choice.key1);
  button->SetHotkey2(choice.key2);
}
} // namespace

vokMessageBox::vokMessageBox(bool modal, vokPlane *owner) : vokDialogBox(modal, owner) {}

vokMessageBox::~vokMessageBox() = default;

void vokMessageBox::ButtonPressed(int id) {
  if (id == 0)
    answer_ = firstAnswer_;
  else if (id == 1)
    answer_ = secondAnswer_;
  answered_ = true;
}

void vokMessageBox::Run(const char *caption, const char *text, unsigned int style, int picture) {
  // A key held as the box opens (its release may have gone to another window) was meant
  // for what came before: the box takes only keys pressed while it stands.
  compat::ReleaseAllKeys();
  Build(caption ? caption : "", text ? text : "", style, picture);
  WaitForAnswer(caption, text, style);
  Hide();
}

void vokMessageBox::Build(const char *caption, const char *text, unsigned int style, int picture) {
  // The sampler's box has one picture and its texts a fixed size, whatever the picture's.
  const bool sampler = CurrentShellForm() == ShellForm::kSampler;
  if (sampler)
    picture = kSamplerPicture;
  else if (picture == -1)
    picture = DialogPicture(kStandardPicture);
  SetPicture(picture, 0); // the plane takes the picture's size
  Center(0, 0);
  Show();
  const int w = GetWidth(), h = GetHeight();

  if (sampler) {
    AddText(nullptr, 0, caption, kCaptionFont, 251, 25, 3, 3, 1, kCentred, -1);
    AddText(nullptr, 1, text, kMessageFont, 230, 100, 13, 30, 1, kCentred, -1);
  } else {
    AddText(nullptr, 0, caption, kCaptionFont, w - 7, 25, 3, 3, 1, kCentred, -1);
    AddText(nullptr, 1, text, kMessageFont, w - 30, h - 60, 15, 30, 1, kCentred, -1);
  }
  vokButton *first = AddButton(nullptr, 0, kFirstButtonView, 0, 0, 1, "", kLabelFont, kPressedFont, kDisabledFont,
                               -1, 0);
  vokButton *second = AddButton(nullptr, 1, kSecondButtonView, 0, 0, 1, "", kLabelFont, kPressedFont,
                                kDisabledFont, -1, 0);
  const Style &chosen = StyleOf(style);
  firstAnswer_ = chosen.first.answer;
  secondAnswer_ = chosen.second.answer;
  SetChoice(first, chosen.first);
  if (!first || !second)
    return;
  if (chosen.two) {
    SetChoice(second, chosen.second);
    first->SetPosition((w - first->GetWidth() - second->GetWidth() - 10) / 2, h - first->GetHeight() - 13);
    second->SetPosition(w / 2 + 5, h - second->GetHeight() - 13);
  } else {
    first->SetPosition((w - first->GetWidth()) / 2, h - first->GetHeight() - 13);
    second->Hide();
  }
}

// Nobody answers a headless run's box: once the waiting input is handled it takes the
// test's scripted answer, as the system's box does, so that no test waits for ever. Nor
// does anybody once the program is told to end: the box ends with its cancelling answer.
void vokMessageBox::WaitForAnswer(const char *caption, const char *text, unsigned int style) {
  while (!answered_) {
    if (!gApplication) {
      answer_ = firstAnswer_;
      break;
    }
    gApplication->PumpMessages();
    if (VWindow *window = gApplication->GetWindow())
      window->FlushDirtyRects();
    if (answered_)
      break;
    if (compat::TerminationRequested()) {
      answer_ = secondAnswer_ != 0 ? secondAnswer_ : firstAnswer_;
      break;
    }
    int scripted = 0;
    if (compat::AnswerUnattendedBox(text, caption, style, &scripted)) {
      answer_ = scripted == secondAnswer_ && secondAnswer_ != 0 ? secondAnswer_ : firstAnswer_;
      break;
    }
    gApplication->Idle();
  }
  answered_ = true;
}
