/*
 * Draws the views of the video poker game as short texts of drawing commands, one command a line,
 * and stores each as a sprite in a package. Small helpers write single commands, larger ones join
 * them into button states, pay tables, cards and whole pictures, with a "cel" line opening each
 * cel. The builder at the end gathers pairs of view number and text into one list, then renders
 * and adds them in that order, stopping at the first error. Places come from the game's layout
 * header and payouts from its rules, so tables, highlights and frames line up only while they
 * share the same sums.
 */
#include "videopoker.h"
#include "drawing.h"
#include "Demo/videopoker/VideoPokerLayout.h"
#include "Demo/videopoker/rules/VideoPokerPayTable.h"
#include "platform/restype.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace discbuilder {
namespace {
using namespace videopokerlayout;
const char *const kCabinet = "5A0E16", *const kScreen = "101838", *const kGold = "F8E070", *const kIvory = "FBF8EE";

// An empty sprite means the drawing text was refused, and the error then gets the view's number in
// front so the bad view can be found. Otherwise the result of storing it is passed on, where empty
// text means success.
std::string Add(Packages &packages, const std::filesystem::path &package, uint32_t number, const std::string &text) {
  std::string error;
  std::vector<uint8_t> sprite = MakeDrawnSprite(text, error);
  return sprite.empty() ? "view " + std::to_string(number) + ": " + error : packages.Add(package, kResTEX, number, sprite);
}

// The label goes last because it may hold spaces, as "Bet Max" does. With no label nothing follows
// the colour, not even a space. The closing newline lets callers simply add commands together.
std::string Box(const char *shape, int x, int y, int w, int h, const char *colour, const std::string &label = "") {
  std::ostringstream line;
  line << shape << " " << x << " " << y << " " << w << " " << h << " " << colour;
  if (!label.empty())
    line << " " << label;
  return line.str() + "\n";
}

std::string Text(int x, int y, int w, int h, const char *colour, int pixels, const std::string &words) {
  std::ostringstream line;
  line << "text " << x << " " << y << " " << w << " " << h << " " << colour << " " << pixels << " " << words << "\n";
  return line.str();
}

// A button's four cels: normal, pressed, disabled, highlighted.
std::string ButtonCels(int x, int y, int w, int h, const std::string &label) {
  std::string cels;
  for (const char *colour : {"C8A040", "A88020", "6A6A6A", "F0C860"})
    cels += "cel\n" + Box("rect", x, y, w, h, colour, label) + Box("frame", x, y, w, h, "3A2A10");
  return cels;
}

// A radio button's eight cels: the four states unchosen, then chosen.
std::string RadioCels(int x, int y, int w, int h, const std::string &label) {
  // Chosen cels follow the unchosen ones in the same state order, so a cel is state + 4 when
  // chosen: pressed is cel 1 unchosen and cel 5 chosen. Chosen ones also differ in shape, taking a
  // "border" where the others take a "frame".
  std::string cels;
  for (const char *colour : {"3A4A7A", "2A3A6A", "505050", "4A5A9A"})
    cels += "cel\n" + Box("rect", x, y, w, h, colour, label) + Box("frame", x, y, w, h, "8090C0");
  for (const char *colour : {"C8A040", "A88020", "707070", "F0C860"})
    cels += "cel\n" + Box("rect", x, y, w, h, colour, label) + Box("border", x, y, w, h, "FFF0A0");
  return cels;
}

// The pay tables' row names by variant, class 0 first.
const std::vector<std::vector<std::string>> kRowNames = {
    {"Royal Flush", "Straight Flush", "Four of a Kind", "Full House", "Flush", "Straight", "Three of a Kind",
     "Two Pair", "Jacks or Better"},
    {"Royal Flush", "Straight Flush", "Four of a Kind", "Full House", "Flush", "Straight", "Three of a Kind",
     "Two Pair", "Jacks or Better"},
    {"Royal Flush", "Straight Flush", "Four Aces", "Four J, Q or K", "Four 2s to 10s", "Full House", "Flush",
     "Straight", "Three of a Kind", "Two Pair", "Jacks or Better"},
    {"Royal Flush", "Straight Flush", "Four of a Kind", "Full House", "Flush", "Straight", "Three of a Kind",
     "Two Pair", "Tens or Better"},
    {"Royal Flush", "Straight Flush", "Four of a Kind", "Full House", "Flush", "Straight", "Three of a Kind",
     "Two Pair", "Tens or Better"},
    {"Natural Royal", "Four Deuces", "Wild Royal", "Five of a Kind", "Straight Flush", "Four of a Kind",
     "Full House", "Flush", "Straight", "Three of a Kind"},
    {"Natural Royal", "Four Deuces", "Wild Royal", "Five of a Kind", "Straight Flush", "Four of a Kind",
     "Full House", "Flush", "Straight", "Three of a Kind"},
    {"Natural Royal", "Four Deuces", "Wild Royal", "Five of a Kind", "Straight Flush", "Four of a Kind",
     "Full House", "Flush", "Straight", "Three of a Kind"},
    {"Natural Royal", "Five of a Kind", "Joker Royal", "Straight Flush", "Four of a Kind", "Full House", "Flush",
     "Straight", "Three of a Kind", "Two Pair", "Kings or Better"},
    {"Natural Royal", "Five of a Kind", "Joker Royal", "Straight Flush", "Four of a Kind", "Full House", "Flush",
     "Straight", "Three of a Kind", "Two Pair"},
    {"Four Deuces + Joker", "Natural Royal", "Four Deuces", "Wild Royal", "Five of a Kind", "Straight Flush",
     "Four of a Kind", "Full House", "Flush", "Straight", "Three of a Kind"},
};
// Indexed by variant like the row names above, but the view numbers do not run in that order:
// variant 0 is 80021 and variant 3 is 80014. Keep both tables in step when a variant is added or
// moved.
const int kPayTableViews[11] = {80021, 80015, 80016, 80014, 80017, 80020, 80022, 80018, 80023, 80024, 80019};
const char *const kMachineNames[9] = {"Tens or Better (6/5)", "Deuces Wild (15/11)", "Jacks Bonus",
                                      "Jacks or Better (9/6)", "Tens or Better (9/6)", "Jacks or Better (6/5)",
                                      "Deuces Wild (10/8)", "Deuces and Joker", "Deuces Wild (16/13)"};
// The variant behind each machine name, by the same index: machine 0, "Tens or Better (6/5)",
// plays variant 3. Variants 8 and 9 belong to no machine here, though their pay tables are still
// built.
const int kMachineVariants[9] = {3, 6, 2, 0, 4, 1, 7, 10, 5};

// Row 0 starts at the table's top; the "Bet" headings stand in the 16 pixels above it.
int RowY(int row) { return kTableTop + row * kRowHeight; }
// Bets count from 1, hence the minus one: bet 1 starts right where the name column ends, and a bet
// of 0 would land on the names.
int BetX(int bet) { return kTableLeft + kNameWidth + (bet - 1) * kBetWidth; } // bets 1..5

// The rules decide how many rows are drawn, while the names come from the table above without a
// bounds check, so that table must hold at least as many names for the variant as the rules have
// rows.
std::string PayTable(int variant) {
  const int rows = videopoker::GetPayTableRows(variant);
  std::string t = "size 640 480\ncel\n" + Box("rect", kTableLeft, kTableTop - 16, kTableRight - kTableLeft, 16 + rows * kRowHeight, kScreen);
  for (int bet = 1; bet <= 5; ++bet)
    t += Text(BetX(bet), kTableTop - 16, kBetWidth, 16, "A0B0E0", 10, "Bet " + std::to_string(bet));
  for (int row = 0; row < rows; ++row) {
    t += Text(kTableLeft + 4, RowY(row), kNameWidth - 8, kRowHeight, kGold, 10, kRowNames[size_t(variant)][size_t(row)]);
    for (int bet = 1; bet <= 5; ++bet)
      t += Text(BetX(bet), RowY(row), kBetWidth, kRowHeight, kIvory, 10,
                std::to_string(videopoker::GetPayout(variant, row, bet)));
  }
  return t;
}

// Cels 0..4 the bet columns; then per row the row and its five cells.
std::string Highlights(int rows) {
  // Row r has cel 5 + 6 * r, and its cell for a bet is that plus the bet. Row 2 is cel 17 and its
  // cell for bet 3 is cel 20; nine rows make 59 cels.
  std::string t = "size 640 480\n";
  for (int bet = 1; bet <= 5; ++bet)
    t += "cel\n" + Box("frame", BetX(bet), kTableTop - 16, kBetWidth, 16 + rows * kRowHeight, "F8F040");
  for (int row = 0; row < rows; ++row) {
    t += "cel\n" + Box("frame", kTableLeft, RowY(row), kTableRight - kTableLeft, kRowHeight, "F8F040");
    for (int bet = 1; bet <= 5; ++bet)
      t += "cel\n" + Box("border", BetX(bet), RowY(row), kBetWidth, kRowHeight, "FF4040");
  }
  return t;
}

std::string Cards() {
  // A card's cel is suit * 13 + rank with the ace as rank 0, so the queen of diamonds is 2 * 13 +
  // 11 = 37. The joker comes after the 52 cards as cel 52.
  const char *const ranks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // The doubled backslash keeps each sign as a plain six-character escape in the drawing text. The
  // suit order differs from the sampler's cards, so cel numbers can't be carried over.
  const char *const suits[4] = {"\\u2660", "\\u2663", "\\u2666", "\\u2665"}; // spades, clubs, diamonds, hearts
  const char *const inks[4] = {"202020", "202020", "C02020", "C02020"};
  std::string t = "size 52 72\n";
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 13; ++rank)
      t += "cel\n" + Box("rect", 0, 0, kCardWidth, kCardHeight, kIvory) + Box("frame", 0, 0, kCardWidth, kCardHeight, "404040") +
           Text(2, 8, kCardWidth - 4, 26, inks[suit], 20, ranks[rank]) + Text(2, 36, kCardWidth - 4, 26, inks[suit], 22, suits[suit]);
  t += "cel\n" + Box("rect", 0, 0, kCardWidth, kCardHeight, "F8E8A0") + Box("frame", 0, 0, kCardWidth, kCardHeight, "404040") +
       Text(2, 14, kCardWidth - 4, 22, "6020A0", 13, "JOKER") + Text(2, 38, kCardWidth - 4, 24, "6020A0", 20, "\\u2605");
  return t;
}

