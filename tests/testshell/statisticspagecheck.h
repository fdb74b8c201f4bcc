// Statistics pages built from game blocks at their limits, and the check of such a page.
#pragma once
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/testshell/png.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

// A game block filled with one repeated unit: every byte 0xFF or 0x7F; every 32-bit or
// 16-bit field at its top or bottom wherever it stands; floats at their top, and NaNs. A
// fill that makes no field negative shows no negative number either.
struct BlockFill {
  const char *name;
  std::vector<uint8_t> unit;
  bool noNegativeField;
};

inline std::vector<BlockFill> BlockFills() {
  return {{"all_ff", {0xFF}, false},
          {"all_7f", {0x7F}, true},
          {"int32_top", {0xFF, 0xFF, 0xFF, 0x7F}, false},
          {"int16_top", {0xFF, 0x7F}, true},
          {"float_top", {0xFF, 0xFF, 0x7F, 0x7F}, false},
          {"int32_bottom", {0x00, 0x00, 0x00, 0x80}, false}};
}

// One field at its top or bottom, the rest of the block small: a unit written at one offset
// (every second byte in turn) over a block of small 32-bit values (1). Its four bytes are a
// 32-bit or 16-bit field there, a float, or the upper half of a double (-0.0 and 2^31 in
// both widths among them).
struct FieldFill {
  const char *name;
  std::vector<uint8_t> unit;
  bool noNegativeField;
};

inline std::vector<FieldFill> FieldFills() {
  // A unit's high bytes stand at the top of fields that begin at odd offsets (packed
  // blocks), so no fill promises positive fields.
  return {{"field_int32_top", {0xFF, 0xFF, 0xFF, 0x7F}, false},
          {"field_int32_bottom", {0x00, 0x00, 0x00, 0x80}, false}, // also -0.0 as a float or a double
          {"field_int16_top", {0xFF, 0x7F}, false},
          {"field_float_2e31", {0x00, 0x00, 0x00, 0x4F}, false},
          {"field_double_2e31", {0x00, 0x00, 0xE0, 0x41}, false}};
}

inline void PrintTo(const FieldFill &fill, std::ostream *out) { *out << fill.name; }

// Every game block of the player filled so; the caller writes the file.
inline void FillGameBlocks(Player &player, Shell &shell, const BlockFill &fill) {
  for (int game = 0; game < shell.GetNumberOfGameSettings(); ++game)
    if (uint8_t *block = player.GetGameSettings(game))
      for (int i = 0; i < shell.GetSettingsSize(game); ++i)
        block[i] = fill.unit[static_cast<size_t>(i) % fill.unit.size()];
}

// Every game block of the player small, with the unit at `offset` where it fits.
inline void FillGameBlocksAt(Player &player, Shell &shell, const FieldFill &fill, int offset) {
  for (int game = 0; game < shell.GetNumberOfGameSettings(); ++game)
    if (uint8_t *block = player.GetGameSettings(game)) {
      const int size = shell.GetSettingsSize(game);
      for (int i = 0; i < size; ++i)
        block[i] = i % 4 == 0 ? 1 : 0;
      for (size_t k = 0; k < fill.unit.size() && offset + static_cast<int>(k) < size; ++k)
        block[offset + static_cast<int>(k)] = fill.unit[k];
    }
}

