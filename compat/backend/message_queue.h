// The thread's message queue and the input that feeds it (internal).
#pragma once
#include "win32/window.h"

#include <vector>

namespace compat {
struct InputEvent {
  enum Kind { MouseMove, MouseButton, Wheel, Key, Text, Close, Activate, Quit } kind;
  InputEvent(Kind k, HWND w = nullptr, int px = 0, int py = 0) : kind(k), window(w), x(px), y(py) {}
  HWND window; // null: the input window
  int x, y;    // client coordinates
  int button = 0;        // 0 left, 1 right, 2 middle
  bool pressed = false;  // buttons and keys; Activate: active
  int notches = 0;
  int virtualKey = 0;
  int scanCode = 0;
  bool repeat = false; // a key the host says is still held (its autorepeat)
  std::string text; // UTF-8
};

// Sees SDL's mouse input before it is taken, in the SDL window's own coordinates; it may
// change the event, and false drops it. The handheld screen puts its bars around the window.
void SetScreenInputFilter(bool (*filter)(InputEvent &event));
bool FilterScreenInput(InputEvent &event);

void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool atFront = false);
// A key's repeat added to its repeat message still waiting in the queue (its repeat count
// grows), as the platform merges them; false when there is none.
bool MergeKeyRepeat(HWND window, UINT message, WPARAM virtualKey);
// Posting from a thread that must not allocate (the sound mixer): a fixed ring that the
// next look at the queue moves in. False when the ring is full.
bool PostWithoutAllocating(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Updates the key state and queues the messages of one piece of input.
void TakeInput(const InputEvent &event);
// Keys the host has down as the program's first window appears: pressed before it had one,
// so their presses and release are dropped.
void HoldKeysPressedElsewhere(const std::vector<int> &virtualKeys);
// A window that goes takes its keys with it: those it took the press of are up in the key
// table, as their release will not reach it.
void ReleaseKeysOf(HWND window);
// The key let go with its window while the host may still hold it (-1: none), and the
// host's word that it has had it up since: a press of it after that is a new one.
int KeyLostWithWindow();
void HostHasKeyUp(int virtualKey);
// SIGTERM and SIGINT handlers of our own (termination.cpp), installed by the first read of
// the queue; the first signal becomes a Quit input there.
void WatchTerminationSignals();
void DeliverTerminationRequest();
// Moves SDL's waiting events into the queue (nothing when SDL's video is not running).
void PumpSdlEvents();
// Waits up to the given time for SDL events or posted messages.
void WaitForInput(DWORD milliseconds);
POINT CursorScreenPosition();
void SetCursorScreenPosition(POINT point);
void DropTimersOf(HWND window);
void ResetQueue();
void ResetInput();
} // namespace compat
