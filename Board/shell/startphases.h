// The shell's start phases, called by WinMain in this order.
#pragma once

class Shell;

// The product's shell; each program (and each test) names its own before WinMain runs.
using ShellFactory = Shell *(*)();
void SetShellFactory(ShellFactory factory);

bool CreateApplicationAndShell();
bool RegisterResourceFolders();
bool RegisterPackageFiles();
int RunShell();
