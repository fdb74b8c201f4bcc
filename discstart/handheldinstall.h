// Handing handheld packages to the desktop synchronisation software's application manager.
#pragma once

bool IsCeServicesInstalled();
// Starts "CEAppMgr.exe" of the synchronisation software with the package (a relative one
// from the launcher's folder) and repaints the launcher until it ends.
bool RunCeAppManager(const char *file);
