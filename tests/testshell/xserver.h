// An X server of a test's own: Xvfb on a display it picks itself, which becomes $DISPLAY
// while the object lives; and shell commands whose output a test reads (xdotool).
#pragma once
#include <string>

class XServer {
public:
  XServer();
  ~XServer();
  XServer(const XServer &) = delete;
  XServer &operator=(const XServer &) = delete;
  bool Running() const { return !display_.empty(); }

private:
  std::string pid_, display_;
};

// The command's standard output without its trailing blanks; empty when it failed.
std::string CommandOutput(const std::string &command);
