#include "PictureSprite.h"
#include "TilesPictures.h"
#include "TilesProgram.h"

namespace tiles {
bool TitleForm::HandleEvent(KitEvent *event) {
  switch (event->kind) {
  case EVENT_PEN_DOWN:
    SwitchToForm(Program().boardForm);
    return true;
  case EVENT_FORM_OPEN:
  case EVENT_FORM_UPDATE: {
    KitWindow *previous = SetDrawWindow(GetDisplayWindow());
    LoadDibResource(kTitlePicture, 0, 0);
    SetDrawWindow(previous);
    return true;
  }
  case EVENT_FORM_CLOSE:
    return true;
  default:
    return false;
  }
}
} // namespace tiles
