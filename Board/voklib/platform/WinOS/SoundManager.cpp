/*
 * Plays sound effects on channels and one streamed song, through either the SOS driver or the wave
 * device; the constructor settles which, and songs need SOS. StartSample and StartWave release a
 * sound they cannot start and otherwise hand it to RecordChannel, and StopChannel later undoes the
 * start. The song's buffers circulate: the driver posts a notice to a window when one is played,
 * and the window procedure has RefillStreamBuffer load and queue it again. Update services the
 * driver, clears finished wave sounds and gives up an idle driver.
 */
#include "platform/WinOS/SoundManager.h"
#include "platform/Song.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/VSound.h"
#include "platform/VTimer.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "win32/clipboard.h"
#include "win32/gdi.h"
#include "win32/window.h"

#include <cmath>
#include <cstdio>

bool gUseWaveOut = false;
uint32_t gLastSosResult = 0;

namespace {
const char *kNotifyClass = "Morva SOSWndProc Class";
const UINT kClassStyle = CS_HREDRAW | CS_VREDRAW | 0x1000u; // and a byte-aligned client
const DWORD kBufferValues[4] = {240, 1024, 64, 3};
const uint32_t kIdleReleaseTicks = 300;
const DWORD kFullVolume = 0x7FFF7FFF, kSongVolume = 0x3FFF3FFF, kCentre = 0x8000;
const DWORD kDriverKind = 1;

SoundManager *theManager = nullptr; // the notification window's receiver
int libraryUses = 0;

// Without an application or a settings file the fallback holds.
bool ReadSetting(const char *key, bool fallback) {
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  return settings ? settings->GetBool(key, fallback) : fallback;
}

DWORD DriverKind() { return ReadSetting("UseDirectSound", false) ? SOS_DRIVER_DIRECTSOUND : kDriverKind; }

// Without a timer the time stands still at 0.
uint32_t Tick() {
  VTimer *timer = gApplication ? gApplication->GetTimer() : nullptr;
  return timer ? timer->GetTicks() : 0;
}

// Loading counts uses; the library goes when the count returns to 0.
bool LoadLibrary() {
  if (libraryUses > 0 || sosLoadLibrary("sos9503.dll")) { // no Win32s here: always the 32-bit name
    ++libraryUses;
    return true;
  }
  gLastSosResult = SOS_LIBRARY_MISSING;
  return false;
}

void FreeLibrary() {
  if (libraryUses > 0 && --libraryUses == 0)
    sosFreeLibrary();
}

// Remembers and traces a result, then returns it so that a call can be tested in place. A success
// also replaces the remembered result.
SOSRESULT Checked(SOSRESULT result) {
  gLastSosResult = result;
  SoundManager::ReportSosError(result);
  return result;
}

LRESULT SosNotifyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE)
    return 0;
  // The low word of wParam tells the notices apart. For a played stream buffer lParam is the
  // buffer's record; for a finished sample it packs a flag with the sample's id in the high word.
  // The false says that the sample has already ended by itself.
  if (message == SOS_NOTIFY_MESSAGE && theManager) {
    if (LOWORD(wParam) == SOS_NOTIFY_STREAM_BUFFER)
      theManager->RefillStreamBuffer(reinterpret_cast<SOSBUFFER *>(lParam));
    else if (LOWORD(wParam) == SOS_NOTIFY_SAMPLE_DONE && LOWORD(lParam) == SOS_NOTIFY_SAMPLE_FLAG)
      theManager->StopBySampleId(HIWORD(lParam), false);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// bytesPerFrame is bits / 8 * channels, so 16-bit stereo takes 4. The empty entry at 0 lets the
// format code serve as the index, and callers check for 1 to 4 before using it.
struct Layout {
  WORD bits, channels, bytesPerFrame;
};
// By the sound's format code 1 to 4.
const Layout kLayouts[] = {{0, 0, 0}, {8, 1, 1}, {8, 2, 2}, {16, 1, 2}, {16, 2, 4}};
} // namespace

