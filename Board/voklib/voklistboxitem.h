// One entry of a list box: its text (an owned copy), the id of the list box it was added
// to (-1 before) and whether it is the selected one. Dialogs derive entries that carry more.
#pragma once
#include "voklib/vokobject.h"
#include <cstdint>

class vokListBoxItem : public vokObject {
public:
  vokListBoxItem() = default;
  ~vokListBoxItem() override;
  vokListBoxItem(const vokListBoxItem &) = delete;
  vokListBoxItem &operator=(const vokListBoxItem &) = delete;

  virtual void SetText(const char *text); // null leaves the item without text
  virtual void SetSelected(bool selected) { selected_ = selected; }

  const char *GetText() const { return text_ ? text_ : ""; }
  bool IsSelected() const { return selected_; }
  int GetListId() const { return listId_; }
  void SetListId(int id) { listId_ = id; }

private:
  char *text_ = nullptr;
  int32_t listId_ = -1;
  bool selected_ = false;
};
