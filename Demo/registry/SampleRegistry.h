// The sampler's samples: makes each index's descriptor, built games and stand-ins alike.
// Above the samples and the sampler's shell, so neither links the other back.
#pragma once

// Creates the sample descriptors; the program runs it before WinMain.
void InitSampleDescriptors();
