// The layout maker's steps: entering, loading a layout to change it, the checks before a
// layout is saved, the name dialog and the save into a player's slot.
#pragma once
#include "mahjong/MahjongLayoutCommon.h"

#include <string>

class LayoutNameDialog;

class MJLayoutMakerGame : public MahjongLayoutCommon {
public:
  ~MJLayoutMakerGame() override;

  void Init();
  void DoPhase();
  void LoadForEditing();
  void SaveCommand();
  bool ValidateLayout(); // false with a message when the layout cannot be saved
  void SaveLayout(const char *name, const char *path);
  static std::string FindFreeUserSlot();
  bool OverlapsOtherTile(int x, int y, int z, int tile) const;
  void RemoveAllTiles();

  LayoutNameDialog *GetNameDialog() const { return nameDialog_; }
  void RememberName(const char *name);
  const char *GetRememberedName() const { return remembered_; }

private:
  void DisposeNameDialog();
  void PutNameBack();

  LayoutNameDialog *nameDialog_ = nullptr;
  char remembered_[17] = {};
};
