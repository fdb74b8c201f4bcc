// The drawing engine as this program drives it: sprites drawn in the order of
// y - x - 256 z (deeper first, then from the upper right), a frame that draws only when
// asked (otherwise it sorts, updates bounds and animates), the game palette in the
// buffer and on the screen, and "DIB" pictures for the background.
#pragma once
#include "handheld/kit/draw_engine.h"

namespace tiles {
int TilesDrawingKey(const kit::Sprite *sprite);
// Puts a sprite in the display list by the program's drawing order.
void AddTilesSprite(kit::Sprite *sprite);
void DrawTilesFrame(kit::DrawEngine &engine, bool draw);
// Releases an existing buffer, makes a new one with the background picture and has every
// shown sprite drawn again into it; 0, or 1 when the buffer cannot be made.
int CreateTilesBuffer(kit::DrawEngine &engine, uint16_t backgroundPicture);
// The program's animation step: a cycle stops when its next frame would leave the
// frame range, and a step-once animation stops at frame 0.
void PlayTilesAnimationStep(kit::ImageSprite &sprite);
} // namespace tiles
