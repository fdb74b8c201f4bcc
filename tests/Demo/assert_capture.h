// Collects the assertion reports (their expressions) that the debug output receives.
#pragma once
#include "win32/debug.h"

#include <string>
#include <vector>

class AssertCapture {
public:
  AssertCapture() {
    compat::SetDebugOutput([this](const char *text) {
      std::string line = text;
      if (line.rfind("Assert: ", 0) == 0)
        expressions.push_back(line.substr(8, line.find('\t') - 8));
    });
  }
  ~AssertCapture() { compat::SetDebugOutput({}); }
  AssertCapture(const AssertCapture &) = delete;
  AssertCapture &operator=(const AssertCapture &) = delete;
  std::vector<std::string> expressions;
};
