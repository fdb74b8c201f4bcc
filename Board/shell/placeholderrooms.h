// The page a stand-in game room shows: its title and a way back to the main screen.
#pragma once

void AddPlaceholderPage(const char *title);
const int kPlaceholderBackButton = 1000; // to the main screen