std::string RoomPicture() {
  // The cabinet fills the whole picture and must come first, since the panels, slot and words lie
  // on it. The black slot opening has the same place and size as the last coin cel; move both
  // together.
  std::string t = "size 640 480\ncel\n" + Box("rect", 0, 0, 640, 480, kCabinet) +
                  Box("rect", 110, 4, 420, 206, "2A0810") + Box("rect", 110, 212, 420, 34, "2A0810") +
                  Box("rect", 110, 250, 420, 160, "0E3A20") + Box("frame", 110, 250, 420, 160, kGold) +
                  Box("rect", kSlotLeft, kSlotTop, kSlotWidth, kSlotHeight, "303030") +
                  Box("frame", kSlotLeft, kSlotTop, kSlotWidth, kSlotHeight, kGold) +
                  Box("rect", kSlotLeft + 50, kSlotTop + 10, 20, 30, "000000") +
                  Text(kSlotLeft, kSlotTop + 44, kSlotWidth, 22, kGold, 11, "Insert credits") +
                  Text(4, 200, 104, 40, kGold, 14, "VIDEO") + Text(4, 230, 104, 40, kGold, 14, "POKER") +
                  Box("rect", 0, 410, 640, 45, "3A0810");
  return t;
}

std::string Buttons(int id) {
  const char *const labels[6] = {"Bet Max", "Bet One", "Release All", "Hold All", "Deal / Draw", "Cash Out"};
  // The id, 0 to 5, picks both the label and the place along the row, so reordering the labels
  // moves the buttons too.
  return "size 640 480\n" + ButtonCels(kButtonLeft + id * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight, labels[id]);
}