SoundManager::SoundManager() {
  // Set before the driver starts, so that the window procedure has a receiver for its first
  // notice.
  theManager = this;
  if (gFramework.waveSampleBits == 8)
    requiredCapabilities_ = 0x25;
  gUseWaveOut = ReadSetting("UseWaveOut", false);
  // A missing library switches to the wave device, as if the setting had asked for it.
  if (!gUseWaveOut) {
    libraryLoaded_ = LoadLibrary();
    gUseWaveOut = !libraryLoaded_;
  }
  // A driver that fails here does not switch to the wave device: AcquireDriver tries the
  // initialisation again when a sound or song needs it.
  if (!gUseWaveOut && !InitDriverReleased())
    DebugPrintf("Sound driver initialisation failed.\n");
}

SoundManager::~SoundManager() {
  // Channels and song go first, while the driver they must be released from still exists.
  Pause();
  StopSong();
  if (!gUseWaveOut && driverInitialised_) {
    // An idle driver has normally been released, so it is taken back before its samples are
    // stopped and it is shut down.
    if (!driverAcquired_)
      Checked(sosDIGIAcquireDriver(driver_));
    Checked(sosDIGIStopAllSamples(driver_));
    Checked(sosDIGISetActiveWindow(driver_, nullptr));
    Checked(sosDIGIUnInitDriver(driver_));
    Checked(sosTIMERUnInitSystem());
    Checked(sosDIGIUnInitSystem());
  }
  if (libraryLoaded_)
    FreeLibrary();
  // The window outlives the driver that posts to it.
  if (notifyWindow_)
    DestroyWindow(notifyWindow_);
  // A manager created later keeps its place as receiver.
  if (theManager == this)
    theManager = nullptr;
}

bool SoundManager::UsesWaveOut() const { return gUseWaveOut; }

void SoundManager::ReportSosError(uint32_t code) {
  if (code != 0)
    DebugPrintf("SOS Error: %s\n", sosGetErrorString(code));
}

// Returns 0 when the driver is ready, including when it already was. The window is kept after a
// failure, so a repeated call creates no second one.
uint32_t SoundManager::InitSoundDriver(DWORD kind) {
  if (!notifyWindow_) {
    WNDCLASSA windowClass{};
    windowClass.style = kClassStyle;
    windowClass.lpfnWndProc = SosNotifyWindowProc;
    windowClass.hInstance = gFramework.instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kNotifyClass;
    RegisterClassA(&windowClass); // a second manager finds the class registered
    notifyWindow_ = CreateWindowExA(0, kNotifyClass, kNotifyClass, WS_OVERLAPPED, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, gFramework.instance, nullptr);
  }
  if (driverInitialised_)
    return 0;
  SOSDRIVER driver{};
  if (sosDIGIDetectInit(kind, 0) != 0)
    return 1;
  SOSRESULT found = sosDIGIDetectFindFirst(&driver);
  // A driver passes only with all the required bits: if 0x25 is required, 0x27 passes, while 0x21
  // fails because 0x21 & 0x25 is not 0x25.
  while (found == 0 && (driver.capabilities & requiredCapabilities_) != requiredCapabilities_)
    found = sosDIGIDetectFindNext(&driver);
  // Detection is closed whether or not a driver was found, and before the system is initialised.
  sosDIGIDetectUnInit();
  if (found != 0)
    return 1;
  detectionDone_ = true;
  sosDIGIInitSystem(0, 0);
  sosTIMERInitSystem(0);
  driver.kind = kind;
  // The driver is opened with the required capabilities rather than with everything it was found
  // to offer.
  driver.capabilities = requiredCapabilities_;
  driver.notifyWindow = notifyWindow_;
  for (int i = 0; i < 4; ++i)
    driver.bufferValues[i] = kBufferValues[i];
  if (SOSRESULT result = sosDIGIInitDriver(&driver, &driver_); result != 0)
    return result;
  sosDIGISetActiveWindow(driver_, notifyWindow_);
  driverInitialised_ = true;
  return 0;
}

// Released at once, so the wave device stays free while nothing plays.
bool SoundManager::InitDriverReleased() {
  uint32_t result = InitSoundDriver(DriverKind());
  if (result != 0) {
    ReportSosError(result);
    return false;
  }
  Checked(sosDIGIReleaseDriver(driver_, 0));
  driverInitialised_ = true;
  return true;
}

