#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/Window.h"

namespace ZANAPI {
void InputEvent::Deliver() {
  if (Window *window = GetWindow())
    window->HandleInputEvent(*this);
}

void MouseEvent::Deliver() {
  if (Window *window = GetWindow())
    window->HandleMouseEvent(*this);
}

void KeyEvent::Deliver() {
  if (Window *window = GetWindow())
    window->HandleKeyEvent(*this);
}

ComponentEvent::ComponentEvent(Component *source, int32_t kind) : WindowEventBase(Other), source_(source), kind_(kind), target_(source) {}
ComponentEvent::~ComponentEvent() = default;

void ComponentEvent::Deliver() {
  if (target_)
    target_->DeliverEvent(this);
}
} // namespace ZANAPI
