// The handheld backgammon as a program of its own: the kit's program shell runs it.
#include "handheld/kit/program_shell.h"
#include "win32/process.h"

int main() { return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, nullptr, SW_SHOW); }
