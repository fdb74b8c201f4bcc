// The movie player's part in the message pump (internal to the stand-in).
#pragma once

namespace compat {
// Draws the frame that the clock has reached of every playing movie into its window's
// frame buffer and marks that screen; called before pending screens are presented.
void ShowMovieFrames();
} // namespace compat
