#include "backend/small_thread.h"

#include <pthread.h>

#include <memory>

namespace compat {
namespace {
// Enough for a wait and a few calls, with room for the sanitizers' larger frames.
constexpr size_t kStackBytes = 256 * 1024;

void *Run(void *argument) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()> *>(argument));
  (*body)();
  return nullptr;
}
} // namespace

bool StartSmallThread(std::function<void()> body) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0)
    return false;
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  auto *owned = new std::function<void()>(std::move(body));
  pthread_t thread;
  const bool started = pthread_create(&thread, &attributes, Run, owned) == 0;
  pthread_attr_destroy(&attributes);
  if (!started)
    delete owned;
  return started;
}
} // namespace compat
