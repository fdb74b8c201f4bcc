/*
 * Carries out what the tile rules ask for, using the program's view, sounds and dialogs. Tiles,
 * highlights and buttons are passed to the view and reach the screen through a display frame. The
 * layout list and the statistics text are written straight on the display window instead, so the
 * buffer does not hold them and a later frame can cover them. Such direct drawing puts the
 * previous draw window back when it ends.
 */
#include "Palmtiles/forms/ProgramHost.h"

#include "Palmtiles/rules/BuiltInLayouts.h"
#include "Palmtiles/dialogs/TilesDialogs.h"
#include "Palmtiles/display/TilesEngine.h"
#include "Palmtiles/display/TilesPictures.h"
#include "Palmtiles/forms/TilesProgram.h"
#include "handheld/kit/kit_prefs.h"
#include "handheld/kit/kit_resources.h"
#include "win32/time.h"
#include "wince/window.h"

namespace tiles {
namespace {
constexpr uint16_t kBackgroundPicture = 2990;
constexpr uint16_t kNewGameAlert = 1060;
constexpr int16_t kSelectionDepth = 32000;
constexpr int kListTop = 16, kListRow = 16, kListLeftX = 7, kListRightX = 120, kListRows = 15;
constexpr DWORD kChosenLayoutPause = 500;
constexpr uint8_t kStatisticsStyle = 1;
// The statistics box (picture 2980 at x 30, 158 wide) has its inner border 3 pixels from
// its right edge; font 0's own width is 90, tenths of a point.
constexpr int kStatisticsTextRight = 30 + 158 - 3;
constexpr int32_t kNaturalWidth = 90, kNarrowestWidth = 40;

void DrawTextAt(const std::string &text, int x, int y, uint8_t style) {
  auto wide = compat::WideOf(text.c_str());
  kit::DrawTextImage(wide.c_str(), int16_t(x), int16_t(y), style, 0);
}

// A line too long for its box (large counts, "(100%)") is drawn narrower until it ends
// before `right`: first at the width that its share of the room gives, then a step
// narrower at a time; a line that fits keeps the font's own width.
void DrawWithin(const TextLine &line, int right) {
  // For a line at x 105 the room is 185 - 105 = 80. If its natural width is 100, the first width
  // tried is 90 * 80 / 100 = 72, then 71, 70 and so on until the measured text is under 80; 41 is
  // the narrowest tried. The test for a natural width above 0 keeps an empty line from dividing by
  // zero.
  auto wide = compat::WideOf(line.text.c_str());
  const int room = right - line.x, natural = kit::GetCharsWidth(wide.c_str(), 0);
  if (natural >= room && natural > 0)
    for (int32_t width = kNaturalWidth * room / natural; width > kNarrowestWidth; --width) {
      kit::SetNarrowText(width);
      if (kit::GetCharsWidth(wide.c_str(), 0) < room)
        break;
    }
  DrawTextAt(line.text, line.x, line.y, kStatisticsStyle);
  // The narrow width is a kit-wide setting, so it is reset to keep later text at the font's own
  // width.
  kit::SetNarrowText(0);
}

void DrawOnDisplay(uint16_t picture) {
  kit::KitWindow *previous = kit::SetDrawWindow(kit::GetDisplayWindow());
  LoadDibResource(picture, 0, 0);
  kit::SetDrawWindow(previous);
}

// Even indexes go in the left column and odd ones in the right, two to a row: index 5 is in row 2,
// at x 120 and y 16 * 3 = 48.
void DrawLayoutName(int index, uint8_t style) {
  kit::KitWindow *previous = kit::SetDrawWindow(kit::GetDisplayWindow());
  int row = index / 2;
  DrawTextAt(BuiltInLayout(index).name, index % 2 ? kListRightX : kListLeftX, kListTop * (row + 1), style);
  kit::SetDrawWindow(previous);
}

// The two styles swap between list and choice: with tile set 1 the list uses 3 and the chosen name
// 2, otherwise the list uses 2 and the chosen name 3.
uint8_t ListStyle(const TilesRecord &r) { return r.tileSet == 1 ? 3 : 2; }
uint8_t ChosenStyle(const TilesRecord &r) { return r.tileSet == 1 ? 2 : 3; }
} // namespace

bool ProgramHost::ReadPreferences(std::span<uint8_t, kTilesRecordBytes> record) {
  return kit::LoadCheckedPreferences(kTilesCreator, kTilesRecordVersion, record,
                                     [](std::span<const uint8_t>) { return true; }); // the game checks every field
}

void ProgramHost::WritePreferences(std::span<const uint8_t, kTilesRecordBytes> record) {
  kit::SetAppPreferences(kTilesCreator, 0, kTilesRecordVersion, record.data(), uint16_t(record.size()), true);
}

bool ProgramHost::SoundsOn() const { return program_.sounds.on; }
void ProgramHost::SetSoundsOn(bool on) { program_.sounds.on = on; }
void ProgramHost::PlaySound(int id) { program_.sounds.Play(id); }

void ProgramHost::ShowHighlight(int n, int slot) { program_.view.ShowHighlight(n, slot, kSelectionDepth); }
void ProgramHost::HideHighlight(int n) { program_.view.HideHighlight(n); }
void ProgramHost::SetHighlightShown(int n, bool shown) { program_.view.SetHighlightShown(n, shown); }
void ProgramHost::ShowBigBox(int n, int face) { program_.view.ShowBigBox(n, face); }
void ProgramHost::HideTile(int slot) { program_.view.HideTile(slot); }
void ProgramHost::ShowBoard(const TilesRecord &) { program_.view.Refresh(); }
void ProgramHost::PressButton(TilesButton button) { program_.view.PressButton(button); }
void ProgramHost::ShowTime(const std::string &text) { program_.view.ShowTime(text); }
// Draws at once instead of waiting for the idle step. Each call also animates the sprites, as
// DrawTilesFrame does that after drawing.
void ProgramHost::DrawFrame() { DrawTilesFrame(kit::GetDrawEngine(), true); }

void ProgramHost::ShowLayoutList(const TilesRecord &r) {
  // The background goes first because it would cover the names. With a base of 1000 it is picture
  // 3990.
  DrawOnDisplay(uint16_t(r.tileSetBase + kBackgroundPicture));
  // The 15 rows ask for indexes 0 to 29, so at least 30 built-in layouts must exist.
  for (int k = 0; k < kListRows; ++k) {
    DrawLayoutName(2 * k, ListStyle(r));
    DrawLayoutName(2 * k + 1, ListStyle(r));
  }
}

void ProgramHost::MarkChosenLayout(const TilesRecord &r, int index) {
  // An index outside the layouts marks nothing, but the pause and the clearing of the list still
  // follow.
  if (index >= 0 && index < kLayoutCount)
    DrawLayoutName(index, ChosenStyle(r));
  // The pause lets the marked name be seen; the thread handles no messages meanwhile.
  Sleep(kChosenLayoutPause);
  DrawOnDisplay(uint16_t(r.tileSetBase + kBackgroundPicture));
  kit::GetDrawEngine().fullRedraw = true; // the list covered what the buffer holds
}

void ProgramHost::ShowStatistics(const StatisticsPage &page) {
  program_.view.ShowStatisticsBox();
  kit::SetMenuBar(kit::GetActiveForm(), kDisabledMenuBar);
  // The box must be on the screen before the text is written, since the frame copied from the
  // buffer would otherwise cover the text.
  DrawFrame();
  kit::KitWindow *previous = kit::SetDrawWindow(kit::GetDisplayWindow());
  DrawTextAt(page.title.text, page.title.x, page.title.y, kStatisticsStyle);
  for (const TextLine &line : page.lines)
    DrawWithin(line, kStatisticsTextRight);
  kit::SetDrawWindow(previous);
}

void ProgramHost::HideStatisticsAndAbout() {
  // Both are hidden, so the caller need not know which was open. The screen changes when the
  // caller draws a frame, as HandleMenu does right after this call.
  program_.view.HideStatisticsBox();
  program_.about.Hide();
  kit::SetMenuBar(kit::GetActiveForm(), kMenuBar);
}

bool ProgramHost::CreditsShown() const { return program_.credits.Shown(); }

bool ProgramHost::ConfirmNewGame() { return kit::ShowAlert(kNewGameAlert) == 0; }

int ProgramHost::AskAfterDeadEnd(int found, int total) {
  kit::SetMenuBar(kit::GetActiveForm(), kDisabledMenuBar);
  // While the question is up, BoardForm::Idle sees this flag and neither draws nor ticks, so the
  // game stands still until the answer.
  deadEndShown_ = true;
  // The namespace is needed: without it the name would mean this method, not the dialog function.
  int answer = tiles::AskAfterDeadEnd(unsigned(found), unsigned(total));
  deadEndShown_ = false;
  return answer;
}
} // namespace tiles
