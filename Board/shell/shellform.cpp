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
