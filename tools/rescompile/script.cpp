/*
 * Reads a resource script line by line and appends finished binary resources to the caller's
 * vector. Compile cuts a line into words with Split and hands them to one Parser, whose Line
 * either builds a resource at once through the encoders or opens a menu, dialog or picture block.
 * While a block is open, later lines go to that block's own method, which gathers parts in the
 * parser's fields until "end" encodes them. Strings are held back to the end of the script. The
 * first bad line stops the run with its number in the error, and resources added before it stay in
 * the vector.
 */
#include "script.h"

#include "encode.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace rescompile {
namespace {
// Win32 RT_ type numbers. Resources using them have an empty typeName; the DIB, PAL, WAVE and TEXT
// ones carry a name and typeId 0 instead.
const uint16_t kBitmap = 2, kIcon = 3, kIconGroup = 14, kMenu = 4, kDialog = 5, kString = 6, kRcData = 10;

// Words and quoted texts ("\"" and "\\" escape).
bool Split(const std::string &line, std::vector<std::string> &words) {
  // The loop has no step of its own because each branch moves i past what it consumed.
  for (size_t i = 0; i < line.size();) {
    if (line[i] == ' ' || line[i] == '\t') {
      // A # starts a comment only before the first word, since later words such as #ff8000 are
      // colours.
      ++i;
    } else if (line[i] == '#' && words.empty()) {
      break;
    } else if (line[i] == '"') {
      // The opening quote stays on the word as a marker, so IsText can tell "12" in quotes from a
      // bare 12, and an empty text is still a non-empty word. The closing quote is dropped.
      std::string text = "\"";
      for (++i; i < line.size() && line[i] != '"'; ++i)
        text += (line[i] == '\\' && i + 1 < line.size()) ? line[++i] : line[i];
      // Reaching the end of the line here means that no closing quote was found; otherwise the
      // increment steps over it.
      if (i++ >= line.size())
        return false;
      words.push_back(text);
    } else {
      size_t end = line.find_first_of(" \t", i);
      words.push_back(line.substr(i, end - i));
      i = end == std::string::npos ? line.size() : end;
    }
  }
  return true;
}

bool Number(const std::string &word, int &value) {
  try {
    size_t used = 0;
    // Base 0 lets the prefix choose the base: 0x10 gives 16 and 010 gives 8. Text without digits
    // or beyond int throws and becomes false.
    value = std::stoi(word, &used, 0);
    // Trailing characters are refused, but value has been written by then: "12x" returns false and
    // leaves 12.
    return used == word.size();
  } catch (...) {
    return false;
  }
}

bool Colour(const std::string &word, uint32_t &value) {
  if (word.size() != 7 || word[0] != '#')
    return false;
  try {
    value = uint32_t(std::stoul(word.substr(1), nullptr, 16));
    return true;
  } catch (...) {
    return false;
  }
}

// The file's bytes with every line break as CR LF.
bool TextFile(const std::string &path, Bytes &out) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  for (char c; in.get(c);) {
    // Dropping each CR and adding one before each LF gives the same result for LF and CR LF input,
    // without doubling the CR.
    if (c == '\r')
      continue;
    if (c == '\n')
      out.push_back('\r');
    out.push_back(uint8_t(c));
  }
  return true;
}

bool IsText(const std::string &word) { return !word.empty() && word[0] == '"'; }
std::string Text(const std::string &word) { return IsText(word) ? word.substr(1) : word; }

struct Parser {
  std::vector<Resource> &out;
  std::string &error;
  // Collected over the whole script, because strings from distant lines can share one block.
  std::vector<std::pair<uint16_t, std::string>> strings;
  std::string folder;
  std::vector<Popup> popups;
  DialogDesc dialog;
  Picture picture;
  int blockId = -1;
  std::string block; // "menu" or "dialog" while one is open

  bool Fail(const std::string &why) {
    error = why;
    return false;
  }
  // The id is cut to 16 bits here; Line has already limited it to 1 to 65535.
  void Add(std::string typeName, uint16_t typeId, int id, Bytes bytes) {
    out.push_back({std::move(typeName), typeId, uint16_t(id), std::move(bytes)});
  }

