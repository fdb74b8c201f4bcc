// The Win32 sound output: the digital sound library (mixing any number of channels and
// streaming the song) or, with "UseWaveOut" or without the library, wave output with one
// sound at a time and no song.
#pragma once
#include "platform/VSoundManager.h"
#include "win32/clipboard.h"
#include "win32/sos.h"
#include "win32/wave.h"

class SoundManager : public VSoundManager {
public:
  static constexpr int kStreamBuffers = 8;
  static constexpr uint32_t kStreamBufferBytes = 65536;

  SoundManager();
  ~SoundManager() override;

  void Update() override;
  int32_t GetPosition(uint32_t handle) override;
  void StopChannel(int channel, bool release) override;
  void SetSong(Song *song) override;
  bool IsSongPlaying() override { return song_ != nullptr; }
  void SetSongRate(double factor) override;
  void StopSong() override;
  void StartOnChannel(VSound *sound, int channel, uint32_t *handleOut) override;

  void Pause();
  void Resume() { active_ = true; }
  bool MuteSong();
  bool UnmuteSong();
  double GetSongRate() const { return songRate_; }
  void ScaleSongRate(double f) { SetSongRate(f * songRate_); }
  // Refilling and StopSong do all the stream's reading and closing; no separate read or
  // close routine exists, as nothing would call it.
  void RefillStreamBuffer(SOSBUFFER *record);
  bool IsSoundDriverReady() const { return driverInitialised_ && detectionDone_; }
  bool UsesWaveOut() const;
  HWND GetNotifyWindow() const { return notifyWindow_; }
  static void ReportSosError(uint32_t code);

private:
  struct StreamBuffer {
    HGLOBAL memory = nullptr;
    uint8_t *data = nullptr;
    uint32_t count = 0;
    SOSBUFFER record{};
  };

  uint32_t InitSoundDriver(DWORD kind);
  bool InitDriverReleased(); // initialises with the "UseDirectSound" kind, then releases
  bool AcquireDriver();
  void StartSample(VSound *sound, int channel, uint32_t *handleOut);
  void StartWave(VSound *sound, int channel, uint32_t *handleOut);
  void CloseWaveDevice();
  bool SetUpStream();
  void FreeStreamBuffers();
  uint32_t BytesLeft() const;

  WAVEHDR waveHeader_{};
  uint8_t *waveData_ = nullptr;
  HWAVEOUT waveOut_ = nullptr;
  bool headerPrepared_ = false;
  bool active_ = true;
  HSOS driver_ = 0;
  bool driverAcquired_ = false;
  uint32_t lastStopTick_ = 0;
  Song *song_ = nullptr;
  uint32_t songPosition_ = 0;
  double songRate_ = 1.0;
  bool driverInitialised_ = false;
  bool detectionDone_ = false;
  bool libraryLoaded_ = false;
  DWORD requiredCapabilities_ = 0x2A;
  HWND notifyWindow_ = nullptr;
  HSOSSTREAM stream_ = 0;
  SOSSTREAMDESC streamDesc_{};
  StreamBuffer buffers_[kStreamBuffers];
};

// The use-wave-output switch and the library's last result code, program-wide.
extern bool gUseWaveOut;
extern uint32_t gLastSosResult;
