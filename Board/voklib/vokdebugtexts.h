// The room's debug texts: the frame rate ("ShowFrameRate"), the build banner
// ("ShowBuildVersion") and the pointer's three positions ("ShowMousePosition"), each on
// the main plane while its switch is on.
#pragma once

class vokText;

extern vokText *gFrameRateText;
extern vokText *gBuildVersionText;
extern vokText *gMousePositionTexts[3]; // screen, client, dialog

// Makes the texts whose switches are on (a room's start) and deletes them (its end).
void CreateDebugTexts();
void DeleteDebugTexts();
// The frame statistics line into the frame-rate text, sized to it.
void ShowFrameStats(const char *line);
// The pointer's screen, game-area and modal-plane positions into the mouse texts.
void ShowMousePositions();
// "label\nBuilt: mm/dd/yy hh:mm:ss" from the compiler's date ("Mmm dd yyyy") and time.
void FormatBuildBanner(char *buffer, int size, const char *label, const char *compilerDate,
                       const char *compilerTime);