  // Shared by bitmap, dib and icon, hence w[0] in the message. The first six words are fixed; what
  // follows is a run of options in any order.
  bool PictureLine(const std::vector<std::string> &w, Picture &p) {
    if (w.size() < 6 || !Number(w[2], p.width) || !Number(w[3], p.height) || !Colour(w[5], p.colour) ||
        p.width <= 0 || p.height <= 0 || p.width > 2048 || p.height > 2048)
      return Fail("expected: " + w[0] + " ID W H SHAPE #colour");
    p.shape = w[4];
    if (p.shape != "rect" && p.shape != "disc" && p.shape != "frame")
      return Fail("unknown shape " + p.shape);
    // Each option advances i by its own word count, and left is checked before its words are read.
    // For "on", LayerBox reads the five words from i + 2 to i + 6, so seven must remain.
    for (size_t i = 6; i < w.size();) {
      size_t left = w.size() - i;
      if (w[i] == "key" && left >= 2 && Colour(w[i + 1], p.key)) {
        p.keyed = true, i += 2;
      } else if (w[i] == "label" && left >= 2) {
        p.label = Text(w[i + 1]), i += 2;
      } else if (w[i] == "on" && left >= 7) {
        if (!LayerBox(w, i + 2, p.layers.emplace_back()))
          return Fail("expected: on SHAPE X Y W H #colour");
        p.layers.back().shape = w[i + 1];
        if (p.layers.back().shape != "rect" && p.layers.back().shape != "disc" && p.layers.back().shape != "border")
          return Fail("unknown layer shape " + w[i + 1]);
        i += 7;
      } else if (w[i] == "text" && left >= 8) {
        Layer &l = p.layers.emplace_back();
        if (!LayerBox(w, i + 1, l) || !Number(w[i + 6], l.textSize) || !IsText(w[i + 7]))
          return Fail("expected: text X Y W H #colour SIZE \"text\"");
        l.shape = "text", l.label = Text(w[i + 7]);
        i += 8;
      } else {
        return Fail("unknown option " + w[i]);
      }
    }
    return true;
  }

  // X Y W H #colour from word `at` on.
  static bool LayerBox(const std::vector<std::string> &w, size_t at, Layer &l) {
    return Number(w[at], l.x) && Number(w[at + 1], l.y) && Number(w[at + 2], l.width) &&
           Number(w[at + 3], l.height) && Colour(w[at + 4], l.colour);
  }

  bool Line(const std::vector<std::string> &w) {
    if (w.empty())
      return true;
    const std::string &what = w[0];
    // An open block takes the line before the id check below, as lines such as "separator" and
    // "end" have no id.
    if (block == "menu")
      return MenuLine(w);
    if (block == "dialog")
      return DialogLine(w);
    if (block == "picture")
      return PictureLayerLine(w);
    int id = 0;
    if (w.size() < 2 || !Number(w[1], id) || id <= 0 || id > 0xFFFF)
      return Fail("expected a resource id after " + what);
    if (what == "string" && w.size() == 3 && IsText(w[2])) {
      strings.push_back({uint16_t(id), Text(w[2])});
    } else if (what == "bitmap" || what == "dib") {
      Picture p;
      if (!PictureLine(w, p))
        return false;
      what == "bitmap" ? Add("", kBitmap, id, PackedBitmap(p)) : Add("DIB", 0, id, BitmapFile(p));
    } else if (what == "icon") {
      Picture p;
      if (!PictureLine(w, p))
        return false;
      // The image is encoded first because the group records its byte size. Both resources use the
      // same id, under different types.
      Bytes image = IconImage(p);
      Add("", kIconGroup, id, IconGroup(p, uint16_t(id), uint32_t(image.size())));
      Add("", kIcon, id, std::move(image));
    } else if (what == "palette") {
      std::vector<uint32_t> colours;
      for (size_t i = 2; i < w.size(); ++i)
        if (uint32_t c; Colour(w[i], c))
          colours.push_back(c);
        else
          return Fail("bad colour " + w[i]);
      Add("PAL", 0, id, RiffPalette(colours));
    } else if (what == "wave") {
      int hertz = 0, ms = 0;
      if (w.size() != 4 || !Number(w[2], hertz) || !Number(w[3], ms) || ms <= 0 || ms > 10000)
        return Fail("expected: wave ID HERTZ MILLISECONDS");
      Add("WAVE", 0, id, RiffWave(hertz, ms));
    } else if (what == "menubar") {
      int menu = 0;
      // Four fixed words plus command and label pairs make an even count: six words describe one
      // button.
      if (w.size() < 4 || !Number(w[2], menu) || (w[3] != "enabled" && w[3] != "disabled") || w.size() % 2)
        return Fail("expected: menubar ID MENU enabled|disabled COMMAND LABEL...");
      std::vector<BarButton> buttons;
      for (size_t i = 4; i + 1 < w.size(); i += 2) {
        int command = 0, label = 0;
        if (!Number(w[i], command) || !Number(w[i + 1], label))
          return Fail("bad menubar button");
        buttons.push_back({uint16_t(command), uint16_t(label)});
      }
      Add("", kRcData, id, MenuBar(uint16_t(menu), w[3] == "enabled", buttons));
    } else if (what == "picture") {
      // Clears the layers of an earlier picture block before this one's are gathered.
      picture = {};
      if (w.size() != 5 || !Number(w[2], picture.width) || !Number(w[3], picture.height) ||
          !Colour(w[4], picture.key) || picture.width <= 0 || picture.height <= 0 || picture.width > 2048 ||
          picture.height > 2048)
        return Fail("expected: picture ID W H #key");
      // From the next line on, PictureLayerLine gets the words until "end".
      block = what, blockId = id;
    } else if (what == "text") {
      if (w.size() != 3 || !IsText(w[2]))
        return Fail("expected: text ID \"file\"");
      Bytes bytes;
      if (!TextFile(folder + "/" + Text(w[2]), bytes))
        return Fail(Text(w[2]) + " cannot be read");
      Add("TEXT", 0, id, bytes);
    } else if (what == "menu" || what == "dialog") {
      block = what, blockId = id;
      // Both are reset whichever block opens, so nothing carries over from an earlier one.
      popups.clear();
      dialog = {};
      if (what == "dialog" && (w.size() != 7 || !Number(w[2], dialog.x) || !Number(w[3], dialog.y) ||
                               !Number(w[4], dialog.cx) || !Number(w[5], dialog.cy) || !IsText(w[6])))
        return Fail("expected: dialog ID X Y CX CY \"title\"");
      if (what == "dialog")
        dialog.title = Text(w[6]);
    } else {
      return Fail("unknown line " + what);
    }
    return true;
  }

