// The plane's scroll boxes and list boxes, made, found and removed by id.
#include "voklib/voklistbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokplaneadopt.h"
#include "voklib/vokscrollbox.h"

// The box goes on the scroll box list and gets its plane before Init, and is shown last. There is
// no removal method of its own for this kind; RemoveControl with kControlScrollBoxes does it.
vokScrollBox *vokPlane::AddScrollBox(vokScrollBox *box, int id, int backgroundView, int x, int y, int priority,
                                     int orientation, int forwardView, int forwardX, int forwardY, int backView,
                                     int backX, int backY, int thumbView, int thumbCrossOffset,
                                     int travelStartOffset, int travelEndOffset, int trackX, int trackY,
                                     int trackWidth, int trackHeight) {
  box = Adopt(box, kControlScrollBoxes, this);
  box->Init(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX, backY,
            thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset, trackX, trackY, trackWidth,
            trackHeight, id);
  box->Show();
  return box;
}

// The arguments up to trackHeight are those of AddScrollBox in the same order; row geometry,
// fonts, selection colour and marker follow. A change to that shared part has to be made in both
// methods.
vokListBox *vokPlane::AddListBox(vokListBox *list, int id, int backgroundView, int x, int y, int priority,
                                 int orientation, int forwardView, int forwardX, int forwardY, int backView,
                                 int backX, int backY, int thumbView, int thumbCrossOffset, int travelStartOffset,
                                 int travelEndOffset, int trackX, int trackY, int trackWidth, int trackHeight,
                                 int rowX, int rowY, int rowWidth, int rowHeight, int visibleRows, int normalFont,
                                 int selectedFont, int disabledFont, uint8_t selectedRed, uint8_t selectedGreen,
                                 uint8_t selectedBlue, int markerView) {
  list = Adopt(list, kControlListBoxes, this);
  // The id moves from second place to the very end, after markerView.
  list->Init(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX, backY,
             thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset, trackX, trackY, trackWidth,
             trackHeight, rowX, rowY, rowWidth, rowHeight, visibleRows, normalFont, selectedFont, disabledFont,
             selectedRed, selectedGreen, selectedBlue, markerView, id);
  list->Show();
  return list;
}

// List boxes are kept under their own kind, so the id of one added through AddListBox is not found
// here.
vokScrollBox *vokPlane::GetScrollBox(int id) const {
  return dynamic_cast<vokScrollBox *>(FindById(id, kControlScrollBoxes));
}
vokListBox *vokPlane::GetListBox(int id) const { return dynamic_cast<vokListBox *>(FindById(id, kControlListBoxes)); }
// Hides and deletes the list box as well as taking it off the list, so the caller must not use the
// pointer again.
void vokPlane::RemoveListBox(vokListBox *list, int id) { RemoveControl(list, id, kControlListBoxes); }
