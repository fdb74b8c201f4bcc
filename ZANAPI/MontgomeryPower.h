// Modular power for odd moduli: Montgomery products on 64-bit limbs, a squaring
// routine and a sliding window over the exponent, with every buffer made once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZANAPI {

// base^exponent mod modulus for an odd modulus > 1 and base < modulus, all as
// little-endian 32-bit words; the result is trimmed of leading zero words.
std::vector<uint32_t> MontgomeryPower(const uint32_t *base, size_t baseWords, const uint32_t *exponent,
                                      size_t exponentWords, const uint32_t *modulus, size_t modulusWords);

} // namespace ZANAPI
