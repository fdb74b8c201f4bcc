// An X server of a test's own: Xvfb on a display it picks itself, which becomes $DISPLAY
// while the object lives; and shell commands whose output a test reads (xdotool).
#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

class XServer {
public:
  explicit XServer(const std::string &screen = "1024x768x24"); // Xvfb's screen: WxHxDEPTH
  ~XServer();
  XServer(const XServer &) = delete;
  XServer &operator=(const XServer &) = delete;
  bool Running() const { return !display_.empty(); }
  // A shell command in the background on this server; it is stopped with the server, so it
  // cannot reach a later test's server on the same display number.
  void RunInBackground(const std::string &command);

private:
  pid_t pid_ = 0; // Xvfb, a child of this process until the server is stopped
  std::string display_;
  std::vector<pid_t> background_;
};

// The command's standard output without its trailing blanks; empty when it failed.
std::string CommandOutput(const std::string &command);
// xdotool's command for a left click at (x, y) in the window (an empty window: on the
// screen). The move is not synced: a synced move to where the pointer already stands (a
// button clicked twice) waits 15 s for a motion that never comes, and the click follows
// the move on the same connection anyway.
std::string XdotoolClick(const std::string &window, int x, int y);
