// SIGTERM and SIGINT end the program the way the platform ends a session: the message
// queue turns the first one into WM_ENDSESSION for the input window (once there is one;
// before that, WM_QUIT ends the loops that wait for messages); a second one, sent while
// the program is still busy ending, ends it at once. Modal loops ask TerminationRequested.
#include "backend/message_queue.h"
#include "backend/window_store.h"
#include "win32/msgbox.h"

#include <csignal>
#include <mutex>

namespace {
volatile std::sig_atomic_t requested = 0;
bool delivered = false, quitPosted = false;

void OnTerminationSignal(int signal) {
  if (requested) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  requested = 1;
}
} // namespace

namespace compat {
void WatchTerminationSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
  });
}

void DeliverTerminationRequest() {
  if (!requested || delivered)
    return;
  if (!InputWindow()) {
    if (!quitPosted)
      PostQuitMessage(0);
    quitPosted = true;
    return; // the program's window, when it comes, is told too
  }
  delivered = true;
  TakeInput({InputEvent::Quit});
}

bool TerminationRequested() { return requested != 0; }

void ForgetTerminationRequest() {
  requested = 0;
  delivered = quitPosted = false;
}
} // namespace compat
