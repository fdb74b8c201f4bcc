// The table on the screen: the views of the dice, the flying dice, the cup, the cup icon,
// the big sheet, its foot and the score highlight, set from the game's sprites at every
// tick.
#pragma once

class YachtGame;
class YachtCupIcon;
class YachtDiceCup;
class YachtDieView;
class vokView;
struct YachtSprite;

class YachtDisplay {
public:
  explicit YachtDisplay(YachtGame &game);
  ~YachtDisplay();
  YachtDisplay(const YachtDisplay &) = delete;
  YachtDisplay &operator=(const YachtDisplay &) = delete;
  void Sync();
  YachtCupIcon *GetCupIcon() const { return icon_; }
  vokView *GetDieView(int die) const;
  vokView *GetSheetView() const { return sheet_; }

private:
  void SyncView(vokView *view, const YachtSprite &sprite, bool cel = true);

  YachtGame &game_;
  YachtDieView *dice_[5] = {};
  vokView *flying_[5] = {};
  YachtDiceCup *cup_ = nullptr;
  YachtCupIcon *icon_ = nullptr;
  vokView *sheet_ = nullptr, *foot_ = nullptr, *highlight_ = nullptr;
  bool fullCopy_ = false;
};
