// The mixing output behind the sound library and wave output (internal). Voices play
// samples from the caller's memory; streams play queues of caller's buffers. Everything
// here is fixed-size, so the mixing thread never allocates.
#pragma once
#include "win32/sos.h"

namespace compat::mixer {
// A new voice, or -1 when all are busy. A window gets SOS_NOTIFY_SAMPLE_DONE when it ends.
LONG StartVoice(const SOSSAMPLE &sample, HWND notifyWindow);
void StopVoice(LONG id);
void StopAllVoices();
bool IsVoicePlaying(LONG id);
DWORD VoiceBytesPlayed(LONG id); // -1 cast to DWORD when the id is unknown or its slot reused
SOSSAMPLE *VoiceSample(LONG id);

HSOSSTREAM AcquireStream(const SOSSTREAMDESC &desc); // 0 when none is free
bool QueueBuffer(HSOSSTREAM stream, SOSBUFFER *buffer);
void SetStreamRunning(HSOSSTREAM stream, bool running);
void ReleaseStream(HSOSSTREAM stream);
bool SetStreamVolume(HSOSSTREAM stream, DWORD volume);
bool SetStreamRate(HSOSSTREAM stream, DWORD rate);

// Without a device (no audio, or SDL's dummy driver) nothing mixes, so a voice ends, with
// its notice, once its length has passed on the stand-in's clock; the message loop calls
// this each pass. A test that mixes by hand (MixSoundOutput) keeps its voices to itself.
void EndVoicesWithoutDevice();
// The SDL device, shared by both outputs; counted, opened only where SDL audio runs.
void OpenDevice();
void CloseDevice();
} // namespace compat::mixer