std::string DealAnimation() {
  std::string t = "size 52 100\n";
  // The card is drawn this far down the picture, so a picture placed at kDealY has its card at
  // kCardY. The widths grow about the card's middle: in a 52-wide card, 8 starts at 22 and 52 at
  // 0.
  const int offset = kCardY - kDealY;
  for (int width : {8, 22, 38, 52})
    t += "cel\n" + Box("rect", (kCardWidth - width) / 2, offset, width, kCardHeight, "3050A0") +
         Box("frame", (kCardWidth - width) / 2, offset, width, kCardHeight, "E0E0F0");
  return t;
}

std::string Coins() {
  // The coin falls 12 pixels a cel, from 60 above the slot's top to 12 above it. Its 24 pixels
  // from +48 share their centre, +60, with the 20-wide opening from +50.
  std::string t = "size 640 480\n";
  for (int step = 0; step < 5; ++step)
    t += "cel\n" + Box("disc", kSlotLeft + 48, kSlotTop - 60 + step * 12, 24, 24, "F8D040");
  // The last cel is the slot's own opening: the coin has gone in.
  return t + "cel\n" + Box("rect", kSlotLeft + 50, kSlotTop + 10, 20, 30, "000000");
}

// The floor: its two buttons, the second picture, and the machine choice.
std::string FloorPicture(const char *title) {
  // The text ends inside its one cel, so a caller can add more commands to the same picture.
  return "size 640 480\ncel\n" + Box("rect", 0, 0, 640, 480, "1E3A28") + Box("rect", 0, 0, 640, 52, "12261A") +
         Text(0, 8, 640, 36, kGold, 24, title) + Box("rect", 0, 455, 640, 25, "12261A");
}

} // namespace

