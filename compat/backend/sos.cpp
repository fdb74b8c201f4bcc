/*
 * Answers the sos calls with a single driver whose sound output is the mixer. The order is
 * detection, sosDIGIInitSystem, sosDIGIInitDriver for the handle, then sosDIGIAcquireDriver, which
 * opens the device and must come before sosDIGIStartSample. Samples and streams live in the mixer:
 * the functions here check the handle and pass ids and buffers on. The file-level flags record how
 * far the start-up has come, and sosDIGIUnInitDriver undoes the driver's part of it.
 */
#include "win32/sos.h"
#include "backend/mixer.h"

#include <atomic>
#include <cstring>

namespace {
// Every capability the callers may ask for.
constexpr DWORD kCapabilities = 0x3F;
// Nonzero, so a handle variable still at zero is refused by ValidDriver.
constexpr HSOS kDriverHandle = 1;

std::atomic<bool> libraryPresent{true};
bool detecting = false;
int detectIndex = 0;
bool systemUp = false;
bool driverUp = false;
// True between acquire and release; it keeps OpenDevice and CloseDevice paired when the caller
// repeats either call.
bool acquired = false;
// Passed to the mixer with each started sample, so a change affects samples started later.
HWND notifyWindow = nullptr;

const struct {
  DWORD code;
  const char *text;
} kErrors[] = {
    {SOS_NO_ERROR, "No error"},
    {SOS_ERROR, "General failure"},
    {SOS_NO_DRIVER, "No driver found"},
    {SOS_INVALID_HANDLE, "Invalid handle"},
    {SOS_NO_VOICES, "No free voice"},
    {SOS_LIBRARY_MISSING, "Sound library not found"},
};

// The handle has the same value every time, so driverUp is what makes an old one invalid after
// sosDIGIUnInitDriver.
bool ValidDriver(HSOS handle) { return driverUp && handle == kDriverHandle; }

// One driver: the mixing output.
SOSRESULT Detected(SOSDRIVER *driver) {
  if (!detecting || !driver)
    return SOS_ERROR;
  // The first call after a reset sees 0 and describes the driver; the next sees 1 and ends the
  // search.
  if (detectIndex++ > 0)
    return SOS_NO_DRIVER;
  // This clears notifyWindow too, so the caller has to fill it in after detection and before
  // sosDIGIInitDriver reads it.
  std::memset(driver, 0, sizeof *driver);
  driver->capabilities = kCapabilities;
  return SOS_NO_ERROR;
}
} // namespace

bool sosLoadLibrary(const char *name) {
  if (!name || !libraryPresent)
    return false;
  // The comparison is exact, including case; a path in front of the name also makes it fail.
  return std::strcmp(name, "sos9503.dll") == 0 || std::strcmp(name, "sos32s03.dll") == 0;
}

void sosFreeLibrary() {}

SOSRESULT sosDIGIDetectInit(DWORD, DWORD) {
  detecting = true;
  detectIndex = 0;
  return SOS_NO_ERROR;
}
SOSRESULT sosDIGIDetectFindFirst(SOSDRIVER *driver) {
  // Restarts the search, so the driver is reported again even after sosDIGIDetectFindNext has run
  // out.
  detectIndex = 0;
  return Detected(driver);
}
SOSRESULT sosDIGIDetectFindNext(SOSDRIVER *driver) { return Detected(driver); }
SOSRESULT sosDIGIDetectUnInit() {
  detecting = false;
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGIInitSystem(DWORD, DWORD) {
  systemUp = true;
  return SOS_NO_ERROR;
}
SOSRESULT sosTIMERInitSystem(DWORD) { return SOS_NO_ERROR; }

SOSRESULT sosDIGIInitDriver(const SOSDRIVER *driver, HSOS *handle) {
  if (!systemUp || !driver || !handle)
    return SOS_ERROR;
  driverUp = true;
  notifyWindow = driver->notifyWindow;
  *handle = kDriverHandle;
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGISetActiveWindow(HSOS handle, HWND window) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  notifyWindow = window;
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGIAcquireDriver(HSOS handle) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  if (!acquired)
    compat::mixer::OpenDevice();
  acquired = true;
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGIReleaseDriver(HSOS handle, DWORD) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  if (acquired)
    compat::mixer::CloseDevice();
  acquired = false;
  return SOS_NO_ERROR;
}

// Our memory never moves: the locked pointer is the memory itself.
SOSRESULT sosPrepare32Memory(const void *memory, DWORD, void **locked) {
  // A null memory pointer is still stored in the result, together with SOS_ERROR.
  if (!locked)
    return SOS_ERROR;
  *locked = const_cast<void *>(memory);
  return memory ? SOS_NO_ERROR : SOS_ERROR;
}
SOSRESULT sosUnPrepare32Memory(void *) { return SOS_NO_ERROR; }

LONG sosDIGIStartSample(HSOS handle, const SOSSAMPLE *sample) {
  // Failure is -1 here because the result is a voice id, not an SOSRESULT. Null data is accepted
  // only with a length of zero.
  if (!ValidDriver(handle) || !acquired || !sample || (!sample->data && sample->length))
    return -1;
  return compat::mixer::StartVoice(*sample, notifyWindow);
}

SOSSAMPLE *sosDIGIGetSamplePointer(HSOS handle, LONG id) {
  return ValidDriver(handle) ? compat::mixer::VoiceSample(id) : nullptr;
}

SOSRESULT sosDIGIStopSample(HSOS handle, LONG id) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  compat::mixer::StopVoice(id);
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGIStopAllSamples(HSOS handle) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  compat::mixer::StopAllVoices();
  return SOS_NO_ERROR;
}

