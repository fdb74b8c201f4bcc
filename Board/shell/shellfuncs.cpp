/*
 * Loads the dialog descriptions from dialogs.txt into one heap buffer and frees it again.
 */
#include "shell/shellfuncs.h"
#include "win32/files.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>
#include <string>

bool DebugToggle = false;

char *LoadDialogsFile() {
  const long kMostBytes = 1 << 22; // far beyond any dialog description
  FILE *file = compat::OpenFile("dialogs.txt", "r");
  if (!file) {
    ShowMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", MB_OK);
    return nullptr;
  }
  std::string text;
  char chunk[4096];
  size_t got;
  // The size is tested before each append, so the text can pass the limit by less than one chunk;
  // the excess is cut off below.
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && static_cast<long>(text.size()) < kMostBytes)
    text.append(chunk, got);
  std::fclose(file);
  if (static_cast<long>(text.size()) > kMostBytes)
    text.resize(static_cast<size_t>(kMostBytes));
  // The caller owns this array and must return it through FreeDialogsFile, which uses the matching
  // delete[].
  char *buffer = new char[text.size() + 1];
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return buffer;
}

void FreeDialogsFile(char *text) { delete[] text; }
