// The choice widgets of the widget gallery, built into a plane from the data set's views
// and fonts: a group box of two check boxes, a group box of three radio buttons and two
// rows of tabs with a text page each, about 300 x 240 pixels from (x, y).
#pragma once

class vokPlane;

namespace gallery {
constexpr int kOptionsBox = 600, kSoundBox = 601, kMusicBox = 602;
constexpr int kLevelBox = 610, kLevelGroup = 611, kEasy = 612, kNormal = 613, kHard = 614;
constexpr int kTabGroup = 620, kBoardTab = 621, kRulesTab = 622, kSoundTab = 623, kPlayersTab = 624,
              kColoursTab = 625;
constexpr int kPageRect = 629;
constexpr int kFirstPageText = 630; // one text a tab, in the tabs' order
constexpr int kTabCount = 5;
} // namespace gallery

// Needs the data set's product package; "Sound", "Normal" and the "Players" tab start chosen.
void AddChoicesToGallery(vokPlane *plane, int x, int y);
