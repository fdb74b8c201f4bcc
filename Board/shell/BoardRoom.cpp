#include "shell/BoardRoom.h"

namespace {
const int kTablePicture = 2300099;
}

BoardRoom::BoardRoom() { SetPicture(kTablePicture); }

void BoardRoom::FillGettingStarted(GettingStartedDialog *) {}