// A statistics page read from blocks so filled: every text on the dialog fits its box,
// stands inside the dialog and inside the frame it begins in, covers no other text and
// shows no number that no count, score or average can be (a NaN, an infinity, a number
// past every field's top, an average past a 32-bit count's, a negative zero, a negative
// number from fields that are not, a part above its whole in "n of m").
inline void ExpectStatisticsPageWhole(const vokPlane &dialog, bool noNegativeField, const std::string &where) {
  struct Ink {
    int left, top, right, bottom;
    std::string text;
  };
  std::vector<Ink> inks;
  for (int i = 0; i < dialog.GetCastSize(); ++i) {
    auto *text = dynamic_cast<vokText *>(dialog.GetCastMember(i));
    if (!text || text->IsHidden() || !text->GetText() || !*text->GetText() || text->GetLineHeight() <= 0)
      continue;
    const std::string shown = text->GetText();
    SCOPED_TRACE(where + ": " + shown);
    EXPECT_LE(text->GetWrappedWidth(), text->GetTextWidth()) << "wider than its box";
    const int lines = text->CountLines();
    EXPECT_LE(lines, std::max(1, text->GetTextHeight() / text->GetLineHeight())) << "more lines than its box holds";
    const int width = text->GetWrappedWidth(), spare = text->GetTextWidth() - width;
    const uint32_t align = text->GetAlignment();
    const int left = text->GetLeft() + (align & kAlignRight ? spare : align & kAlignCenter ? spare / 2 : 0);
    inks.push_back({left, text->GetTop(), left + width, text->GetTop() + lines * text->GetLineHeight(), shown});
    EXPECT_GE(left, 0) << "past the dialog's left edge";
    EXPECT_LE(left + width, dialog.GetWidth()) << "past the dialog's right edge from " << left;
    const vokList &frames = dialog.GetControls(kControlGroupBoxes);
    for (int f = 0; f < frames.Size(); ++f) {
      const auto *frame = dynamic_cast<const vokFeature *>(frames.At(f));
      if (!frame)
        continue;
      const int right = frame->GetLeft() + frame->GetWidth(), bottom = frame->GetTop() + frame->GetHeight();
      if (frame->IsShown() && text->GetLeft() >= frame->GetLeft() && text->GetLeft() < right &&
          text->GetTop() >= frame->GetTop() && text->GetTop() < bottom) {
        EXPECT_LE(left + width, right) << "past the right edge of its frame";
      }
    }
    std::string word;
    for (size_t at = 0; at <= shown.size(); ++at) {
      if (at < shown.size() && std::isalpha(static_cast<unsigned char>(shown[at]))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(shown[at])));
        continue;
      }
      EXPECT_TRUE(word != "nan" && word != "inf" && word != "infinity") << "not a number";
      word.clear();
    }
    size_t digits = 0;
    for (size_t at = 0; at <= shown.size(); ++at) {
      if (at < shown.size() && std::isdigit(static_cast<unsigned char>(shown[at]))) {
        ++digits;
        continue;
      }
      const size_t start = at - digits;
      if (digits > 0 && noNegativeField) {
        EXPECT_FALSE(start > 0 && shown[start - 1] == '-') << "a negative number";
      }
      if (digits > 0 && start > 0 && shown[start - 1] == '-') {
        size_t end = start;
        while (end < shown.size() && (shown[end] == '.' || std::isdigit(static_cast<unsigned char>(shown[end]))))
          ++end;
        EXPECT_NE(shown.substr(start, end - start).find_first_not_of("0."), std::string::npos) << "a negative zero";
      }
      // An average (a number with decimals) lies within a 32-bit count.
      if (digits > 0 && at < shown.size() && shown[at] == '.' && !(start > 0 && shown[start - 1] == '.')) {
        EXPECT_TRUE(digits < 10 || (digits == 10 && shown.compare(start, 10, "2147483647") <= 0))
            << "an average past a 32-bit count's top";
      }
      // Beyond 4294967295, the top of a 32-bit field; decimals stand after a point.
      if (digits > 0 && !(start > 0 && shown[start - 1] == '.')) {
        EXPECT_TRUE(digits < 10 || (digits == 10 && shown.compare(start, 10, "4294967295") <= 0))
            << "a number past every field's top";
      }
      digits = 0;
    }
    // "n of m": the part never above its whole.
    for (size_t of = shown.find(" of "); of != std::string::npos; of = shown.find(" of ", of + 1)) {
      size_t before = of;
      while (before > 0 && std::isdigit(static_cast<unsigned char>(shown[before - 1])))
        --before;
      const size_t after = of + 4;
      size_t end = after;
      while (end < shown.size() && std::isdigit(static_cast<unsigned char>(shown[end])))
        ++end;
      if (before < of && end > after && of - before < 19 && end - after < 19) {
        EXPECT_LE(std::stoll(shown.substr(before, of - before)), std::stoll(shown.substr(after, end - after)))
            << "a part above its whole";
      }
    }
  }
  for (size_t a = 0; a < inks.size(); ++a)
    for (size_t b = a + 1; b < inks.size(); ++b) {
      const Ink &x = inks[a], &y = inks[b];
      EXPECT_TRUE(x.right <= y.left || y.right <= x.left || x.bottom <= y.top || y.bottom <= x.top)
          << where << ": \"" << x.text << "\" meets \"" << y.text << "\"";
    }
}

