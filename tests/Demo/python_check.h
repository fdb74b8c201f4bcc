// Runs a short Python script with the system's interpreter and gives what it printed.
#pragma once
#include <cstdio>
#include <fstream>
#include <string>

inline std::string RunPython(const std::string &script, const std::string &folder) {
  const std::string path = folder + "/check.py";
  std::ofstream(path) << script;
  std::string out;
  if (FILE *pipe = popen(("/usr/bin/python3 '" + path + "' 2>&1").c_str(), "r")) {
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
      out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}
