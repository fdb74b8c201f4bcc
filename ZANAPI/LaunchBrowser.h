// Opens a web or FTP address in the user's default browser, and reports the browser
// program registered for web pages.
#pragma once
#include <string>

namespace ZANAPI {
// Only http, https and ftp addresses are opened; the address reaches the browser as
// one argument, never through a command line or a command interpreter.
bool LaunchBrowser(const std::string &url);
// The program of the registered open command for ".html" files (short form when quoted).
bool GetBrowserCommand(std::string &program);
} // namespace ZANAPI
