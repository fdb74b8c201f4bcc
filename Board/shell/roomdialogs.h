// The shell's dialogs: each kind exists at most once, and its pointer is set exactly while
// it exists. The dialogs themselves are built by later work; until then the pointers stay
// null and the openers of Room only log that the dialog is not there yet.
#pragma once

class LoginDialog;
class EnvironmentDialog;
class SettingsDialog;
class SaveRestoreDialog;
class GettingStartedDialog;
class LegendDialog;
class StatisticsDialog;
class KelvoDialog;
class SaveFaceDialog;
class SetupWizardDialog;
class BackgroundsDialog;
class CardsDialog;
class HumanSettingsDialog;

extern LoginDialog *gLoginDialog;
extern EnvironmentDialog *gEnvironmentDialog;
extern SettingsDialog *gSettingsDialog;
extern SaveRestoreDialog *gSaveRestoreDialog;
extern GettingStartedDialog *gGettingStartedDialog;
extern LegendDialog *gLegendDialog;
extern StatisticsDialog *gStatisticsDialog;
extern KelvoDialog *gKelvoDialog;
extern SaveFaceDialog *gSaveFaceDialog;
extern SetupWizardDialog *gSetupWizardDialog;
extern BackgroundsDialog *gBackgroundsDialog;
extern CardsDialog *gCardsDialog;
extern HumanSettingsDialog *gHumanSettingsDialog;
