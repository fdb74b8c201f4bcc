// Stand-ins until the new-player dialog and the deletion of persons are built: each only
// logs that it was asked.
#include "loginplayers.h"
#include "shellfuncs.h"

void OpenNewPlayerDialog(LoginDialog &) { DebugPrintf("The new-player dialog is not built yet.\n"); }
void DeleteSelectedLoginPlayer(LoginDialog &) { DebugPrintf("Deleting players is not built yet.\n"); }
