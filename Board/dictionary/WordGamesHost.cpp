/*
 * Holds the one registered host pointer, null until Register sets it.
 */
#include "dictionary/WordGamesHost.h"

namespace {
WordGamesHost *registered = nullptr;
}

void WordGamesHost::Register(WordGamesHost *host) { registered = host; }
WordGamesHost *WordGamesHost::Get() { return registered; }
