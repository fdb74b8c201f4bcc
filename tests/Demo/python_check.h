// Runs a short Python script with the system's interpreter and gives what it printed.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <string>

// The script gets a file name of its own: tests running at once may share the folder.
inline std::string RunPython(const std::string &script, const std::string &folder) {
  std::string path = folder + "/check-XXXXXX.py";
  const int descriptor = mkstemps(path.data(), 3);
  if (descriptor < 0)
    return "cannot make a script file in " + folder;
  close(descriptor);
  std::ofstream(path) << script;
  std::string out;
  if (FILE *pipe = popen(("/usr/bin/python3 '" + path + "' 2>&1").c_str(), "r")) {
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
      out.append(buffer, got);
    pclose(pipe);
  }
  std::remove(path.c_str());
  return out;
}
