// The system message box. In headless runs (no display, or SDL_VIDEODRIVER dummy or
// offscreen) the answer comes from a script that tests fill, else the box's default
// button, and the box is logged to stderr.
#pragma once
#include "win32/types.h"
#include <string>
#include <vector>

#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0u
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Texts are Windows-1252.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace compat {
struct MessageBoxRecord {
  std::string text, caption;
  UINT type;
  int answer;
  HWND owner;
};
// Answers for the next headless boxes, first given first used; when they run out the
// default button answers. Clears the record of shown boxes too.
void ScriptMessageBoxAnswers(std::vector<int> answers);
// The boxes shown since the last ScriptMessageBoxAnswers.
std::vector<MessageBoxRecord> ShownMessageBoxes();
// A box the program draws itself that is still waiting after its input was handled: in
// headless runs nobody is there to answer, so it takes the next scripted answer (else
// the default button of `type`) and is recorded as a system box is; false (nothing
// taken) where a person can answer.
bool AnswerUnattendedBox(LPCSTR text, LPCSTR caption, UINT type, int *answer);
// The program has been told to end (SIGTERM, SIGINT): nobody will answer a box or dialog
// any more, so every modal loop ends with its cancelling answer, and a box asked for now
// is not shown.
bool TerminationRequested();
// A test that raised the signal and goes on in the same process: the request is
// forgotten, as the next run would start without it.
void ForgetTerminationRequest();
// The answer a box gives when it is ended without a choice: Cancel, No, or its only button.
int CancellingAnswer(UINT type);
} // namespace compat
