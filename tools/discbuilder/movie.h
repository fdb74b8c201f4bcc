// The data set's placeholder movies, in the format the stand-in's movie device plays
// (compat/win32/mci.h): the still picture with a bar along its foot that fills frame by
// frame, so a viewer sees it play.
#pragma once
#include "fonts.h"

#include <cstdint>
#include <vector>

namespace discbuilder {
constexpr int kMovieFramesPerSecond = 10;
// Empty when the picture or the frame count is out of the format's range.
std::vector<uint8_t> MakeMovie(const TextPicture &still, uint32_t frames, uint32_t rgbBar);
} // namespace discbuilder
