/*
 * Keeps one current host pointer, which starts at a static base object and returns there on null,
 * so it is never null.
 */
#include "platform/FrameworkHost.h"
#include "win32/msgbox.h"

namespace {
FrameworkHost standAlone;
FrameworkHost *current = &standAlone;
} // namespace

int FrameworkHost::ShowMessageBox(const char *text, const char *caption, unsigned int style, int) {
  return MessageBoxA(nullptr, text, caption, style);
}

void SetFrameworkHost(FrameworkHost *host) { current = host ? host : &standAlone; }

FrameworkHost &GetFrameworkHost() { return *current; }
