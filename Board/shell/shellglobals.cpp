#include "shellglobals.h"

ShellGlobals gShellGlobals;