DWORD sosDIGIGetBytesProcessed(HSOS handle, LONG id) {
  return ValidDriver(handle) ? compat::mixer::VoiceBytesPlayed(id) : 0;
}

// The mixer runs on its own; nothing to service.
SOSRESULT sosDIGIUserService(HSOS handle) { return ValidDriver(handle) ? SOS_NO_ERROR : SOS_INVALID_HANDLE; }

SOSRESULT sosDIGIStreamAcquire(HSOS handle, const SOSSTREAMDESC *desc, HSOSSTREAM *stream) {
  if (!ValidDriver(handle) || !desc || !stream)
    return SOS_ERROR;
  *stream = compat::mixer::AcquireStream(*desc);
  // A stream value of zero from the mixer is reported as no free voice.
  return *stream ? SOS_NO_ERROR : SOS_NO_VOICES;
}

// Buffers need no preparation for the mixer, so only the arguments are checked and the stream is
// ignored; sosDIGIStreamAddBuffer does the queueing.
SOSRESULT sosDIGIStreamPrepareBuffer(HSOS handle, HSOSSTREAM, SOSBUFFER *buffer) {
  return ValidDriver(handle) && buffer ? SOS_NO_ERROR : SOS_ERROR;
}

SOSRESULT sosDIGIStreamAddBuffer(HSOS handle, HSOSSTREAM stream, SOSBUFFER *buffer) {
  // The handle is tested first, so the mixer never sees a buffer sent with an invalid one.
  return ValidDriver(handle) && compat::mixer::QueueBuffer(stream, buffer) ? SOS_NO_ERROR : SOS_ERROR;
}

SOSRESULT sosDIGIStreamUnPrepareBuffer(HSOS handle, HSOSSTREAM, SOSBUFFER *buffer) {
  return ValidDriver(handle) && buffer ? SOS_NO_ERROR : SOS_ERROR;
}

SOSRESULT sosDIGIStreamStart(HSOS handle, HSOSSTREAM stream) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  compat::mixer::SetStreamRunning(stream, true);
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGIStreamStop(HSOS handle, HSOSSTREAM stream) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  compat::mixer::SetStreamRunning(stream, false);
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGIStreamRelease(HSOS handle, HSOSSTREAM stream) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  compat::mixer::ReleaseStream(stream);
  return SOS_NO_ERROR;
}

SOSRESULT sosDIGISetSampleVolume(HSOS handle, HSOSSTREAM stream, DWORD volume) {
  return ValidDriver(handle) && compat::mixer::SetStreamVolume(stream, volume) ? SOS_NO_ERROR : SOS_INVALID_HANDLE;
}

SOSRESULT sosDIGISetSampleRate(HSOS handle, HSOSSTREAM stream, DWORD rate) {
  return ValidDriver(handle) && compat::mixer::SetStreamRate(stream, rate) ? SOS_NO_ERROR : SOS_INVALID_HANDLE;
}

SOSRESULT sosDIGIUnInitDriver(HSOS handle) {
  if (!ValidDriver(handle))
    return SOS_INVALID_HANDLE;
  // Voices stop before the device closes. A device still acquired has to be closed here, because
  // once driverUp is false sosDIGIReleaseDriver refuses the handle.
  compat::mixer::StopAllVoices();
  if (acquired)
    compat::mixer::CloseDevice();
  acquired = false;
  driverUp = false;
  notifyWindow = nullptr;
  return SOS_NO_ERROR;
}

SOSRESULT sosTIMERUnInitSystem() { return SOS_NO_ERROR; }

SOSRESULT sosDIGIUnInitSystem() {
  // This only blocks a later sosDIGIInitDriver; a driver that is already up keeps its handle until
  // sosDIGIUnInitDriver.
  systemUp = false;
  return SOS_NO_ERROR;
}

const char *sosGetErrorString(DWORD code) {
  for (const auto &e : kErrors)
    if (e.code == code)
      return e.text;
  return "Unknown error";
}

namespace compat {
void SetSosLibraryPresent(bool present) { libraryPresent = present; }
} // namespace compat