  bool MenuLine(const std::vector<std::string> &w) {
    int command = 0;
    // Tested before the check for a missing popup, so a menu may close with none.
    if (w[0] == "end") {
      Add("", kMenu, blockId, MenuTemplate(popups));
      block.clear();
    } else if (w[0] == "popup" && w.size() == 2) {
      popups.push_back({Text(w[1]), {}});
    } else if (popups.empty()) {
      return Fail("menu item before its popup");
    } else if (w[0] == "separator") {
      popups.back().items.push_back({0, "", false, true});
    } else if (w[0] == "item" && w.size() >= 3 && Number(w[1], command)) {
      popups.back().items.push_back({uint16_t(command), Text(w[2]), w.size() > 3 && w[3] == "grayed", false});
    } else {
      return Fail("unknown menu line " + w[0]);
    }
    return true;
  }

  bool PictureLayerLine(const std::vector<std::string> &w) {
    if (w[0] == "end") {
      if (picture.layers.empty())
        return Fail("picture " + std::to_string(blockId) + " has no shapes");
      Add("", kBitmap, blockId, PackedBitmap(picture));
      block.clear();
      return true;
    }
    static const char *const kShapes[] = {"rect", "disc", "frame", "up", "down", "text"};
    Layer l;
    l.shape = w[0];
    bool known = std::find(std::begin(kShapes), std::end(kShapes), w[0]) != std::end(kShapes);
    // Position may be negative and a size may be zero, but neither side may exceed 2048.
    if (!known || w.size() < 6 || w.size() > 7 || !Number(w[1], l.x) || !Number(w[2], l.y) ||
        !Number(w[3], l.width) || !Number(w[4], l.height) || !Colour(w[5], l.colour) ||
        (w.size() == 7 && !IsText(w[6])) || l.width < 0 || l.height < 0 || l.width > 2048 || l.height > 2048)
      return Fail("expected: SHAPE X Y W H #colour [\"label\"]");
    if (w.size() == 7)
      l.label = Text(w[6]);
    picture.layers.push_back(l);
    return true;
  }

  bool DialogLine(const std::vector<std::string> &w) {
    if (w[0] == "end") {
      Bytes bytes;
      // The control kind and option are passed on unchecked by this parser, so whatever
      // DialogTemplate refuses is reported at the "end" line and not at the control's own.
      if (!DialogTemplate(dialog, bytes, error))
        return false;
      Add("", kDialog, blockId, bytes);
      block.clear();
      return true;
    }
    DialogItem item;
    item.kind = w[0];
    if (w.size() < 7 || !Number(w[1], item.id) || !Number(w[2], item.x) || !Number(w[3], item.y) ||
        !Number(w[4], item.cx) || !Number(w[5], item.cy) || !IsText(w[6]))
      return Fail("expected: CONTROL ID X Y CX CY \"text\" [option]");
    item.text = Text(w[6]);
    item.option = w.size() > 7 ? w[7] : "";
    dialog.items.push_back(item);
    return true;
  }
};
} // namespace

bool Compile(std::istream &script, std::vector<Resource> &out, std::string &error, const std::string &folder) {
  // The values follow the order of Parser's fields; adding or moving a field means changing this
  // list too.
  Parser parser{out, error, {}, folder, {}, {}, {}, -1, {}};
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::vector<std::string> words;
    // error must come in empty: that is how a Split failure, which sets no message, is told from a
    // Parser one. Blank and comment lines give no words but still count in the numbering.
    if (!Split(line, words) || !parser.Line(words)) {
      error = "line " + std::to_string(number) + ": " + (error.empty() ? "unclosed quote" : error);
      return false;
    }
  }
  if (!parser.block.empty()) {
    error = parser.block + " " + std::to_string(parser.blockId) + " has no end";
    return false;
  }
  // Adds the string tables after the other resources, with the block number as id: string 17
  // belongs to block 2.
  for (auto &[block, bytes] : StringBlocks(parser.strings))
    out.push_back({"", kString, block, std::move(bytes)});
  return true;
}
} // namespace rescompile
