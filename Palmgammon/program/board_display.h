// The board on the drawing engine: stones, dice, cube, roll button, destination markers
// and pip counts, kept in step with the game through its host interface; taps on them
// go back to the game.
#pragma once
#include "handheld/kit/draw_engine.h"
#include "Palmgammon/rules/gammon_game.h"

#include <array>
#include <functional>
#include <vector>

namespace gammon {

class BoardDisplay;

class StoneSprite : public kit::MovableSprite {
public:
  bool Tap(int16_t x, int16_t y) override;
  void AnimationDone() override;

  BoardDisplay *display = nullptr;
  int index = 0, level = 0;
  std::vector<int> legs; // board indexes still to glide to, the destination last
};

// A still image that answers a tap with an action.
class ButtonSprite : public kit::ImageSprite {
public:
  bool Tap(int16_t, int16_t) override;
  std::function<void()> onTap;
};

class BoardDisplay : public GammonHost {
public:
  BoardDisplay(GammonGame &game, std::function<void()> save);
  BoardDisplay(const BoardDisplay &) = delete;
  BoardDisplay &operator=(const BoardDisplay &) = delete;

  void BoardRebuilt() override;
  void DiceChanged() override;
  void CubeChanged() override;
  void RollButtonChanged(int frame) override;
  void PipsChanged() override;
  void SelectionChanged() override;
  void StoneHit(int point, int side) override;
  void StoneMoved(const Move &move) override;
  bool Animating() const override;
  void PlaySound(int id) override; // a WAVE resource, asynchronously (PlaySoundResource)
  void Save() override;
  int Alert(int dialog) override;
  void ShowResult(int code) override;

  void HideStones();
  bool StoneTapped(StoneSprite &stone);
  void StoneLanded(StoneSprite &stone);

  static const uint8_t *WhiteStoneFrames();
  static const uint8_t *BlackStoneFrames();
  const StoneSprite &Stone(int i) const { return stones_[size_t(i)]; }
  const kit::ImageSprite &Die(int k) const { return dice_[size_t(k)]; }
  const kit::ImageSprite &Cube() const { return cube_; }
  const kit::ImageSprite &RollButton() const { return rollButton_; }

private:
  const uint8_t *StoneFrames(int side) const;
  void LayOut(int index);
  void SendAlong(StoneSprite &stone, int from, std::vector<int> legs);
  void StartLeg(StoneSprite &stone);
  void StopFlashing();

  GammonGame &game_;
  std::function<void()> save_;
  std::array<StoneSprite, 2 * kStonesPerSide> stones_;
  std::array<std::vector<StoneSprite *>, kEntries> stacks_;
  StoneSprite *flashing_ = nullptr;
  std::array<ButtonSprite, 2> dice_;
  ButtonSprite cube_, rollButton_;
  std::array<kit::MovableSprite, 10> markers_;
  std::array<std::array<WCHAR, 8>, 2> pipText_{};
  std::array<kit::TextSprite, 2> pips_;
};

} // namespace gammon
