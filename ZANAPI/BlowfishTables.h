// The published start values of the Blowfish round keys and substitution boxes.
#pragma once
#include <cstdint>

namespace ZANAPI {
extern const uint32_t kBlowfishInitialP[18];
extern const uint32_t kBlowfishInitialS[4][256];
} // namespace ZANAPI
