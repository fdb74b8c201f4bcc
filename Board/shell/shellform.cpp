/*
 * Gathers the values that differ between the shell's forms, so that dialogs need not test the form
 * themselves. Some functions take the form from the caller, the others ask the product's shell at
 * each call.
 */
#include "shell/shellform.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Shell.h"

ShellForm CurrentShellForm() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetShellForm() : ShellForm::kGamehall;
}

// The sampler's record has 16 bytes for the name and its end.
int MostNameCharacters(ShellForm form) {
  return form == ShellForm::kSampler ? 15 : NewPlayerDialog::kMostNameCharacters;
}

const char *FormTextKey(const char *samplerNumber, const char *key) {
  // Only the sampler gets the number; the launcher shares the collection's key.
  return CurrentShellForm() == ShellForm::kSampler ? samplerNumber : key;
}

int DialogPicture(int picture) { return CurrentShellForm() != ShellForm::kGamehall ? picture + 300000 : picture; }

const uint8_t *EtchedShadow(ShellForm form) {
  // Static, so the returned pointers stay valid and callers must not free them.
  static const uint8_t collection[3] = {134, 147, 162}, others[3] = {112, 158, 196};
  return form != ShellForm::kGamehall ? others : collection;
}

const uint8_t *EtchedLight(ShellForm form) {
  static const uint8_t collection[3] = {255, 255, 255}, others[3] = {242, 246, 252};
  return form != ShellForm::kGamehall ? others : collection;
}

const uint8_t *EtchedShadow() { return EtchedShadow(CurrentShellForm()); }

const uint8_t *EtchedLight() { return EtchedLight(CurrentShellForm()); }