// With the signed-in person's blocks filled each way in turn, every game's page is opened
// from the program's room, checked and kept as a picture named after `kind`; answers the
// number of pages checked.
template <class Program> int CheckEveryStatisticsPage(Program &program, Shell &shell, const std::string &kind) {
  int pages = 0;
  for (const BlockFill &fill : BlockFills()) {
    Player &me = *shell.GetMainPlayer();
    FillGameBlocks(me, shell, fill);
    EXPECT_TRUE(me.Write());
    gCurrentShellRoom->OpenStatistics();
    program.RunFrames(2);
    if (!gStatisticsDialog) {
      ADD_FAILURE() << "no statistics dialog";
      return pages;
    }
    EXPECT_STREQ(gStatisticsDialog->GetSelectedPlayer().GetSettings()->name, me.GetSettings()->name);
    for (int game = 0; game < shell.GetNumberOfGameSettings(); ++game) {
      RoomInterface *descriptor = shell.GetRoomInterface(game);
      if (!descriptor || !descriptor->OffersStatistics())
        continue;
      gStatisticsDialog->ShowGame(game);
      program.RunFrames(1);
      const std::string where = std::string(fill.name) + "_" + kind + std::to_string(game);
      ExpectStatisticsPageWhole(*gStatisticsDialog, fill.noNegativeField, where);
      gApplication->GetWindow()->RedrawAll();
      SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("statistics_" + where));
      ++pages;
    }
    gCurrentShellRoom->CloseStatistics();
    program.RunFrames(1);
  }
  return pages;
}

// The same with one field at a time at its top or bottom (FieldFills), at every second byte
// of the largest block; no pictures. Answers the number of pages checked.
template <class Program>
int CheckEveryStatisticsPageFieldByField(Program &program, Shell &shell, const FieldFill &fill, const std::string &kind) {
  int pages = 0, largest = 0;
  for (int game = 0; game < shell.GetNumberOfGameSettings(); ++game)
    largest = std::max(largest, shell.GetSettingsSize(game));
  for (int offset = 0; offset < largest; offset += 2) {
    Player &me = *shell.GetMainPlayer();
    FillGameBlocksAt(me, shell, fill, offset);
    EXPECT_TRUE(me.Write());
    gCurrentShellRoom->OpenStatistics();
    program.RunFrames(2);
    if (!gStatisticsDialog) {
      ADD_FAILURE() << "no statistics dialog";
      return pages;
    }
    for (int game = 0; game < shell.GetNumberOfGameSettings(); ++game) {
      RoomInterface *descriptor = shell.GetRoomInterface(game);
      if (!descriptor || !descriptor->OffersStatistics() || offset >= shell.GetSettingsSize(game))
        continue;
      gStatisticsDialog->ShowGame(game);
      program.RunFrames(1);
      ExpectStatisticsPageWhole(*gStatisticsDialog, fill.noNegativeField,
                                std::string(fill.name) + "_at_" + std::to_string(offset) + "_" + kind + std::to_string(game));
      ++pages;
    }
    gCurrentShellRoom->CloseStatistics();
    program.RunFrames(1);
  }
  return pages;
}
