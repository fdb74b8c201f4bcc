// The plane's views and drop lists, made, found and removed by id.
#include "voklib/vokactor.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokplaneadopt.h"
#include "voklib/vokview.h"

vokView *vokPlane::AddView(vokView *view, int id, int number, int x, int y, int priority, int cel, uint8_t alpha,
                           bool pixelHitTest) {
  view = Adopt(view, kControlViews, this);
  // The pointer that Adopt returns replaces the argument, both for the setup below and for the
  // caller. Show comes last, so number, cel and alpha are set before the view appears.
  view->Init(number, x, y, priority, id);
  view->SetCel(cel);
  view->SetAlpha(alpha);
  view->SetPixelHitTest(pixelHitTest);
  view->Show();
  return view;
}

// These three getters search the same list and the cast sorts out the kind: a prop is a view, so
// GetView finds it too. An unknown id, or one of another kind, gives null.
vokView *vokPlane::GetView(int id) const { return dynamic_cast<vokView *>(FindById(id, kControlViews)); }
vokActor *vokPlane::GetActor(int id) const { return dynamic_cast<vokActor *>(FindById(id, kControlViews)); }
vokProp *vokPlane::GetProp(int id) const { return dynamic_cast<vokProp *>(FindById(id, kControlViews)); }
void vokPlane::RemoveView(vokView *view, int id) { RemoveControl(view, id, kControlViews); }

// A new drop list opens downwards.
vokDropListButton *vokPlane::AddDropListButton(vokDropListButton *button, int id, int view, int x, int y,
                                               int priority, int menuId, bool showsSelection, const char *label,
                                               int normalFont, int pressedFont, int disabledFont,
                                               int highlightedFont) {
  // The menu id and the selection flag are used only for a button made here; one passed in keeps
  // what it was built with.
  if (!button)
    button = new vokDropListButton(menuId, 2, showsSelection);
  button = Adopt(button, kControlDropLists, this);
  button->Init(view, x, y, priority, id);
  // A normal font of -1 means no label: the text and the other three fonts are then ignored.
  if (normalFont != -1)
    button->SetLabel(label, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
  button->Show();
  return button;
}

vokDropListButton *vokPlane::GetDropListButton(int id) const {
  return dynamic_cast<vokDropListButton *>(FindById(id, kControlDropLists));
}

void vokPlane::RemoveDropListButton(vokDropListButton *button, int id) {
  RemoveControl(button, id, kControlDropLists);
}
