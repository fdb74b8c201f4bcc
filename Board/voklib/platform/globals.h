// The framework's process-wide state. InitFrameworkGlobals sets every value, so nothing
// depends on static initial values.
#pragma once
#include "win32/types.h"
#include <cstdint>

struct FrameworkGlobals {
  HINSTANCE instance = nullptr;
  char programFolder[MAX_PATH] = {}; // with trailing backslash
  char programPath[MAX_PATH] = {};
  char helpFilePath[MAX_PATH] = {};
  char settingsFileName[MAX_PATH] = {}; // the shell's, e.g. "Board.ini"
  uint8_t waveSampleBits = 0;           // 16, 8 or 0
  uint8_t screenBitsPerPixel = 0;
  bool lowMemory = false;
  char dataDiscDrive = 0; // 0: none
  bool fullCopy = false;  // all data beside the program
  bool sampleEdition = false; // the sampler: reduced presentation, one person only
  int32_t platformCode = 2;

  bool showMemoryStats = false, runFullSpeed = false, showFrameRate = false, showBuildVersion = false,
       fullScreenRedraw = false, showMousePosition = false, logSoundNumbers = false;
  bool lookInPrfsOnly = false, listResources = false, showDirtyRects = false, showColoredAlpha = false;
  bool listPrfsFound = true;
  bool quietMissingResources = false; // set while probing for resources that may well be absent
  bool fullScreen = true;
  // A new picture of the main plane sizes the window to it; a made or resized main window
  // is shown only while the second switch is on.
  bool sizeWindowToPicture = false, showWindowOnCreate = true;
  // A screen not taller than the game area opens the window full screen, not as a pop-up
  // without caption (the launcher).
  bool fullScreenOnLowScreen = false;
  // Whose font table texts use: the board games' (with outline font 80), the sampler's
  // (no outline font) or the launcher's (outline fonts 80 to 86).
  enum FontTable : uint8_t { kProgramFonts, kSamplerFonts, kLauncherFonts };
  FontTable fontTable = kProgramFonts;
};

extern FrameworkGlobals gFramework;
// Pixels drawn by sprites since the frame statistics last reset it.
extern uint32_t PixelsDrawn;

void InitFrameworkGlobals();
