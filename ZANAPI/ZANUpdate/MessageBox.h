// The updater's message boxes, drawn with the toolkit and the skin. Types (low four bits):
// 1 OK, 2 OK/Cancel, 3 Yes/No, 4 Yes/No/Cancel, 5 Abort; results 1 OK, 2 Cancel, 3 Yes,
// 4 No, 5 Abort.
#pragma once
#include "ZANAPI/GUIString.h"
#include <cstdint>
#include <functional>

namespace ZANAPI {
class MSMessageBox;
class Window;
} // namespace ZANAPI

namespace ZANUpdate {
using ZANAPI::GUIString;

enum MessageBoxResult : int32_t { MB_RESULT_OK = 1, MB_RESULT_CANCEL = 2, MB_RESULT_YES = 3, MB_RESULT_NO = 4, MB_RESULT_ABORT = 5 };

int32_t ShowMessageBox(ZANAPI::Window *window, const GUIString &text, const GUIString &title, int32_t type);
// Ends the box that runs now with a result from elsewhere (an event of a worker thread).
// Without a screen, an end that comes before the box waits is kept for it.
void EndMessageBox(int32_t result);
// Forgets a kept end: called before starting the worker whose end the next box waits for.
void ExpectMessageBoxEnd();

// What a box without a screen answers: a button number (1 to 3), or kWaitForEnd to wait,
// taking window events, until EndMessageBox ends it. A null function restores real boxes.
constexpr int kWaitForEnd = 0;
using MessageBoxAnswerer = std::function<int(const GUIString &text, const GUIString &title, int32_t type)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
} // namespace ZANUpdate