// Called before each sample or song. The driver then stays acquired until Update finds it idle, so
// sounds in quick succession do not pay for it again.
bool SoundManager::AcquireDriver() {
  if (driverAcquired_)
    return true;
  if (!driverInitialised_ && !InitDriverReleased())
    return false;
  if (Checked(sosDIGIAcquireDriver(driver_)) != 0)
    return false;
  driverAcquired_ = true;
  return true;
}

void SoundManager::StartOnChannel(VSound *sound, int channel, uint32_t *handleOut) {
  if (!sound || channel < 0 || channel >= kChannels)
    return;
  // After Pause a sound is dropped, not kept for later.
  if (!active_) {
    sound->Release();
    return;
  }
  if (gUseWaveOut)
    StartWave(sound, channel, handleOut);
  else
    StartSample(sound, channel, handleOut);
}

void SoundManager::StartSample(VSound *sound, int channel, uint32_t *handleOut) {
  if (!AcquireDriver()) {
    sound->Release();
    return;
  }
  uint32_t format = sound->GetFormat();
  if (!sound->GetSamples() || format < 1 || format > 4) {
    DebugPrintf("No Samples.\n");
    sound->Release();
    return;
  }
  const Layout &layout = kLayouts[format];
  SOSSAMPLE sample{};
  // In bytes: 22,050 frames of 16-bit stereo make 88,200.
  sample.length = sound->GetFrameCount() * layout.bytesPerFrame;
  sample.volume = kFullVolume;
  sample.loops = sound->GetLoops();
  sample.rate = sound->GetRate();
  sample.bits = layout.bits;
  sample.channels = layout.channels;
  // 8-bit samples are unsigned and 16-bit ones signed.
  sample.unsignedFlag = layout.bits == 8 ? 0x8000 : 0;
  // A pan of -1 stands for the centre.
  sample.pan = sound->GetPan() == -1 ? kCentre : static_cast<DWORD>(sound->GetPan());
  void *locked = nullptr;
  if (sosPrepare32Memory(sound->GetSamples(), sample.length, &locked) != 0 || !locked) {
    ReportSosError(SOS_ERROR);
    sound->Release();
    return;
  }
  sample.data = locked;
  LONG id = sosDIGIStartSample(driver_, &sample);
  // Id 0 is a valid sample; only negative values are failures.
  if (id < 0) {
    ReportSosError(SOS_NO_VOICES);
    sound->Release();
    return;
  }
  RecordChannel(channel, sound, id, handleOut);
}

