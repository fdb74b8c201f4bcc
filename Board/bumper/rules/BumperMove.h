// The computer player's move classes (a higher class always wins) and its best-move record.
#pragma once
#include <cstdint>

enum BumperMoveType {
  BEM_NOMOVE = -11,
  BEM_BACK_OUT_OF_HOME_EXPOSED = -10,
  BEM_BACK_OUT_OF_HOME_SAFE = -9,
  BEM_BACK_OUT_OF_HOME = -8,
  BEM_TURBO_OPP_HOME = -7,
  BEM_OILSLICK_BUMP_ME = -6,
  BEM_SWAP_HELPS_OPP = -5,
  BEM_TURBO_OPP = -4,
  BEM_IF_NECESSARY_DANGEROUS = -3,
  BEM_IF_NECESSARY = -2,
  BEM_LINGER_NEAR_START = -1,
  BEM_NOTHING = 0,
  BEM_FORWARD = 1,
  BEM_SWAP_SMALL = 2,
  BEM_ONTO_TURBO = 3,
  BEM_LEAVE_DANGEROUS = 4,
  BEM_LEAVE_DANGEROUS_ONTO_TURBO = 5,
  BEM_BACKWARD_NEAR_TO_HOME = 6,
  BEM_ACTIVATE_TURBO = 7,
  BEM_CAPTURE_OPP_OFF_TURBO = 8,
  BEM_CAPTURE_OPP = 9,
  BEM_OILSLICK_BUMP_OPP = 10,
  BEM_EXIT_PIT = 11,
  BEM_SWAP_NORMAL = 12,
  BEM_CAPTURE_OPP_NEAR_HOME = 13,
  BEM_SWAP_N_SLICK = 14,
  BEM_SWAP_DEFENSE = 15,
  BEM_SWAP_GREAT = 16,
  BEM_BUMPEM_OPP = 17,
  BEM_BUMPEM_OPP_CLOSE_TO_HOME = 18,
  BEM_ENTER_FINISH_FROM_HOME = 19,
  BEM_OILSLICK_BUMP_MANY_OPP = 20,
  BEM_ENTER_HOME = 21,
  BEM_ENTER_FINISH_FROM_NORMAL = 22,
  BEM_TURBO_TO_HOME = 23,
  BEM_PREVENT_LOSS = 24,
  BEM_I_CAN_WIN = 25,
};

struct BumperMove {
  int32_t from = -1, to = -1, type = BEM_NOMOVE, value = 0;
};

// What a computer character is to say: the speaker's seat, the situation and the general
// situation (-1 none), the chance of the general one and the importance.
struct BumperComment {
  int speaker = -1, situation = -1, general = -1;
  double weight = 0, importance = 0;
};
