// The launcher's random generator: the additive-feedback (trinomial) generator of the
// 4.3BSD C library's random(3), with its seeding, state buffers and default table.
#pragma once
#include <cstddef>
#include <cstdint>

void SeedAdditiveRandom(uint32_t seed);
int32_t NextAdditiveRandom(); // 0 to 2^31 - 1
// Makes the buffer (its size in bytes chooses the type) the state and seeds it; gives the
// previous state's first word, or null (and changes nothing) for fewer than 8 bytes.
uint32_t *InitAdditiveRandomState(uint32_t seed, uint32_t *buffer, size_t size);
// Back to a state made by InitAdditiveRandomState; gives the previous state's first word.
uint32_t *SetAdditiveRandomState(uint32_t *buffer);
// The launcher's Random draws from this generator.
void UseAdditiveRandomForFramework();
