// One entry of a menu: a button on the menu's plane with an optional check mark, submenu
// arrow and shortcut text; id -2 is a separator.
#pragma once
#include "voklib/vokrolloverbutton.h"

class vokMenu;
class vokText;
class vokView;

class vokMenuItem : public vokRolloverButton {
public:
  static constexpr int kSeparator = -2;
  vokMenuItem(int itemId, vokMenu *menu);
  ~vokMenuItem() override;

  void OnMouseMove(vokEvent *event) override;
  void Hide() override;
  void Show() override;
  void DoClick() override;
  void Enable() override;
  void Disable() override;
  void UpdateCels() override;

  void Check();
  void Uncheck();
  void ToggleCheck() { IsChecked() ? Uncheck() : Check(); }
  bool IsChecked() const { return checkMark_ != nullptr; }
  void SetShortcutText(const char *text);
  void OpenSubmenu();
  void CloseSubmenu();
  void PlaceDecorations(); // check mark, arrow and shortcut text where the item stands
  bool IsPointerOutsideMenu(const vokEvent *event) const; // event in the menu's coordinates

  bool IsSeparator() const { return itemId_ == kSeparator; }
  int GetItemId() const { return itemId_; }
  void SetItemId(int id);
  int GetSubmenuId() const { return submenuId_; }
  void SetSubmenuId(int id) { submenuId_ = id; }
  void SetArrow(vokView *arrow); // takes it; replaces and deletes the old one
  vokView *GetArrow() const { return arrow_; }
  vokView *GetCheckMark() const { return checkMark_; }
  vokText *GetShortcutText() const { return shortcut_; }
  vokMenu *GetMenu() const { return menu_; }

private:
  void SetDecorationCels(int cel);
  void FollowLabelFont();
  void PlaceShortcut();

  int32_t itemId_;
  int32_t submenuId_ = -1;
  vokMenu *menu_;
  vokView *arrow_ = nullptr;
  vokView *checkMark_ = nullptr;
  vokText *shortcut_ = nullptr;
};
