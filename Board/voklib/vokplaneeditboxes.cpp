// The plane's edit boxes and spin boxes, made, found and removed by id.
#include "voklib/vokeditbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokplaneadopt.h"
#include "voklib/vokspinbox.h"

// Puts the box on the plane before Init, then shows it once it is set up. A null box makes a new
// one, and the result is the control now on the list.
vokEditBox *vokPlane::AddEditBox(vokEditBox *box, int id, int view, int x, int y, const char *string, int font,
                                 int width, int height, int dx, int dy, int priority, int maxLength,
                                 uint32_t alignment) {
  box = Adopt(box, kControlEditBoxes, this);
  // Init takes the font before the string, the reverse of this method's own order, and the
  // alignment and id at the end.
  box->Init(view, x, y, font, string, width, height, dx, dy, priority, alignment, id);
  // The limit is not part of Init, which has already received the starting string by now.
  box->SetMaxLength(maxLength);
  box->Show();
  return box;
}

vokSpinBox *vokPlane::AddSpinBox(vokSpinBox *box, int id, int backgroundView, int x, int y, int priority,
                                 int decrementView, int decrementX, int decrementY, int incrementView, int incrementX,
                                 int incrementY, const char *text, int font, int disabledFont, int textWidth,
                                 int textHeight, int textX, int textY, int lowerBound, int upperBound, int step,
                                 uint32_t alignment) {
  box = Adopt(box, kControlSpinBoxes, this);
  box->Init(backgroundView, x, y, priority, decrementView, decrementX, decrementY, incrementView, incrementX,
            incrementY, text, font, disabledFont, textWidth, textHeight, textX, textY, lowerBound, upperBound, step,
            alignment, id);
  box->Show();
  return box;
}

vokEditBox *vokPlane::GetEditBox(int id) const {
  return dynamic_cast<vokEditBox *>(FindById(id, kControlEditBoxes));
}
vokSpinBox *vokPlane::GetSpinBox(int id) const {
  return dynamic_cast<vokSpinBox *>(FindById(id, kControlSpinBoxes));
}

// Callers must test the result before using it as a string, since an unknown id gives null and not
// an empty text.
const char *vokPlane::GetEditBoxText(int id) const {
  vokEditBox *box = GetEditBox(id);
  return box ? box->GetText() : nullptr;
}

// An unknown id is silently ignored.
void vokPlane::SetEditBoxText(int id, const char *string) {
  if (vokEditBox *box = GetEditBox(id))
    box->SetText(string);
}

void vokPlane::RemoveEditBox(vokEditBox *box, int id) { RemoveControl(box, id, kControlEditBoxes); }
// Matches by object or by id as RemoveControl does, among spin boxes only.
void vokPlane::RemoveSpinBox(vokSpinBox *box, int id) { RemoveControl(box, id, kControlSpinBoxes); }
