/*
 * Keeps an entry's text as an owned heap copy.
 */
#include "voklib/voklistboxitem.h"

#include <cstring>

vokListBoxItem::~vokListBoxItem() { delete[] text_; }

void vokListBoxItem::SetText(const char *text) {
  // An item's own text passed back stops here, before the delete.
  if (text_ && text && std::strcmp(text_, text) == 0)
    return;
  delete[] text_;
  text_ = nullptr;
  if (!text)
    return;
  const size_t length = std::strlen(text);
  text_ = new char[length + 1];
  std::memcpy(text_, text, length + 1);
}
