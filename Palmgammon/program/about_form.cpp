/*
 * Paints the splash picture and answers the events of its screen. Opening sets the menu bar and
 * draws, an update draws again, and a pen-down puts the game's menu bar in place and opens the
 * game form. The title lines are missing until the first close event has been seen, so the same
 * form serves as plain splash and later as About screen. Loading is left to AppForm, which sets
 * the form_ used here.
 */
#include "Palmgammon/program/about_form.h"

#include "handheld/kit/draw_engine.h"
#include "handheld/kit/kit_system.h"
#include "Palmgammon/program/palmgammon_program.h"

namespace gammon {
namespace {

constexpr uint16_t kSplashBitmap = 1000;
constexpr uint16_t kAboutMenuBar = 104;
constexpr uint32_t kPenDownOther = 4; // no sender on this handheld; taken as a pen-down
constexpr uint8_t kShadowedWhite = 2;

struct TitleLine {
  const char *text;
  int16_t x, y;
};
const TitleLine kTitleLines[] = {
    {"Palmgammon Backgammon", 30, 228},
    {"A Lundar game for handhelds", 12, 240},
    {"Version 1.0", 90, 252},
};

} // namespace

void AboutForm::Draw() {
  // Drawing goes to the display window, and the earlier draw window is put back at the end so that
  // other drawing is not redirected.
  kit::KitWindow *previous = kit::SetDrawWindow(kit::GetDisplayWindow());
  kit::DrawBitmapResource(kSplashBitmap, 0, 0, false);
  if (closedBefore_)
    for (const TitleLine &line : kTitleLines)
      kit::DrawTextImage(kit::WideText(line.text).c_str(), line.x, line.y, kShadowedWhite, 0);
  kit::SetDrawWindow(previous);
}

bool AboutForm::HandleEvent(kit::KitEvent *event) {
  switch (event->kind) {
  case kit::EVENT_PEN_DOWN:
  case kPenDownOther:
    kit::SetMenuBar(form_, kGameMenuBar);
    Program().gameForm.Open();
    return true;
  case kit::EVENT_FORM_OPEN:
    kit::SetMenuBar(form_, kAboutMenuBar);
    Draw();
    return true;
  case kit::EVENT_FORM_UPDATE:
    Draw();
    return true;
  case kit::EVENT_FORM_CLOSE:
    closedBefore_ = true;
    return true;
  default:
    return AppForm::HandleEvent(event);
  }
}

} // namespace gammon
