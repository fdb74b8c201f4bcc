// Wide versions of the blit's inner loops: eight pixels at a time with the processor's
// 256-bit unit, blends in 16-bit lanes. Each works on the first multiple of eight of its
// pixels and gives how many it did; the plain loops in tex.cpp draw the rest, and give
// exactly the same pixels.
#pragma once
#include <cstdint>

// Whether the wide loops are in use: on where the processor has the unit. Tests turn
// them off to compare with the plain loops.
bool WideBlitKernels();
void UseWideBlitKernels(bool on); // on only takes where the processor has the unit

// Where a blended pixel's weight comes from: one for the packet, the alpha byte of the
// decoded pixel, or that byte scaled by the view alpha (a * V / 255, as the alpha table).
enum class MixWeight { kPacket, kOwn, kTable };

// `m` decoded pixels (DecodeTexRow) mixed in, each `n` (1 or 2) times, into `dest` and,
// when not null, `below`; `w` the packet's weight or the view alpha (0 to 255).
int WideMixDecoded(uint32_t *dest, uint32_t *below, const uint32_t *source, int m, int n, uint32_t w, MixWeight from);
// WideMixDecoded of one row at scale 1 at the pixels' own alpha bytes (the opaque draw's).
int WideMixOwnAlpha(uint32_t *dest, const uint32_t *source, int m);
// One pixel mixed into `count` destination pixels at weight `w` (0 to 255).
int WideMixPixelRun(uint32_t *dest, uint32_t *below, int count, uint32_t pixel, uint32_t w);
