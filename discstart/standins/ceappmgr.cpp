// "CEAppMgr.exe" of the handheld synchronisation software, a stand-in: it appends the
// package it was given, one argument, as a line to "packages.txt" beside itself, and ends.
#include "win32/files.h"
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
  return std::fclose(file) == 0 && written ? 0 : 1;
}
