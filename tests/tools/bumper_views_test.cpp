// Bumper's ticket pictures keep their texts apart: no ticket face draws under the no-move
// mark or the split count, and the prompt to draw belongs to the deck's own cels, so it is
// seen only while the deck may be clicked (the board and the waiting deck leave it out).
#include "tools/discbuilder/bumper.h"
#include "tools/discbuilder/drawing.h"
#include "platform/restype.h"
#include "platform/tsprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
struct Rect {
  int x, y, w, h;
};

class Drawn {
public:
  explicit Drawn(uint32_t number) {
    std::string error;
    bytes_ = discbuilder::MakeDrawnSprite(discbuilder::BumperViewDrawing(number), error);
    EXPECT_FALSE(bytes_.empty()) << number << ": " << error;
    sprite_ = std::make_unique<TSprite>(kResTEX, number, bytes_.data(), static_cast<uint32_t>(bytes_.size()));
  }
  int Cels() const { return sprite_->GetNumCels(0); }
  Rect Box(int cel) const {
    return {sprite_->GetXOffset(0, cel), sprite_->GetYOffset(0, cel), sprite_->GetWidth(0, cel),
            sprite_->GetHeight(0, cel)};
  }
  // The opaque pixels of a cel inside `r` (canvas places) whose colour is not `except`.
  int InkIn(int cel, Rect r, uint32_t except = 0xFFFFFFFF) const {
    const Rect b = Box(cel);
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (x < b.x || y < b.y || x >= b.x + b.w || y >= b.y + b.h)
          continue;
        uint8_t rgba[4];
        int kind = 0;
        sprite_->GetPixel(0, cel, x - b.x, y - b.y, rgba, kind);
        const uint32_t colour = uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
        count += rgba[3] == 255 && colour != except;
      }
    return count;
  }

private:
  std::vector<uint8_t> bytes_;
  std::unique_ptr<TSprite> sprite_;
};

const Rect kPrompt{discbuilder::kPromptX, discbuilder::kPromptY, discbuilder::kPromptW, discbuilder::kPromptH};
} // namespace

TEST(BumperViews, NoTicketFaceDrawsUnderTheNoMoveMarkOrTheSplitCount) {
  const Drawn faces(3017021), noMove(3017024), split(3017026);
  ASSERT_EQ(faces.Cels(), 13);
  for (int cel = 0; cel < 13; ++cel) {
    EXPECT_EQ(faces.InkIn(cel, noMove.Box(0)), 0) << "the " << cel + 1 << " under NO MOVE";
    for (int left = 0; left < split.Cels(); ++left)
      EXPECT_EQ(faces.InkIn(cel, split.Box(left)), 0) << "the " << cel + 1 << " under the split count";
  }
}

TEST(BumperViews, ThePromptToDrawIsADeckCelOfTheDecksThatMayBeClicked) {
  const Drawn board(3017000);
  EXPECT_EQ(board.InkIn(0, kPrompt, 0xB0A27A), 0) << "the board itself prompts";
  for (uint32_t colour = 0; colour < 4; ++colour) {
    const Drawn deck(3017010 + colour);
    ASSERT_EQ(deck.Cels(), 4);
    for (int state : {0, 1, 3})
      EXPECT_GT(deck.InkIn(state, kPrompt), 20) << "colour " << colour << " state " << state;
    EXPECT_EQ(deck.InkIn(2, kPrompt), 0) << "the waiting deck of colour " << colour << " prompts";
  }
}
