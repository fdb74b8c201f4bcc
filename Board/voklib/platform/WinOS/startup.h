// Program start-up: WinMain and its steps, the data search and the machine checks.
#pragma once
#include "win32/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

bool StoreProgramFolder();
void FindHelpFile();
int CheckSoundDevice(); // 0 well, 2 serious
int CheckScreen();      // 0 well, 2 serious
void CheckMemory();
bool FindDataDisc();
bool CheckSystem();
bool ShutDownProgram();
