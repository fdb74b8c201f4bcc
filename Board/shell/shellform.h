// The forms of the shell: the board-games collection's, the sampler's older one (an
// 864-byte settings record with 15-character names, 31-byte seat records in saved games,
// menus from tables of its own, texts by number), and the launcher's (the collection's
// records and texts, the sampler's dialog pictures and colours). The product's shell names
// its form; each program has one form for its whole run.
#pragma once
#include <cstdint>

enum class ShellForm { kGamehall, kSampler, kLauncher };

// The form of the program's shell; the collection's while there is no shell.
ShellForm CurrentShellForm();

// The longest name a person may take in that form.
int MostNameCharacters(ShellForm form);

// The key of a shell text: the sampler names some by number (a key of digits), the
// collection by its own key.
const char *FormTextKey(const char *samplerNumber, const char *key);

// A picture of the shell's dialogs; the sampler's and the launcher's are numbered 300000
// higher.
int DialogPicture(int picture);
// The etched lines and frames of the dialogs: the shadow and the light colour (R, G, B),
// of the program's form or of the one given.
const uint8_t *EtchedShadow();
const uint8_t *EtchedLight();
const uint8_t *EtchedShadow(ShellForm form);
const uint8_t *EtchedLight(ShellForm form);
