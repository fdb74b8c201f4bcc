/*
 * Defines the one ShellGlobals object that the whole shell shares.
 */
#include "shell/shellglobals.h"

ShellGlobals gShellGlobals;
