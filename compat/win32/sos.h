// The digital sound library's operations, served by a mixing output of our own on SDL
// audio. Samples and stream buffers are mixed into 44,100 Hz 16-bit stereo; finished
// samples and played stream buffers are announced to the notification window as
// message 0xA000. The mixing thread touches nothing but the caller's locked memory.
#pragma once
#include "win32/types.h"

typedef WORD HSOS;
typedef DWORD HSOSSTREAM;
typedef WORD SOSRESULT; // 0 success

#define SOS_NO_ERROR 0
#define SOS_ERROR 1
#define SOS_NO_DRIVER 2
#define SOS_INVALID_HANDLE 3
#define SOS_NO_VOICES 4
#define SOS_LIBRARY_MISSING 0x390000

#define SOS_NOTIFY_MESSAGE 0xA000u
#define SOS_NOTIFY_STREAM_BUFFER 0xA000u
#define SOS_NOTIFY_SAMPLE_DONE 0xA003u
#define SOS_NOTIFY_SAMPLE_FLAG 0x4000u
#define SOS_DRIVER_DIRECTSOUND 4

// Driver description: filled by detection, completed by the caller, handed to InitDriver.
struct SOSDRIVER {
  DWORD kind;
  DWORD capabilities;
  HWND notifyWindow;
  DWORD bufferValues[4];
};

// One sample to play from locked memory.
struct SOSSAMPLE {
  const void *data;
  DWORD length; // bytes
  DWORD volume; // low word left, high word right; 0x7FFF is full
  LONG loops;   // passes after the first, -1 endless
  DWORD rate;
  WORD bits;
  WORD channels;
  DWORD unsignedFlag; // 0x8000 for 8-bit data
  DWORD pan;          // 0 left, 0x8000 centre, 0xFFFF right
};

struct SOSSTREAMDESC {
  DWORD rate;
  DWORD bits;
  DWORD channels;
  DWORD unsignedFlag;
  DWORD pan;
  DWORD volume;
  HWND notifyWindow;
};

// A stream buffer record (30 bytes in the library's own layout; ours is private to it).
struct SOSBUFFER {
  const void *data;
  DWORD length; // bytes to play
  HSOSSTREAM stream;
};

// Binding the library by name: our output answers for its names unless a test removed it.
bool sosLoadLibrary(const char *name);
void sosFreeLibrary();

SOSRESULT sosDIGIDetectInit(DWORD kind, DWORD reserved);
SOSRESULT sosDIGIDetectFindFirst(SOSDRIVER *driver);
SOSRESULT sosDIGIDetectFindNext(SOSDRIVER *driver);
SOSRESULT sosDIGIDetectUnInit();
SOSRESULT sosDIGIInitSystem(DWORD reserved, DWORD flags);
SOSRESULT sosTIMERInitSystem(DWORD rate);
SOSRESULT sosDIGIInitDriver(const SOSDRIVER *driver, HSOS *handle);
SOSRESULT sosDIGISetActiveWindow(HSOS handle, HWND window);
SOSRESULT sosDIGIAcquireDriver(HSOS handle);
SOSRESULT sosDIGIReleaseDriver(HSOS handle, DWORD flags);
SOSRESULT sosPrepare32Memory(const void *memory, DWORD length, void **locked);
SOSRESULT sosUnPrepare32Memory(void *locked);
// The sample id (>= 0), or -1 when nothing could start.
LONG sosDIGIStartSample(HSOS handle, const SOSSAMPLE *sample);
SOSSAMPLE *sosDIGIGetSamplePointer(HSOS handle, LONG id);
SOSRESULT sosDIGIStopSample(HSOS handle, LONG id);
SOSRESULT sosDIGIStopAllSamples(HSOS handle);
DWORD sosDIGIGetBytesProcessed(HSOS handle, LONG id);
SOSRESULT sosDIGIUserService(HSOS handle);
SOSRESULT sosDIGIStreamAcquire(HSOS handle, const SOSSTREAMDESC *desc, HSOSSTREAM *stream);
SOSRESULT sosDIGIStreamPrepareBuffer(HSOS handle, HSOSSTREAM stream, SOSBUFFER *buffer);
SOSRESULT sosDIGIStreamAddBuffer(HSOS handle, HSOSSTREAM stream, SOSBUFFER *buffer);
SOSRESULT sosDIGIStreamUnPrepareBuffer(HSOS handle, HSOSSTREAM stream, SOSBUFFER *buffer);
SOSRESULT sosDIGIStreamStart(HSOS handle, HSOSSTREAM stream);
SOSRESULT sosDIGIStreamStop(HSOS handle, HSOSSTREAM stream);
SOSRESULT sosDIGIStreamRelease(HSOS handle, HSOSSTREAM stream);
SOSRESULT sosDIGISetSampleVolume(HSOS handle, HSOSSTREAM stream, DWORD volume);
SOSRESULT sosDIGISetSampleRate(HSOS handle, HSOSSTREAM stream, DWORD rate);
SOSRESULT sosDIGIUnInitDriver(HSOS handle);
SOSRESULT sosTIMERUnInitSystem();
SOSRESULT sosDIGIUnInitSystem();
const char *sosGetErrorString(DWORD code);

namespace compat {
constexpr int kMixRate = 44100;
// Fills frames of 16-bit stereo (left, right) from what plays now and advances it. Tests
// call it, without a device; from then until ResetSoundOutput, sounds end only as it
// mixes them, not when their length has passed on the clock.
void MixSoundOutput(int16_t *stereo, int frames);
// Tests: whether the library can be loaded, and a fresh output (nothing playing).
void SetSosLibraryPresent(bool present);
void ResetSoundOutput();
} // namespace compat
