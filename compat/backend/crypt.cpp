/*
 * Fills callers' buffers with random bytes from the kernel behind the Windows CryptoAPI calls. The
 * provider handle carries no state: acquiring writes one fixed value, and the other two calls only
 * compare against it.
 */
#include "win32/crypt.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace {
// One provider is all the callers need; its handle only has to be non-zero.
constexpr HCRYPTPROV kSystemProvider = 1;

bool ReadUrandom(BYTE *buffer, size_t length) {
  int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  size_t done = 0;
  while (done < length) {
    ssize_t got = read(fd, buffer + done, length - done);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    done += static_cast<size_t>(got);
  }
  close(fd);
  return done == length;
}

// Short results add up in done until the buffer is full; if getrandom fails partway, the device
// fills only the remainder.
bool FillFromSystem(BYTE *buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t got = getrandom(buffer + done, length - done, 0);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0) // no getrandom on this kernel: the device still serves
      return ReadUrandom(buffer + done, length - done);
    done += static_cast<size_t>(got);
  }
  return true;
}
} // namespace

BOOL CryptAcquireContextA(HCRYPTPROV *provider, LPCSTR, LPCSTR, DWORD, DWORD) {
  if (!provider)
    return FALSE;
  *provider = kSystemProvider;
  return TRUE;
}

BOOL CryptReleaseContext(HCRYPTPROV provider, DWORD) { return provider == kSystemProvider ? TRUE : FALSE; }

BOOL CryptGenRandom(HCRYPTPROV provider, DWORD length, BYTE *buffer) {
  // A null buffer passes only with length zero, where nothing is written and the call succeeds.
  if (provider != kSystemProvider || (!buffer && length))
    return FALSE;
  return FillFromSystem(buffer, length) ? TRUE : FALSE;
}