void SoundManager::StartWave(VSound *sound, int channel, uint32_t *handleOut) {
  // A sound with priority is not interrupted by one without.
  if (!sound->HasPriority())
    for (VSound *playing : sounds_)
      if (playing && playing->HasPriority()) {
        // Checked before anything is stopped, so the refused sound leaves the playing one alone.
        sound->Release();
        return;
      }
  // The device plays one sound at a time, so all channels are emptied first, and they stay empty
  // if the new sound then fails to start.
  StopChannel(-1, true);
  uint32_t format = sound->GetFormat();
  if (!sound->GetSamples()) {
    DebugPrintf("No Samples.\n");
    sound->Release();
    return;
  }
  if (format < 1 || format > 4) {
    VOK_ASSERT_AS(false, "false");
    sound->Release();
    return;
  }
  const Layout &layout = kLayouts[format];
  WAVEFORMATEX wave{};
  wave.wFormatTag = WAVE_FORMAT_PCM;
  wave.nChannels = layout.channels;
  wave.nSamplesPerSec = sound->GetRate();
  wave.nBlockAlign = layout.bytesPerFrame;
  wave.nAvgBytesPerSec = layout.bytesPerFrame * wave.nSamplesPerSec;
  wave.wBitsPerSample = layout.bits;
  if (waveOutOpen(&waveOut_, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    DebugPrintf("waveOutOpen error.\n");
    waveOut_ = nullptr;
    sound->Release();
    return;
  }
  waveData_ = sound->GetSamples();
  waveHeader_ = WAVEHDR{};
  // The device reads the sound's own samples, not a copy, so it must be closed before the sound
  // lets go of them.
  waveHeader_.lpData = reinterpret_cast<LPSTR>(waveData_);
  waveHeader_.dwBufferLength = layout.bytesPerFrame * sound->GetFrameCount();
  if (int32_t loops = sound->GetLoops(); loops != 0) {
    // The device counts passes, the sound counts repeats after the first.
    waveHeader_.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    // Two repeats become three passes, and -1 repeats without end.
    waveHeader_.dwLoops = loops == -1 ? INFINITE : static_cast<DWORD>(loops) + 1;
  }
  if (waveOutPrepareHeader(waveOut_, &waveHeader_, sizeof waveHeader_) != MMSYSERR_NOERROR) {
    DebugPrintf("waveOutPrepareHeader error.\n");
    CloseWaveDevice();
    sound->Release();
    return;
  }
  // Tells CloseWaveDevice that there is a header to unprepare; after a failed prepare it stays
  // false.
  headerPrepared_ = true;
  if (waveOutWrite(waveOut_, &waveHeader_, sizeof waveHeader_) != MMSYSERR_NOERROR) {
    DebugPrintf("waveOutWrite error.\n");
    CloseWaveDevice();
    sound->Release();
    return;
  }
  RecordChannel(channel, sound, 0, handleOut);
}

void SoundManager::CloseWaveDevice() {
  if (!waveOut_)
    return;
  // The reset takes the header back from the device, since neither unpreparing it nor closing the
  // device works while it is still queued.
  waveOutReset(waveOut_);
  if (headerPrepared_)
    waveOutUnprepareHeader(waveOut_, &waveHeader_, sizeof waveHeader_);
  headerPrepared_ = false;
  waveOutClose(waveOut_);
  waveOut_ = nullptr;
  waveData_ = nullptr;
}

// Channel -1 stops them all, and an empty channel is left alone. With release false the driver is
// not told to stop the sample, which suits one that has ended by itself.
void SoundManager::StopChannel(int channel, bool release) {
  if (channel == -1) {
    for (int i = 0; i < kChannels; ++i)
      StopChannel(i, release);
    return;
  }
  if (channel < 0 || channel >= kChannels || !sounds_[channel])
    return;
  if (!gUseWaveOut) {
    if (int32_t id = sampleIds_[channel]; id != -1) {
      // The sample is looked up while its id is still valid, because the pointer to its prepared
      // memory is kept there.
      if (SOSSAMPLE *sample = sosDIGIGetSamplePointer(driver_, id))
        sosUnPrepare32Memory(const_cast<void *>(sample->data));
      if (release)
        sosDIGIStopSample(driver_, id);
    }
  } else {
    // Closed before the channel is cleared, so the device no longer reads the samples.
    CloseWaveDevice();
  }
  ClearChannel(channel);
  // Starts the idle period after which Update releases the driver.
  lastStopTick_ = Tick();
}

void SoundManager::Update() {
  if (gUseWaveOut) {
    // The wave device is opened without a callback, so a finished sound is found by asking for its
    // position.
    for (int i = 0; i < kChannels; ++i)
      if (sounds_[i] && GetPosition(handles_[i]) == -1)
        StopChannel(i, true);
    return;
  }
  if (driverInitialised_) {
    sosDIGIUserService(driver_);
    MSG msg;
    // Takes at most one notice a call; others wait for the next call or for the application's
    // message pump.
    if (PeekMessageA(&msg, nullptr, SOS_NOTIFY_MESSAGE, SOS_NOTIFY_MESSAGE, PM_REMOVE))
      DispatchMessageA(&msg);
  }
  bool idle = true;
  for (VSound *sound : sounds_)
    idle = idle && !sound;
  // The wait of 300 ticks, 5 seconds at 60 a second, spares short pauses between sounds a release
  // and a new acquire. A current song keeps the driver.
  if (idle && driverAcquired_ && Tick() - lastStopTick_ > kIdleReleaseTicks && !song_) {
    Checked(sosDIGIReleaseDriver(driver_, 0));
    driverAcquired_ = false;
  }
}

// Returns the position in ticks, -1 for a handle that is not playing or a wave sound past its end
// tick, and -2 when nothing has been played yet. Handle 0 never matches a channel.
int32_t SoundManager::GetPosition(uint32_t handle) {
  int channel = -1;
  for (int i = 0; i < kChannels && handle != 0; ++i)
    if (handles_[i] == handle)
      channel = i;
  if (channel < 0)
    return -1;
  // 64 bits wide, since multiplying by 60 would overflow 32 bits beyond about 35 million bytes. As
  // an example, 88,200 bytes * 60 / 22050 / 4 gives 60 ticks.
  int64_t bytes = 0;
  if (!gUseWaveOut) {
    DWORD processed = sosDIGIGetBytesProcessed(driver_, sampleIds_[channel]);
    // A failed query counts as nothing played, which becomes -2 and not the -1 of a finished
    // sound.
    bytes = processed == static_cast<DWORD>(-1) ? 0 : processed;
  } else {
    MMTIME time{};
    time.wType = TIME_BYTES;
    if (waveOut_)
      waveOutGetPosition(waveOut_, &time, sizeof time);
    bytes = time.u.cb;
    int32_t end = sounds_[channel]->GetEndTick();
    if (end != -1 && end <= static_cast<int32_t>(Tick()))
      return -1;
  }
  // Positions assume 22,050 frames a second of 4 bytes.
  return bytes < 1 ? -2 : static_cast<int32_t>(bytes * 60 / 22050 / 4);
}

// Stops the channels and refuses new sounds; a song goes on playing.
void SoundManager::Pause() {
  active_ = false;
  StopChannel(-1, true);
}

// The result tells whether there is a song, not whether its volume could be set.
bool SoundManager::MuteSong() {
  if (song_ && stream_)
    sosDIGISetSampleVolume(driver_, stream_, 0);
  return song_ != nullptr;
}

bool SoundManager::UnmuteSong() {
  if (song_ && stream_)
    sosDIGISetSampleVolume(driver_, stream_, kSongVolume);
  return song_ != nullptr;
}

// The factor is relative to 22,050 frames a second, so 0.5 gives 11,025.
void SoundManager::SetSongRate(double factor) {
  songRate_ = factor;
  if (!gUseWaveOut && stream_)
    sosDIGISetSampleRate(driver_, stream_, static_cast<DWORD>(std::floor(factor * 22050)));
}

// 0 at or past the end, where the unsigned subtraction would wrap to a huge count.
uint32_t SoundManager::BytesLeft() const {
  return song_ && songPosition_ < song_->GetStreamEnd() ? song_->GetStreamEnd() - songPosition_ : 0;
}

// Takes ownership of song and deletes it if it cannot be streamed. The current song ends in any
// case, so passing null just stops the music.
void SoundManager::SetSong(Song *song) {
  StopSong();
  if (gUseWaveOut || !song || !song->HasStream()) {
    delete song;
    return;
  }
  song_ = song;
  if (!AcquireDriver() || !SetUpStream()) {
    StopSong(); // forgotten rather than left current without a stream
    return;
  }
  // Started after the buffers are queued, so there is data to play from the first moment.
  Checked(sosDIGIStreamStart(driver_, stream_));
}

bool SoundManager::SetUpStream() {
  streamDesc_ = SOSSTREAMDESC{};
  streamDesc_.rate = song_->GetRate();
  streamDesc_.bits = song_->GetBits();
  streamDesc_.channels = song_->GetChannels();
  streamDesc_.unsignedFlag = song_->GetUnsignedFlag();
  streamDesc_.pan = kCentre;
  streamDesc_.volume = kSongVolume;
  streamDesc_.notifyWindow = notifyWindow_;
  if (Checked(sosDIGIStreamAcquire(driver_, &streamDesc_, &stream_)) != 0) {
    // Without a stream handle StopSong skips the driver's stream calls.
    stream_ = 0;
    return false;
  }
  FILE *file = song_->GetStream();
  songPosition_ = song_->GetStreamStart();
  std::fseek(file, static_cast<long>(songPosition_), SEEK_SET);
  for (StreamBuffer &b : buffers_) {
    b.memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kStreamBufferBytes);
    b.data = b.memory ? static_cast<uint8_t *>(GlobalLock(b.memory)) : nullptr;
    if (!b.data) {
      DebugPrintf("Song buffer allocation failed.\n");
      return false;
    }
    uint32_t count = static_cast<uint32_t>(std::fread(b.data, 1, kStreamBufferBytes, file));
    // The file may hold more data after the song, so the count is cut at the song's end. A short
    // song leaves the later buffers with a count of 0.
    b.count = count < BytesLeft() ? count : BytesLeft();
    songPosition_ += b.count;
  }
  for (StreamBuffer &b : buffers_) {
    // An empty buffer is neither prepared nor queued, and FreeStreamBuffers relies on its count of
    // 0 to know that.
    if (b.count == 0)
      continue;
    void *locked = nullptr;
    sosPrepare32Memory(b.data, b.count, &locked);
    b.record = SOSBUFFER{locked, b.count, stream_};
    // The driver keeps the record's address and names the buffer by it in its notices, so the
    // record must stay in place while the stream lives.
    sosDIGIStreamPrepareBuffer(driver_, stream_, &b.record);
    sosDIGIStreamAddBuffer(driver_, stream_, &b.record);
  }
  return true;
}

