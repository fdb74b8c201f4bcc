// The plate at the top left of the table: the minimum word size and the tiles left in the bag.
#pragma once
#include "voklib/vokview.h"

#include <memory>

class DblCrossScore;

class DblCrossGameProps : public vokView {
public:
  static constexpr int kView = 30057;

  DblCrossGameProps();
  ~DblCrossGameProps() override;

  void SetMinWordSize(int n);
  void SetTilesLeft(int n);
  int GetMinWordSize() const;
  int GetTilesLeft() const;
  void Show() override;
  void Hide() override;

private:
  std::unique_ptr<DblCrossScore> minWord_, tilesLeft_;
};
