// The shell's answers to the framework (FrameworkHost). Registered before WinMain runs:
// by SetShellFactory and by every Shell made; it answers sensibly without a shell too.
#pragma once

void RegisterShellHost();
