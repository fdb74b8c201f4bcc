// The board-games collection as a program of its own.
#include "Board/boardshell.h"
#include "shell/startphases.h"
#include "platform/WinOS/startup.h"
#include "win32/process.h"

int main() {
  InitGameRegistry();
  SetShellFactory(&CreateBoardShell);
  return WinMain(reinterpret_cast<HINSTANCE>(1), nullptr, nullptr, SW_SHOW);
}