// Runs when the driver has played a buffer: finds it by its record's address, reads the next part
// of the song into the same memory and queues it again.
void SoundManager::RefillStreamBuffer(SOSBUFFER *record) {
  if (!song_ || !record)
    return;
  StreamBuffer *buffer = nullptr;
  for (StreamBuffer &b : buffers_)
    if (&b.record == record)
      buffer = &b;
  if (!buffer || record->stream != stream_) {
    VOK_ASSERT_AS(false, "false");
    return;
  }
  if (BytesLeft() == 0) // the set-up ended exactly at the end: go round without an empty buffer
    songPosition_ = song_->GetStreamStart();
  FILE *file = song_->GetStream();
  // songPosition_ keeps the place, not the file, so each refill seeks first.
  std::fseek(file, static_cast<long>(songPosition_), SEEK_SET);
  uint32_t count = static_cast<uint32_t>(std::fread(buffer->data, 1, kStreamBufferBytes, file));
  uint32_t left = BytesLeft();
  // When exactly one buffer's worth is left, this branch moves to the very end and the next call
  // wraps. With 100 bytes left, the other branch cuts the buffer to 100 and goes back to the
  // start.
  if (count == kStreamBufferBytes && left >= kStreamBufferBytes) {
    songPosition_ += kStreamBufferBytes;
  } else {
    count = left < count ? left : count; // the song ends here and repeats from its start
    songPosition_ = song_->GetStreamStart();
  }
  buffer->count = count;
  record->length = count;
  sosDIGIStreamAddBuffer(driver_, stream_, record);
}

