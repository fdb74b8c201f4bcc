// LundarUpRestarter: the console program that the updater leaves running when an update
// replaces the updater itself. Its argument is the settings file's path.
#include "ZANAPI/ZANUpdate/restarter/Restarter.h"

#include <string>
#include <vector>

int main(int argc, char **argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return ZANUpdate::RunRestarter(arguments);
}
