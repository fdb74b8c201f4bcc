// Frame buffers and other B, G, R, x pictures as PNG files (the stand-in's encoder), so
// scenes can be looked at.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class FrameBuffer;

// Rows top-down, `pitch` bytes apart (negative for bottom-up memory read from the top row).
bool WritePng(const std::string &path, int width, int height, const uint8_t *topRow, long pitch);
bool SaveFrameBufferPng(const FrameBuffer &frameBuffer, const std::string &path);
// The same bytes as WritePng writes, for checks.
std::vector<uint8_t> EncodePng(int width, int height, const uint8_t *topRow, long pitch);
// Where tests leave their pictures: build/test-pictures/<name>.png
std::string TestPicturePath(const std::string &name);
