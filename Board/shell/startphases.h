// The shell's start phases; WinMain takes them in this order through the shell's framework host.
#pragma once

class Shell;

// The product's shell; each program (and each test) names its own before WinMain runs,
// which also registers the shell's framework host.
using ShellFactory = Shell *(*)();
void SetShellFactory(ShellFactory factory);

bool CreateApplicationAndShell();
bool RegisterResourceFolders();
bool RegisterPackageFiles();
int RunShell();