std::string BuildVideoPokerViews(Packages &packages, const std::filesystem::path &package) {
  struct View {
    uint32_t number;
    std::string text;
  };
  // The frame 80012 is sized for eleven rows, the longest table, and stands 4 pixels outside it:
  // the extra 24 in height are the 16 of headings plus 4 above and below. The highlights go by row
  // count, not variant: 80027 for nine rows, 80026 for ten, 80028 for eleven.
  std::vector<View> views = {{3208000, RoomPicture()}, {3208001, Cards()}, {80025, DealAnimation()}, {80011, Coins()},
                             {80012, "size 640 480\ncel\n" + Box("frame", kTableLeft - 4, kTableTop - 20, kTableRight - kTableLeft + 8, 11 * kRowHeight + 24, kGold)},
                             {80013, "size 640 480\n" + ButtonCels(kSlotLeft, kSlotTop, kSlotWidth, kSlotHeight, "")},
                             {80030, "size 52 72\ncel\n" + Box("rect", 0, 0, kCardWidth, 13, "E02020", "WILD")},
                             {80026, Highlights(10)}, {80027, Highlights(9)}, {80028, Highlights(11)}};
  for (int id = 0; id < 6; ++id)
    views.push_back({uint32_t(80003 + id), Buttons(id)});
  for (int variant = 0; variant < 11; ++variant)
    views.push_back({uint32_t(kPayTableViews[variant]), PayTable(variant)});
  // The casino floor.
  views.push_back({3200500, FloorPicture("The casino floor")});
  views.push_back({3200515, FloorPicture("The casino floor") + Text(0, 200, 640, 40, kIvory, 16, "Choose a machine from the Games menu")});
  views.push_back({3200504, FloorPicture("Choose a machine and a credit value")});
  views.push_back({3200501, "size 640 480\n" + ButtonCels(120, 200, 160, 60, "The floor")});
  views.push_back({3200502, "size 640 480\n" + ButtonCels(360, 200, 160, 60, "Machines")});
  // This frame and the next stand 4 pixels outside the two floor buttons, 120 - 4 = 116 and 160 +
  // 8 = 168, so they must move with them.
  views.push_back({3200576, "size 640 480\ncel\n" + Box("frame", 116, 196, 168, 68, kGold)});
  views.push_back({3200577, "size 640 480\ncel\n" + Box("frame", 356, 196, 168, 68, kGold)});
  std::string machines = "size 640 480\n";
  for (int i = 0; i < 9; ++i) {
    const std::string label = kMachineNames[i];
    // Steps of 42 leave 6 pixels between the 36-high buttons; the ninth ends at 62 + 336 + 36 =
    // 434, above the floor's bottom strip at 455.
    views.push_back({uint32_t(3200505 + i), "size 640 480\n" + RadioCels(330, 62 + 42 * i, 290, 36, label)});
    const int variant = kMachineVariants[i];
    // Cel i describes the machine of radio button i, quoting its variant's top row at the highest
    // bet, 5.
    machines += "cel\n" + Box("rect", 40, 64, 250, 130, kScreen) + Box("frame", 40, 64, 250, 130, kGold) +
                Text(44, 70, 242, 28, kGold, 15, kMachineNames[i]) +
                Text(44, 104, 242, 22, kIvory, 11, kRowNames[size_t(variant)][0] + " pays " +
                                                      std::to_string(videopoker::GetPayout(variant, 0, 5)) + " at 5 credits") +
                Text(44, 130, 242, 22, kIvory, 11, std::to_string(videopoker::GetPayTableRows(variant)) + " paying hands");
  }
  views.push_back({3200514, machines});
  views.push_back({3200557, "size 120 44\n" + ButtonCels(0, 0, 120, 44, "Play")});
  views.push_back({3200558, "size 120 44\n" + ButtonCels(0, 0, 120, 44, "Main screen")});
  const char *const values[12] = {"$0.05", "$0.10", "$0.25", "$1", "$5", "$10", "$25", "$50", "$100", "$250", "$500", "$1,000"};
  std::string denominations = "size 200 26\n";
  for (const char *value : values)
    denominations += "cel\n" + Text(0, 0, 200, 26, kGold, 14, std::string(value) + " a credit");
  views.push_back({3200571, denominations});
  const char *const radios[4] = {"$1", "$5", "$25", "$100"};
  // Four 58-wide buttons 64 apart end at 290, level with the right edge of the machine panel above
  // them.
  for (int i = 0; i < 4; ++i)
    views.push_back({uint32_t(3200572 + i), "size 640 480\n" + RadioCels(40 + 64 * i, 256, 58, 34, radios[i])});
  // Views before a failing one have already been handed to the package by then.
  for (const View &view : views)
    if (std::string error = Add(packages, package, view.number, view.text); !error.empty())
      return error;
  return "";
}
} // namespace discbuilder
