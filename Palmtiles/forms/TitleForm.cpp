#include "Palmtiles/display/PictureSprite.h"
#include "Palmtiles/display/TilesPictures.h"
#include "Palmtiles/forms/TilesProgram.h"

namespace tiles {
bool TitleForm::HandleEvent(kit::KitEvent *event) {
  switch (event->kind) {
  case kit::EVENT_PEN_DOWN:
    SwitchToForm(Program().boardForm);
    return true;
  case kit::EVENT_FORM_OPEN:
  case kit::EVENT_FORM_UPDATE: {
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
