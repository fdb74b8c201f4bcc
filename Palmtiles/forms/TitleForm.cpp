/*
 * Paints the title picture when the form opens or needs an update, and gives way to the board form
 * on a pen tap or a menu command; kinds outside the switch return false.
 */
#include "Palmtiles/display/PictureSprite.h"
#include "Palmtiles/display/TilesPictures.h"
#include "Palmtiles/forms/TilesProgram.h"
#include "handheld/kit/kit_forms.h"

namespace tiles {
bool TitleForm::HandleEvent(kit::KitEvent *event) {
  switch (event->kind) {
  case kit::EVENT_PEN_DOWN:
    SwitchToForm(Program().boardForm);
    return true;
  case kit::EVENT_MENU: // the title gives way to the board, which then carries the command out
    SwitchToForm(Program().boardForm);
    kit::ForwardEventAsMessage(event);
    return true;
  case kit::EVENT_FORM_OPEN:
  case kit::EVENT_FORM_UPDATE: {
    // The draw window is shared, so the previous one is put back after painting.
    kit::KitWindow *previous = kit::SetDrawWindow(kit::GetDisplayWindow());
    LoadDibResource(kTitlePicture, 0, 0);
    kit::SetDrawWindow(previous);
    return true;
  }
  case kit::EVENT_FORM_CLOSE:
    return true;
  default:
    return false;
  }
}
} // namespace tiles
