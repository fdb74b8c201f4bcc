/*
 * Defines the single shared instance, which starts with an empty chosen profile, read by
 * RunPdaInstall as "none chosen yet".
 */
#include "discstart/launcherglobals.h"

LauncherGlobals gLauncher;
