// What the Reroror Ezoza scripts share: the animation switch, the speed and sounds.
#pragma once
#include "shell/Shell.h"

namespace MJGravityScripts {
inline bool Animated() { return GetProductShell() && GetProductShell()->AreAnimationsOn(); }
inline int Speed() { return GetProductShell() ? GetProductShell()->GetSpeed(0) : 0; }
inline void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, nullptr, 0, -1, -1, 0);
}
} // namespace MJGravityScripts
