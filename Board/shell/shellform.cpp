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
  return CurrentShellForm() == ShellForm::kSampler ? samplerNumber : key;
}

int DialogPicture(int picture) { return CurrentShellForm() == ShellForm::kSampler ? picture + 300000 : picture; }

const uint8_t *EtchedShadow() {
  static const uint8_t collection[3] = {134, 147, 162}, sampler[3] = {112, 158, 196};
  return CurrentShellForm() == ShellForm::kSampler ? sampler : collection;
}

const uint8_t *EtchedLight() {
  static const uint8_t collection[3] = {255, 255, 255}, sampler[3] = {242, 246, 252};
  return CurrentShellForm() == ShellForm::kSampler ? sampler : collection;
}
