// A font of the toolkit: measures and draws UTF-16 text. Built once from a descriptor.
#pragma once
#include "ZANAPI/GUI/FontDescriptor.h"
#include "ZANAPI/GUIString.h"

namespace ZANAPI {
class DisplayContext;

class Font : public RefCount {
public:
  enum Style : uint32_t { Bold = 1, Italic = 2, Underline = 4 };

  explicit Font(const FontDescriptor &descriptor)
      : face_(descriptor.face), style_(descriptor.style), size_(descriptor.size) {}

  virtual void Select(DisplayContext *) {}
  // (x, y) is the top-left of the text's cell; drawn in the context's text colour, transparent.
  virtual void DrawString(DisplayContext *, const GUIString &, uint16_t /*start*/, uint16_t /*count*/, int /*x*/,
                          int /*y*/) {}
  virtual int GetStringWidth(const GUIString &, uint16_t /*start*/, uint16_t /*count*/) { return 0; }
  virtual int GetCharWidth(char16_t) { return 0; }
  virtual int GetHeight() { return 0; }
  virtual int GetAscent() { return 0; }
  virtual int GetDescent() { return 0; }

  int GetStringWidth(const GUIString &text) { return GetStringWidth(text, 0, static_cast<uint16_t>(text.Length())); }
  const std::string &GetFace() const { return face_; }
  uint32_t GetStyle() const { return style_; }
  int32_t GetSize() const { return size_; }
  FontDescriptor GetDescriptor() const { return {face_, style_, size_}; }

private:
  std::string face_;
  uint32_t style_;
  int32_t size_;
};
} // namespace ZANAPI
