#include "vokplane.h"
#include "VWindow.h"
#include "vokshell.h"

vokPlane::vokPlane(int left, int top, int width, int height, vokPlane *parent)
    : left_(left), top_(top), width_(width), height_(height), parent_(parent) {
  if (gShell)
    gShell->AddPlane(this);
}

vokPlane::~vokPlane() {
  if (gShell)
    gShell->RemovePlane(this);
  delete ownWindow_;
}

void vokPlane::Dispose() {
  Hide();
  disposed_ = true;
}

VWindow *vokPlane::GetWindow() const {
  if (ownWindow_)
    return ownWindow_;
  if (parent_)
    return parent_->GetWindow();
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  return main && main != this ? main->GetWindow() : nullptr;
}

void vokPlane::AdoptWindow(VWindow *window) { ownWindow_ = window; }

void vokPlane::InvalidateAll() {
  if (VWindow *window = GetWindow())
    window->AddDirtyRect({left_, top_, left_ + width_, top_ + height_});
}
