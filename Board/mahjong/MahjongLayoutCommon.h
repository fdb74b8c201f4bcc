// The layout side shared by the classic game and the layout maker: the layout chooser it
// opens, and the store's and rules' operations on the family's one classic state.
#pragma once
#include "voklib/vokobject.h"

class LoadLayoutDialog;

class MahjongLayoutCommon : public vokObject {
public:
  ~MahjongLayoutCommon() override;
  void ShowLoadLayoutDialog(); // does nothing while one exists
  LoadLayoutDialog *GetLoadDialog() const { return loadDialog_; }
  void DisposeLoadDialogIfHidden();

protected:
  LoadLayoutDialog *loadDialog_ = nullptr;
};
