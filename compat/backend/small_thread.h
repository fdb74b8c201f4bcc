// A detached thread with a small stack, for the many short waiting threads (one per started
// child): the default 8 MB each would use up a limited address space after a few dozen.
#pragma once
#include <functional>

namespace compat {
// False when the thread could not be started; the body then never runs.
bool StartSmallThread(std::function<void()> body);
} // namespace compat
