// The layout chooser: the valid layouts in a list (provided ones first), a small preview of
// the selected one, a help box, and Delete for the player's own layouts.
#pragma once
#include "mahjong/rules/MJMahjongState.h"
#include "shell/HelpGroupBox.h"
#include "voklib/vokdialogbox.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxitem.h"

class MahjongLayoutCommon;
class MahjongTileDisplay;

class LoadLayoutTextItem : public vokListBoxItem {
public:
  explicit LoadLayoutTextItem(int font) : font_(static_cast<int16_t>(font)) {}
  int GetFont() const { return font_; }
  bool IsUser() const { return font_ == 31; }

private:
  int16_t font_;
};

class LoadLayoutListBox : public vokListBox {
public:
  void SetSelection(int index, bool scrollIntoView) override;
  void UpdateRow(int itemIndex, int rowIndex) override;
};

class LoadLayoutHelpGroupBox : public HelpGroupBox {
public:
  void HandleEvent(vokEvent *event) override;
};

class LoadLayoutDialog : public vokDialogBox {
public:
  explicit LoadLayoutDialog(MahjongLayoutCommon *owner);
  ~LoadLayoutDialog() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;

  void ListLayouts();
  void ShowList();
  void Preview(int index); // the list's selection changed to this item
  bool SelectByName(const char *name);
  const char *GetSelectedName() const;
  LoadLayoutListBox *GetList() const { return list_; }
  const char *GetCaption() const;

  enum { kOk = 1, kCancel = 2, kDelete = 4 };

private:
  void UpdateButtons();
  bool InMaker() const;

  MahjongLayoutCommon *owner_;
  LoadLayoutListBox *list_ = nullptr;
  MahjongTileDisplay *preview_[MAHJONG_MAXTILES] = {};
  LoadLayoutHelpGroupBox *help_ = nullptr;
  MJMahjongState::Tiles saved_{};
  vokText *caption_ = nullptr;
};
