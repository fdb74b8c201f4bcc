// The sampler's samples: makes the descriptor of each sample and of the casino floor.
// Above the samples and the sampler's shell, so neither links the other back.
#pragma once

// Creates the sample descriptors; the program runs it before WinMain.
void InitSampleDescriptors();
