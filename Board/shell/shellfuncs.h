// The shell's own free functions, beside the framework's host calls and tracing that the
// shell's code reaches through this header too.
#pragma once
#include "platform/hostcalls.h"
#include "platform/trace.h"

// "dialogs.txt" whole with a terminating zero, null (after telling the user) when missing.
char *LoadDialogsFile();
void FreeDialogsFile(char *text);

// Switched by the shell's own key combination; read by rollover buttons through the host.
extern bool DebugToggle;
