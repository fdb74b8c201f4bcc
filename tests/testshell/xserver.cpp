#include "xserver.h"

#include "scratchfile.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

std::string CommandOutput(const std::string &command) {
  ScratchFile out("vok-xvfb-out");
  int status = std::system((command + " >" + out.path() + " 2>/dev/null").c_str());
  std::ifstream in(out.path());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return status == 0 ? text : "";
}

std::string XdotoolClick(const std::string &window, int x, int y) {
  const std::string in = window.empty() ? "" : "--window " + window + " ";
  return "xdotool mousemove " + in + std::to_string(x) + " " + std::to_string(y) + " click 1";
}

// Xvfb names the display it chose on a file descriptor.
XServer::XServer(const std::string &screen) {
  auto folder = std::filesystem::temp_directory_path();
  std::string id = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
  std::string displayFile = (folder / ("vok-xvfb-display-" + id)).string();
  std::string pidFile = (folder / ("vok-xvfb-pid-" + id)).string();
  std::system(("Xvfb -displayfd 3 -screen 0 " + screen + " -nolisten tcp -noreset 3>" + displayFile + " >/dev/null 2>&1 & echo $! >" +
               pidFile + "; timeout 10 sh -c 'until [ -s " + displayFile + " ]; do sleep 0.02; done'")
                  .c_str());
  std::ifstream(pidFile) >> pid_;
  std::ifstream(displayFile) >> display_;
  std::filesystem::remove(pidFile);
  std::filesystem::remove(displayFile);
  if (!display_.empty())
    setenv("DISPLAY", (":" + display_).c_str(), 1);
}

void XServer::RunInBackground(const std::string &command) {
  ScratchFile pidFile("vok-xvfb-job");
  std::system(("(" + command + ") >/dev/null 2>&1 & echo $! >" + pidFile.path()).c_str());
  std::string pid;
  std::ifstream(pidFile.path()) >> pid;
  if (!pid.empty())
    background_.push_back(pid);
}

XServer::~XServer() {
  for (const std::string &pid : background_)
    std::system(("kill " + pid + " 2>/dev/null").c_str());
  if (!pid_.empty())
    std::system(("kill " + pid_ + " 2>/dev/null").c_str());
}
