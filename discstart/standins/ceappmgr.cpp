// "CEAppMgr.exe" of the handheld synchronisation software, a stand-in: it appends the
// package it was given, one argument, as a line to "packages.txt" beside itself, says so
// and ends.
#include "win32/files.h"
#include "win32/msgbox.h"
#include "win32/process.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (argc != 2 || !*argv[1])
    return 1;
  char module[1024] = {};
  const DWORD n = GetModuleFileNameA(nullptr, module, sizeof module);
  if (n == 0 || n >= sizeof module)
    return 1;
  std::string record = module;
  record.erase(record.find_last_of('\\') + 1);
  FILE *file = compat::OpenFile((record + "packages.txt").c_str(), "a");
  if (!file)
    return 1;
  const bool written = std::fprintf(file, "%s\n", argv[1]) > 0;
  if (std::fclose(file) != 0 || !written)
    return 1;
  const std::string text =
      std::string("The handheld package ") + argv[1] + " will be installed at the next synchronisation.";
  MessageBoxA(nullptr, text.c_str(), "Application Manager", MB_OK);
  return 0;
}
