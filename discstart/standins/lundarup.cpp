// "LundarUp.exe" beside the installed product, a stand-in until the updater is built:
// it says so and ends.
#include "win32/msgbox.h"

int main() {
  MessageBoxA(nullptr, "The online updater starts here once it is built.", "LundarUp", MB_OK);
  return 0;
}
