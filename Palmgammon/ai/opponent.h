// The computer's side of the game: its moves and its doubling decisions.
#pragma once

namespace gammon {

class GammonGame;

// One decision or one queued move of the computer (side 2) in its moving state.
void ComputerMoveStep(GammonGame &game);
// Whether the computer doubles before its roll.
bool OffersDouble(const GammonGame &game);
// Whether the computer takes the human's double.
bool AcceptsDouble(const GammonGame &game);

} // namespace gammon
