/*
 * Copies a payload by the size its type dictates, so the poster's buffer may go as soon as the
 * message is built.
 */
#include "words/zadivuvez/WYachtMessage.h"

#include "words/zadivuvez/WYachtState.h"

#include <cstring>

int WYachtMessage::SizeOf(int32_t type, const void *payload) {
  switch (type) {
  case WYM_GAME_STARTED:
  case WYM_RESTORED:
  case WYM_PLAYERS_CHANGED:
    return WYACHT_STATE_SIZE;
  case WYM_TURN_STARTED:
  case WYM_RESTARTING:
    return 2;
  case WYM_DICE_ROLLED:
    return WYACHT_NUMDICE;
  case WYM_WORD_CHECKED:
    return sizeof(WYachtWordResult);
  case WYM_COMPUTER_WORDS:
    return payload ? static_cast<int>(std::strlen(static_cast<const char *>(payload))) + 1 : 1;
  case WYM_COMPUTER_SCORED:
    return sizeof(WYachtScoreResult);
  default:
    return 0;
  }
}

WYachtMessage::WYachtMessage(int32_t type, const void *payload) : type_(type) {
  int n = SizeOf(type, payload);
  if (n <= 0)
    return;
  // A null payload still yields a full block of zeros; for WYM_COMPUTER_WORDS that is one NUL, an
  // empty text.
  payload_.assign(n, 0);
  if (payload)
    std::memcpy(payload_.data(), payload, n);
}
