// Modular power for odd moduli: Montgomery products on 64-bit limbs, a squaring
// routine and a sliding window over the exponent, with every buffer made once. The
// products' rows use mulx, adcx and adox where the processor has them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZANAPI {

// base^exponent mod modulus for an odd modulus > 1 and base < modulus, all as
// little-endian 32-bit words; the result is trimmed of leading zero words.
std::vector<uint32_t> MontgomeryPower(const uint32_t *base, size_t baseWords, const uint32_t *exponent,
                                      size_t exponentWords, const uint32_t *modulus, size_t modulusWords);

// Tests: true keeps to the plain rows; false takes the processor's where it has them.
// Returns whether the processor's rows are in use.
bool UseMontgomeryPlainRows(bool plain);

} // namespace ZANAPI
