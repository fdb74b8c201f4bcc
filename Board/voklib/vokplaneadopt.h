// Shared by the files that make the plane's typed controls.
#pragma once
#include "voklib/vokplane.h"

#include <type_traits>

// A given control or a new one, on the end of the plane's list of its kind and on the
// plane, before it is initialised so that its attach joins this plane's cast.
template <class Control> Control *Adopt(Control *control, vokControlKind kind, vokPlane *plane) {
  if constexpr (std::is_default_constructible_v<Control>)
    if (!control)
      control = new Control;
  plane->GetControls(kind).AddToEnd(control);
  control->SetPlane(plane);
  return control;
}
