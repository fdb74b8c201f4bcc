// The handheld tile game's executable: the kit's shell runs it.
#include "handheld/kit/program_shell.h"
#include "win32/process.h"

int main() { return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, nullptr, SW_SHOW); }
