// A view (or actor) the room made itself: hidden, deleted and its pointer cleared.
#pragma once

template <class View> void DeleteView(View *&view) {
  if (view)
    view->Hide();
  delete view;
  view = nullptr;
}
