/*
 * Shows two counters along with the view itself, each made the first time its value is set; until
 * then its getter gives 0 and Show and Hide pass it by.
 */
#include "doublecross/DblCrossGameProps.h"
#include "doublecross/DblCrossScore.h"

// Defined here, where DblCrossScore is a complete type, because the unique_ptr members need that
// to delete it.
DblCrossGameProps::DblCrossGameProps() = default;
DblCrossGameProps::~DblCrossGameProps() = default;

void DblCrossGameProps::SetMinWordSize(int n) {
  if (!minWord_)
    minWord_ = std::make_unique<DblCrossScore>(int16_t(21), int16_t(21), int16_t(3));
  minWord_->SetValue(n);
}

void DblCrossGameProps::SetTilesLeft(int n) {
  if (!tilesLeft_)
    tilesLeft_ = std::make_unique<DblCrossScore>(int16_t(189), int16_t(181), int16_t(2));
  tilesLeft_->SetValue(n);
}

int DblCrossGameProps::GetMinWordSize() const { return minWord_ ? minWord_->GetValue() : 0; }
int DblCrossGameProps::GetTilesLeft() const { return tilesLeft_ ? tilesLeft_->GetValue() : 0; }

void DblCrossGameProps::Show() {
  if (minWord_)
    minWord_->Show();
  if (tilesLeft_)
    tilesLeft_->Show();
  vokView::Show();
}

void DblCrossGameProps::Hide() {
  if (minWord_)
    minWord_->Hide();
  if (tilesLeft_)
    tilesLeft_->Hide();
  vokView::Hide();
}
