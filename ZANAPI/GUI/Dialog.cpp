/*
 * Ends a modal dialog with a result and lets the user drag it by a handle child. The press, key
 * and close handlers call Container first, so the dialog acts after its children. Escape, a close
 * request and an ending button all meet in EndWith, which does nothing without a window. A drag
 * begins in MouseDown, is carried on by MouseDrag and stops on left release, pointer exit or a
 * size change.
 */
#include "ZANAPI/GUI/Dialog.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/WindowManager.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const int kEscape = 27;
}

Dialog::Dialog() {
  SetFlag(TabStop | HasFocus | SeeThrough, true);
  SetTabCycles(true);
}

Dialog::~Dialog() { defaultButton_ = nullptr; }

// Null leaves the dialog without a default button. The old one loses its look first, so setting
// the same button again still ends with the look on.
void Dialog::SetDefaultButton(Button *button) {
  if (defaultButton_) {
    defaultButton_->SetButtonFlag(Button::DefaultLook, false);
    defaultButton_->Invalidate();
  }
  defaultButton_ = button;
  if (button) {
    button->SetButtonFlag(Button::DefaultLook, true);
    button->Invalidate();
  }
}

void Dialog::SetCancelResult(int32_t result) {
  // A separate flag, so any number, -1 included, can be the result.
  hasCancelResult = 1;
  cancelResult = result;
}

void Dialog::SizeChanged() {
  dragging = 0;
  Container::SizeChanged();
}

void Dialog::MouseExit() {
  Container::MouseExit();
  dragging = 0;
}

void Dialog::MouseDown(int x, int y, int button) {
  Container::MouseDown(x, y, button);
  if (button != LeftButton)
    return;
  RequestFocus();
  Container *parent = GetParent();
  if (raiseOnClick && parent && parent->GetChildren().back().Get() != this)
    parent->BringChildToFront(this);
  Component *handle = GetMouseChild();
  if (handle && handle->HasFlag(DragsWindow)) {
    dragging = 1;
    // Kept in the dialog's own coordinates, for MouseDrag to hold this point under the pointer.
    pressX = x, pressY = y;
  }
}

void Dialog::MouseUp(int x, int y, int button) {
  Container::MouseUp(x, y, button);
  if (button == LeftButton)
    dragging = 0;
}

void Dialog::MouseDrag(int x, int y) {
  if (!dragging) {
    Container::MouseDrag(x, y);
    return;
  }
  // At x 100, pressed at 10 and now at 15, the dialog moves to 105.
  int newX = GetX() - pressX + x, newY = GetY() - pressY + y;
  if (keepInsideRoot)
    if (RootContainer *root = GetRootContainer()) {
      // The lower limit is applied last, so a dialog wider than the root sits at 0 and not at a
      // negative position.
      newX = std::max(std::min(newX, root->GetWidth() - GetWidth()), 0);
      newY = std::max(std::min(newY, root->GetHeight() - GetHeight()), 0);
    }
  if (newX == GetX() && newY == GetY())
    return;
  Container *parent = GetParent();
  if (parent) {
    parent->ChildInvalidated(this);
    // Must come before SetPos, while GetBounds still gives the area being left; the second call
    // covers the new one.
    parent->InvalidateRect(GetBounds());
  }
  SetPos(newX, newY, true);
  if (parent)
    parent->InvalidateRect(GetBounds());
  Invalidate();
}

void Dialog::EndWith(int result) {
  if (Window *window = GetWindow())
    window->EndModal(result, this);
}

bool Dialog::KeyDown(int key) {
  if (Container::KeyDown(key))
    return true;
  if (key == kEscape && hasCancelResult) {
    EndWith(cancelResult);
    return true;
  }
  return false;
}

bool Dialog::QueryClose() {
  if (!Container::QueryClose())
    return false;
  WindowManager *manager = WindowManager::Get();
  if (!manager || manager->GetModalComponent() != this)
    return true;
  // Without a cancel result a modal dialog refuses the close request.
  if (!hasCancelResult)
    return false;
  EndWith(cancelResult);
  return true;
}

// A disabled or missing default button lets the event go on to Component, as does a button without
// EndsDialog.
void Dialog::HandleComponentEvent(ComponentEvent *event) {
  if (event->GetKind() == ComponentEvent::InputConfirmed) {
    if (defaultButton_ && defaultButton_->IsEnabled()) {
      defaultButton_->Activate();
      return;
    }
  } else if (event->GetKind() == ComponentEvent::ButtonActivated) {
    auto *button = dynamic_cast<Button *>(event->GetSource());
    if (button && button->HasButtonFlag(Button::EndsDialog)) {
      EndWith(button->GetId());
      return;
    }
  }
  Component::HandleComponentEvent(event);
}
} // namespace ZANAPI
