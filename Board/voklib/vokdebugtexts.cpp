/*
 * Puts up to five diagnostic texts on the main plane and refills them on demand. CreateDebugTexts
 * clears any earlier set, then makes the texts whose switches are on; DeleteDebugTexts frees them
 * and nulls the global pointers. Those pointers are the shared state: ShowFrameStats and
 * ShowMousePositions return at once while theirs are null. The build banner is written once at
 * creation, while the other texts start empty.
 */
#include "voklib/vokdebugtexts.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"

#include <cstdio>
#include <cstring>

vokText *gFrameRateText = nullptr;
vokText *gBuildVersionText = nullptr;
vokText *gMousePositionTexts[3] = {};

namespace {
const char kBuildLabel[] = "Game disc";
const int kDebugPriority = 9999;
const int kStatsFont = 4, kBannerFont = 27;
const uint8_t kGrey = 192;

vokText *NewDebugText(vokPlane *main, const char *text, int font, int width, int height, int x, int y,
                      uint32_t alignment) {
  auto *t = new vokText;
  t->SetPlane(main);
  t->Init(text, font, width, height, x, y, kDebugPriority, alignment, -1);
  t->SetBackgroundColor(kGrey, kGrey, kGrey);
  // A feature starts out hidden, so without this call the text would stay undrawn.
  t->Show();
  return t;
}

// The format must take exactly two ints. Output beyond 47 characters is cut.
void SetText(vokText *text, const char *format, int x, int y) {
  char line[48];
  std::snprintf(line, sizeof line, format, x, y);
  text->SetText(line);
}
} // namespace

// A label "Game" with "Feb  3 2025" and "10:20:30" gives "Game", a line break, then "Built:
// 02/03/25 10:20:30". A month name that matches no entry leaves month at 0 and prints as 00. A
// result too long for size is cut but still terminated.
void FormatBuildBanner(char *buffer, int size, const char *label, const char *compilerDate,
                       const char *compilerTime) {
  static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
  int month = 0;
  for (int m = 0; m < 12; ++m)
    if (std::strncmp(compilerDate, kMonths + 3 * m, 3) == 0)
      month = m + 1;
  unsigned day = 0, year = 0;
  // %u skips leading blanks, so a day padded with a space reads the same as one with two digits.
  std::sscanf(compilerDate + 3, "%u %u", &day, &year);
  char date[32];
  std::snprintf(date, sizeof date, "%02u/%02u/%02u", static_cast<unsigned>(month), day % 100, year % 100);
  std::snprintf(buffer, static_cast<size_t>(size), "%s\nBuilt: %s %s", label, date, compilerTime);
}

void CreateDebugTexts() {
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  if (!main)
    return;
  // A second call without a delete in between would otherwise lose the pointers to the first set.
  DeleteDebugTexts();
  const int width = main->GetWidth(), height = main->GetHeight();
  if (gFramework.showFrameRate)
    gFrameRateText = NewDebugText(main, "", kStatsFont, 100, 15, 0, 0, kAlignCenter | kAlignMiddle);
  if (gFramework.showBuildVersion) {
    char banner[96];
    FormatBuildBanner(banner, sizeof banner, kBuildLabel, __DATE__, __TIME__);
    gBuildVersionText = NewDebugText(main, banner, kBannerFont, width, height, 0, 0, kAlignCenter | kAlignMiddle);
    // The text starts as large as the plane so it can be measured, then shrinks and moves to the
    // right edge: on a plane 800 wide, a banner measuring 192 becomes 200 wide and stands at x
    // 600.
    const int bannerWidth = gBuildVersionText->GetUnwrappedWidth() + 8;
    gBuildVersionText->SetWidth(bannerWidth);
    gBuildVersionText->SetHeight(gBuildVersionText->GetUnwrappedHeight());
    gBuildVersionText->SetPosition(width - bannerWidth, 0);
  }
  // One line each: a position too wide for its box is cut at the box, not wrapped out of it.
  if (gFramework.showMousePosition)
    for (int i = 0; i < 3; ++i) {
      // Three boxes of 90 fill the last 270 of the bottom line: on a plane 800 wide they start at
      // 530, 620 and 710.
      gMousePositionTexts[i] =
          NewDebugText(main, "", kStatsFont, 90, 15, width - 270 + 90 * i, height - 15, kAlignLeft | kAlignMiddle);
      gMousePositionTexts[i]->SetSingleLine(true);
    }
}

void DeleteDebugTexts() {
  for (vokText **text : {&gFrameRateText, &gBuildVersionText, &gMousePositionTexts[0], &gMousePositionTexts[1],
                         &gMousePositionTexts[2]}) {
    // Deleting null does nothing, so texts whose switch was off need no test.
    delete *text;
    *text = nullptr;
  }
}

void ShowFrameStats(const char *line) {
  if (!gFrameRateText)
    return;
  gFrameRateText->SetText(line);
  // Measured after the new string is in, since the width follows the string.
  gFrameRateText->SetWidth(gFrameRateText->GetUnwrappedWidth() + 8);
  gFrameRateText->SetHeight(gFrameRateText->GetLineHeight() + 2);
}

void ShowMousePositions() {
  if (!gMousePositionTexts[0] || !gMousePositionTexts[1] || !gMousePositionTexts[2])
    return;
  const POINT screen = GetScreenCursorPos();
  POINT client = screen;
  ScreenToClientPoint(&client);
  if (const VWindow *window = gApplication ? gApplication->GetWindow() : nullptr) {
    client.x -= window->GetGameRect().left;
    client.y -= window->GetGameRect().top;
  }
  // Starts from the game-area position, so the offset above must come first. A client x of 300
  // over a modal plane at left 80 gives 220; with no modal plane both positions are equal.
  POINT dialog = client;
  if (const vokPlane *modal = gShell ? gShell->GetModalPlane() : nullptr) {
    dialog.x -= modal->GetLeft();
    dialog.y -= modal->GetTop();
  }
  SetText(gMousePositionTexts[0], " Screen: %i,%i", screen.x, screen.y);
  SetText(gMousePositionTexts[1], " Client: %i,%i", client.x, client.y);
  SetText(gMousePositionTexts[2], " Dialog: %i,%i", dialog.x, dialog.y);
}
