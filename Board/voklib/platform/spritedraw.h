// Drawing a sprite's cel into a window's frame buffer: the frame buffer seen as the
// pixel surface the sprite code draws into (rows bottom-up in memory).
#pragma once
#include "win32/types.h"

class FrameBuffer;
class TSprite;

// dest in frame-buffer pixels, source in cel pixels; clipped to both.
void DrawSpriteInFrameBuffer(TSprite &sprite, int loop, int cel, FrameBuffer &frameBuffer, const RECT &dest,
                             const RECT &source, int alpha, int scale = 1);
