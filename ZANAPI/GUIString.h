// UTF-16 text with copy-on-write sharing. One value belongs to one thread at a time;
// hand texts to another thread as copies.
#pragma once
#include "ZANAPI/SmartPtr.h"

#include <cstdint>
#include <string>

namespace ZANAPI {
// The shared buffer: chars[length] is always 0 and the capacity only grows.
// A text holds at most kMaxLength units; longer results are cut there.
class GUIStringData : public RefCount {
public:
  static constexpr uint32_t kMaxLength = 65534;

  explicit GUIStringData(uint32_t reserve = 0);
  GUIStringData(const GUIStringData &other);
  GUIStringData(const GUIStringData &source, uint32_t start, uint32_t count);
  explicit GUIStringData(const char *bytes);
  explicit GUIStringData(const char16_t *units);
  explicit GUIStringData(const std::string &bytes);
  GUIStringData &operator=(const GUIStringData &) = delete;
  ~GUIStringData() override;

  void AssignBytes(const char *bytes, uint32_t count);
  void AssignChars(const char16_t *units, uint32_t count);
  void AssignSub(const GUIStringData &source, uint32_t start, uint32_t count);
  void Append(const GUIStringData &source, uint32_t start, uint32_t count);
  void AppendBytes(const char *bytes, uint32_t count);
  void AppendChar(char16_t ch);
  void Insert(uint32_t position, const GUIStringData &source);
  void Erase(uint32_t position, uint32_t count);
  void Fill(char16_t ch, uint32_t start, uint32_t count);
  void Reserve(uint32_t n, bool doubled);
  void SetLength(uint32_t n);

  uint16_t Length() const { return length_; }
  uint16_t Capacity() const { return capacity_; }
  const char16_t *Chars() const { return chars_; }
  char16_t *Chars() { return chars_; }

private:
  void Grow(uint32_t units);
  void AppendUnits(const char16_t *units, uint32_t count);

  char16_t *chars_ = nullptr;
  uint16_t length_ = 0;
  uint16_t capacity_ = 0;
};

class GUIString {
public:
  static constexpr uint32_t kMaxLength = GUIStringData::kMaxLength;

  GUIString();
  GUIString(const char *bytes);        // NOLINT: texts convert implicitly, as callers expect
  GUIString(const char16_t *units);    // NOLINT
  GUIString(const std::string &bytes); // NOLINT
  GUIString(const GUIString &other, uint32_t start, uint32_t count);

  uint32_t Length() const { return data_->Length(); }
  bool IsEmpty() const { return Length() == 0; }
  char16_t At(uint32_t index) const { return index < Length() ? data_->Chars()[index] : 0; }
  char16_t operator[](uint32_t index) const { return At(index); }
  const char16_t *Chars() const { return data_->Chars(); }
  const GUIStringData *Data() const { return data_.Get(); }

  GUIString &Append(const GUIString &other, uint32_t start, uint32_t count);
  GUIString &Append(const GUIString &other) { return Append(other, 0, other.Length()); }
  GUIString &Append(const char *bytes);
  GUIString &Append(char16_t ch);
  GUIString &Insert(uint32_t position, const GUIString &other);
  GUIString &Erase(int32_t position, uint32_t count);
  char16_t SetChar(uint32_t index, char16_t ch);
  GUIString &Fill(char16_t ch, uint32_t start, uint32_t count);
  void Reserve(uint32_t n, bool doubled = false);
  void SetLength(uint32_t n);
  GUIString &ToLower();

  int Compare(const GUIString &other) const;
  int CompareNoCase(const GUIString &other) const;
  int Find(char16_t ch, int32_t from = 0) const;
  int Find(const GUIString &text, int32_t from = 0) const;
  int FindOneOf(const GUIString &set, int32_t from = 0) const;
  int FindLast(char16_t ch, int32_t from = -1) const;

  std::string &ToStdString(std::string &out) const;
  std::string ToStdString() const;
  std::u16string ToWideString() const;

  GUIString &operator+=(const GUIString &other) { return Append(other); }
  GUIString &operator+=(char16_t ch) { return Append(ch); }
  bool operator==(const GUIString &other) const { return Compare(other) == 0; }
  bool operator<(const GUIString &other) const { return Compare(other) < 0; }

  static const SmartPtr<GUIStringData> &GetEmptyData();

private:
  void CopyOnWrite();
  SmartPtr<GUIStringData> data_;
};

GUIString operator+(GUIString a, const GUIString &b);

// The empty text, for callers that return a reference.
extern const GUIString EmptyGUIString;
} // namespace ZANAPI
