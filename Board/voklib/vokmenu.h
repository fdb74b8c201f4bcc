// A modal pop-up plane of menu items laid out in one column between a top and a bottom
// frame edge, filled from the room's item lists and records. Drop lists use the same
// plane in drop-list mode, where a choice goes to the drop-list button.
#pragma once
#include "voklib/vokplane.h"

#include <functional>

class vokMenuButton;
class vokMenuItem;
struct vokMenuItemRecord;

class vokMenu : public vokPlane {
public:
  static constexpr int kTopEdge = 0, kBottomEdge = 1; // the frame edges' view ids
  static constexpr int kAtEnd = -2, kAtTop = -1;      // positions for AddItem

  vokMenu(bool dropList, bool modal, vokPlane *parent);
  ~vokMenu() override;
  void HandleEvent(vokEvent *event) override;
  void Doit() override;

  void Build(int menuId);
  bool AddItem(const vokMenuItemRecord *record, int frameView, int position, bool withSubmenus);
  bool AddItemById(int itemId, int frameView, int position, bool withSubmenus);
  bool AddItems(const vokMenuItemRecord *records, int frameView, int position, bool withSubmenus);
  bool RemoveItem(int itemId, int occurrence);
  // Rooms and shells add and remove items one by one; what they leave may begin or end
  // with a separator or hold two in a row, which a shown menu never does.
  void DropStraySeparators();
  void UpdateItem(int newItemId, int itemId);
  void Layout();
  void Place(int x, int y, int direction);
  void Open();
  void Close();
  void CloseItemSubmenus();
  void KeepParentItemHighlighted();
  int ChooseFrameView();
  int MeasureItemWidth(const char *label, const char *shortcut);
  int MeasureRecordWidth(const char *textKey, signed char shortcut);
  static char *GetShortcutText(signed char character, char *buffer, int size);

  int GetItemCount() const;
  vokMenuItem *GetItemAt(int index) const;
  vokMenuItem *GetItem(int itemId) const;
  int GetWidth() const;
  int GetHeight() const;

  int GetMenuId() const { return menuId_; }
  bool IsDropList() const { return dropList_ != 0; }
  bool IsModalMenu() const { return IsModal(); }
  // A parent that would lead back to this menu is refused (false): such tables would
  // loop without end.
  bool SetParentMenu(vokMenu *parent);
  vokMenu *GetParentMenu() const { return parentMenu_; }
  bool HasAncestor(const vokMenu *menu) const; // itself or a parent, grandparent...
  void SetDropListButton(vokMenuButton *button) { dropListButton_ = button; }
  vokMenuButton *GetDropListButton() const { return dropListButton_; }
  void SetOpenItemId(int id) { openItemId_ = id; }
  int GetOpenItemId() const { return openItemId_; }

  // A click that may end in the room's code (which can delete menus) waits until the
  // event that caused it has left every menu.
  static void AfterEvent(std::function<void()> action);

private:
  void Stack();
  bool Place(vokMenuItem *item, int position);
  bool EdgeUnder(const vokEvent *event) const;

  int32_t dropList_;
  int32_t openItemId_ = -1;
  vokMenu *parentMenu_ = nullptr;
  vokMenuButton *dropListButton_ = nullptr;
  int32_t menuId_ = -1;
  int32_t itemIds_[100];
  bool closing_ = false;
};