// Needs the stream handle for unpreparing, so StopSong clears stream_ afterwards. Resetting each
// entry makes a second call harmless.
void SoundManager::FreeStreamBuffers() {
  for (StreamBuffer &b : buffers_) {
    if (b.count && stream_) {
      sosDIGIStreamUnPrepareBuffer(driver_, stream_, &b.record);
      sosUnPrepare32Memory(b.data);
    }
    if (b.memory) {
      GlobalUnlock(b.memory);
      GlobalFree(b.memory);
    }
    b = StreamBuffer{};
  }
}

void SoundManager::StopSong() {
  if (!song_)
    return;
  if (stream_) {
    // Stopping the stream before the notices are removed keeps the driver from using buffers that
    // are about to be freed.
    sosDIGIStreamStop(driver_, stream_);
    sosDIGIStreamRelease(driver_, stream_);
  }
  // No pending notice may name a freed buffer; finished samples still free their channels.
  MSG msg;
  while (PeekMessageA(&msg, notifyWindow_, SOS_NOTIFY_MESSAGE, SOS_NOTIFY_MESSAGE, PM_REMOVE))
    if (LOWORD(msg.wParam) == SOS_NOTIFY_SAMPLE_DONE)
      DispatchMessageA(&msg);
  FreeStreamBuffers();
  stream_ = 0;
  // The song goes last, as refilling reads from its file; with song_ null a late notice is
  // ignored.
  delete song_;
  song_ = nullptr;
}
