// A small PNG writer for tests: pictures of B, G, R, x pixels become RGB PNG files
// (stored deflate blocks, CRC-32 and Adler-32), so scenes can be looked at.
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
