// Whole files read and replaced safely (internal): a read tells a missing file from one
// that exists but cannot be read, and a replacement is written to a temporary file
// beside the target, synced and renamed over it, so the old file stays whole on failure.
#pragma once
#include <string>

namespace compat {
enum class ReadResult { kRead, kMissing, kUnreadable };
ReadResult ReadWholeHostFile(const std::string &hostPath, std::string &bytes);

// 0, or the errno of the step that failed (the target then unchanged).
int ReplaceHostFile(const std::string &hostPath, const std::string &bytes, unsigned mode = 0644);

// The errno an injected write failure gives, 0 when none is injected.
int InjectedWriteErrno();
// A Windows error code for an errno of a failed write.
unsigned long WriteErrorCode(int error);
} // namespace compat
