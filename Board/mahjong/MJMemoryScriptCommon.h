// What the Dedudu Rudoz scripts share: their end, which hands the step back to the game.
#pragma once
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

namespace MJMemoryScripts {
// Clears the room script's child (deleting the calling script: nothing may follow) and
// wakes the room script, so that the game's next step runs on the next tick.
inline void End() {
  vokScript *room = gMahjong.room ? gMahjong.room->GetScript() : nullptr;
  if (!room)
    return;
  room->SetScript(nullptr);
  room->SetTicks(0);
}
inline void Play(int sound, vokScript *caller = nullptr) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, caller, 0, -1, -1, 0);
  else if (caller)
    caller->SetTicks(0);
}
} // namespace MJMemoryScripts
