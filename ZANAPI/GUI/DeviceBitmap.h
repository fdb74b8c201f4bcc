// A device-independent bitmap as the platform takes it (a 40-byte info header, its colour
// table and the pixels), unpacked into 32-bit pixels. Every bounds check is made against
// the bytes given, so a lying header gives null, never a read past them.
#pragma once
#include "ZANAPI/GUI/RawImage.h"

namespace ZANAPI {
// info: the info header followed by tableEntries colour-table entries of 4 bytes each.
// Bit counts 1, 4, 8, 16, 24 and 32; uncompressed, run-length coded (8 and 4 bits) and
// bit fields (16 and 32 bits).
SmartPtr<RawImage32> UnpackDeviceBitmap(const uint8_t *info, uint32_t infoLength, uint32_t tableEntries,
                                        const uint8_t *pixels, uint32_t pixelLength);
} // namespace ZANAPI
