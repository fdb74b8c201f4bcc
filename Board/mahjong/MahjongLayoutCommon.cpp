/*
 * Creates the layout chooser on demand and owns it until it is deleted, either by
 * DisposeLoadDialogIfHidden once the dialog is no longer shown or by the destructor.
 */
#include "mahjong/MahjongLayoutCommon.h"
#include "mahjong/LoadLayoutDialog.h"

MahjongLayoutCommon::~MahjongLayoutCommon() {
  if (loadDialog_) {
    loadDialog_->Hide();
    delete loadDialog_;
    loadDialog_ = nullptr;
  }
}

void MahjongLayoutCommon::ShowLoadLayoutDialog() {
  if (loadDialog_)
    return;
  loadDialog_ = new LoadLayoutDialog(this);
  loadDialog_->CreateControls();
  loadDialog_->Center(0, 0);
  loadDialog_->Show();
  loadDialog_->ShowList();
}

void MahjongLayoutCommon::DisposeLoadDialogIfHidden() {
  if (loadDialog_ && !loadDialog_->IsShown()) {
    delete loadDialog_;
    loadDialog_ = nullptr;
  }
}
