// A device-independent bitmap as the platform takes it (an info header of 40, 52, 56, 108
// or 124 bytes, its colour table and the pixels), unpacked into 32-bit pixels. Every
// bounds check is made against the bytes given, so a lying header gives null, never a
// read past them.
#pragma once
#include "ZANAPI/GUI/RawImage.h"

namespace ZANAPI {
bool IsKnownInfoHeaderSize(uint32_t size);

// info: the info header followed by tableEntries entries of 4 bytes each (behind a 40-byte
// header, the bit-field masks are the first three or four). Bit counts 1, 4, 8, 16, 24 and
// 32; uncompressed, run-length coded (8 and 4 bits) and bit fields (16 and 32 bits), with
// alpha when a mask gives it: the picture is then marked transparent.
SmartPtr<RawImage32> UnpackDeviceBitmap(const uint8_t *info, uint32_t infoLength, uint32_t tableEntries,
                                        const uint8_t *pixels, uint32_t pixelLength);
} // namespace ZANAPI
