// The resource script, one resource a line (a line starting with "#" is a comment; texts are UTF-8 in quotes,
// colours #rrggbb):
//   string ID "text"
//   bitmap ID W H SHAPE #colour [key #colour] [label "text"]   packed 32-bit bitmap (RT_BITMAP)
//   dib ID W H SHAPE #colour [key #colour] [label "text"]      8-bit bitmap file (type "DIB")
//   icon ID W H SHAPE #colour [key #colour] [label "text"]     icon group ID of one 32-bit picture ID
//                                                               (RT_GROUP_ICON, RT_ICON), the key transparent
//   palette ID #colour...                                      RIFF palette of 256 (type "PAL")
//   wave ID HERTZ MILLISECONDS                                 RIFF wave, 8-bit mono (type "WAVE")
//   menubar ID MENU enabled|disabled COMMAND LABEL-STRING...   Pocket PC menu bar (RT_RCDATA)
//   menu ID / popup "text" / item COMMAND "text" [grayed] / separator / end
//   dialog ID X Y CX CY "title" / CONTROL ID X Y CX CY "text" [default|center|right|group] / end
//     with CONTROL one of static, button, check, radio, group, edit (read-only, scrolling)
//   picture ID W H #key / SHAPE X Y W H #colour ["label"] / end  layered bitmap (RT_BITMAP): the key
//     colour fills what the shapes leave out; SHAPE also up, down (triangles, apex up or down) or text
//   text ID "file"                                             a text file beside the script, its line
//     breaks made CR LF (type "TEXT")
// SHAPE is rect, disc or frame; a key colour fills what the shape leaves out.
// After a bitmap's SHAPE any number of layers, drawn in order before the label:
//   on rect|disc|border X Y W H #colour          a shape in its own rectangle (border: 1 pixel)
//   text X Y W H #colour SIZE "text"              bold text of SIZE pixels centred in the rectangle
#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace rescompile {
struct Resource {
  std::string typeName; // empty for a numeric type
  uint16_t typeId = 0;
  uint16_t id = 0;
  std::vector<uint8_t> bytes;
};
// Files that lines name are read from `folder`.
bool Compile(std::istream &script, std::vector<Resource> &out, std::string &error, const std::string &folder = ".");
} // namespace rescompile
