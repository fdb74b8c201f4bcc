/*
 * Describes the frame buffer as a pixel surface and hands it to the sprite to draw into.
 */
#include "spritedraw.h"
#include "FrameBuffer.h"
#include "tsprite.h"

void DrawSpriteInFrameBuffer(TSprite &sprite, int loop, int cel, FrameBuffer &frameBuffer, const RECT &dest,
                             const RECT &source, int alpha, int scale) {
  // The sprite code writes four-byte pixels, so other depths draw nothing.
  if (frameBuffer.GetBytesPerPixel() != 4)
    return;
  const PixelSurface surface{frameBuffer.GetRow(0), frameBuffer.GetWidth(), frameBuffer.GetHeight(),
                             frameBuffer.GetPitch()};
  sprite.Draw(loop, cel, surface, dest, source, alpha, scale);
}
