#include "ZANAPI/GUIString.h"

#include <algorithm>
#include <cstring>

namespace ZANAPI {
namespace {
uint32_t Clip(uint32_t have, uint32_t add) { return std::min(add, GUIStringData::kMaxLength - std::min(have, GUIStringData::kMaxLength)); }

uint32_t ByteLength(const char *bytes) { return bytes ? static_cast<uint32_t>(std::strlen(bytes)) : 0; }

uint32_t UnitLength(const char16_t *units) { return units ? static_cast<uint32_t>(std::char_traits<char16_t>::length(units)) : 0; }

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

// Ordinal comparison after mapping each unit; a prefix sorts first.
template <typename Map> int CompareUnits(const GUIString &a, const GUIString &b, Map map) {
  uint32_t common = std::min(a.Length(), b.Length());
  for (uint32_t i = 0; i < common; ++i) {
    int ca = map(a.At(i)), cb = map(b.At(i));
    if (ca != cb)
      return ca - cb;
  }
  if (a.Length() == b.Length())
    return 0;
  return a.Length() < b.Length() ? -1 : 1;
}
} // namespace

// ---- GUIStringData ----

GUIStringData::GUIStringData(uint32_t reserve) { Grow(Clip(0, reserve) + 1); }

GUIStringData::GUIStringData(const GUIStringData &other) : RefCount() { AssignChars(other.chars_, other.length_); }

GUIStringData::GUIStringData(const GUIStringData &source, uint32_t start, uint32_t count) {
  AssignSub(source, start, count);
}

GUIStringData::GUIStringData(const char *bytes) { AssignBytes(bytes, ByteLength(bytes)); }

GUIStringData::GUIStringData(const char16_t *units) { AssignChars(units, UnitLength(units)); }

GUIStringData::GUIStringData(const std::string &bytes) {
  AssignBytes(bytes.data(), static_cast<uint32_t>(std::min<size_t>(bytes.size(), kMaxLength)));
}

GUIStringData::~GUIStringData() { delete[] chars_; }

void GUIStringData::Grow(uint32_t units) {
  units = std::min(units, kMaxLength + 1);
  if (capacity_ >= units)
    return;
  auto *grown = new char16_t[units]();
  if (chars_)
    std::copy(chars_, chars_ + length_ + 1, grown);
  delete[] chars_;
  chars_ = grown;
  capacity_ = static_cast<uint16_t>(units);
}

void GUIStringData::AssignBytes(const char *bytes, uint32_t count) {
  count = Clip(0, count);
  Grow(count + 1);
  for (uint32_t i = 0; i < count; ++i)
    chars_[i] = static_cast<unsigned char>(bytes[i]);
  length_ = static_cast<uint16_t>(count);
  chars_[length_] = 0;
}

void GUIStringData::AssignChars(const char16_t *units, uint32_t count) {
  length_ = 0;
  Grow(Clip(0, count) + 1);
  chars_[0] = 0;
  AppendUnits(units, count);
}

void GUIStringData::AssignSub(const GUIStringData &source, uint32_t start, uint32_t count) {
  if (&source == this) {
    GUIStringData copy(source);
    AssignSub(copy, start, count);
    return;
  }
  length_ = 0;
  Grow(Clip(0, count) + 1);
  chars_[0] = 0;
  Append(source, start, count);
}

// Reads only inside the source: a start or count past its end takes what is there.
void GUIStringData::Append(const GUIStringData &source, uint32_t start, uint32_t count) {
  start = std::min<uint32_t>(start, source.length_);
  count = std::min<uint32_t>(count, source.length_ - start);
  if (&source == this) {
    std::u16string copy(chars_ + start, count);
    AppendUnits(copy.data(), count);
    return;
  }
  AppendUnits(source.chars_ + start, count);
}

void GUIStringData::AppendUnits(const char16_t *units, uint32_t count) {
  count = Clip(length_, count);
  Grow(length_ + count + 1);
  std::copy(units, units + count, chars_ + length_);
  length_ = static_cast<uint16_t>(length_ + count);
  chars_[length_] = 0;
}

void GUIStringData::AppendBytes(const char *bytes, uint32_t count) {
  std::u16string units(bytes, bytes + count);
  for (char16_t &u : units)
    u = static_cast<unsigned char>(u);
  AppendUnits(units.data(), count);
}

void GUIStringData::AppendChar(char16_t ch) { AppendUnits(&ch, 1); }

void GUIStringData::Insert(uint32_t position, const GUIStringData &source) {
  if (position > length_)
    return;
  std::u16string inserted(source.chars_, source.length_); // the source may be this very buffer
  uint32_t count = Clip(length_, static_cast<uint32_t>(inserted.size()));
  Grow(length_ + count + 1);
  std::copy_backward(chars_ + position, chars_ + length_ + 1, chars_ + length_ + count + 1);
  std::copy(inserted.data(), inserted.data() + count, chars_ + position);
  length_ = static_cast<uint16_t>(length_ + count);
}

void GUIStringData::Erase(uint32_t position, uint32_t count) {
  if (position > length_)
    return;
  uint32_t end = count == 0 || count > length_ - position ? length_ : position + count;
  std::copy(chars_ + end, chars_ + length_ + 1, chars_ + position);
  length_ = static_cast<uint16_t>(length_ - (end - position));
}

void GUIStringData::Fill(char16_t ch, uint32_t start, uint32_t count) {
  start = std::min(start, kMaxLength);
  count = Clip(start, count);
  Grow(start + count + 1);
  std::fill(chars_ + start, chars_ + start + count, ch);
  length_ = static_cast<uint16_t>(start + count);
  chars_[length_] = 0;
}

void GUIStringData::Reserve(uint32_t n, bool doubled) {
  n = Clip(0, n);
  if (capacity_ < n + 1)
    Grow(doubled ? 2 * (n + 1) : n + 1);
}

void GUIStringData::SetLength(uint32_t n) {
  n = Clip(0, n);
  Grow(n + 1);
  length_ = static_cast<uint16_t>(n);
  chars_[length_] = 0;
}

// ---- GUIString ----

const SmartPtr<GUIStringData> &GUIString::GetEmptyData() {
  static const SmartPtr<GUIStringData> empty(new GUIStringData(u""));
  return empty;
}

const GUIString EmptyGUIString;

GUIString::GUIString() : data_(GetEmptyData()) {}
GUIString::GUIString(const char *bytes) : data_(new GUIStringData(bytes)) {}
GUIString::GUIString(const char16_t *units) : data_(new GUIStringData(units)) {}
GUIString::GUIString(const std::string &bytes) : data_(new GUIStringData(bytes)) {}
GUIString::GUIString(const GUIString &other, uint32_t start, uint32_t count)
    : data_(new GUIStringData(*other.data_, start, count)) {}

void GUIString::CopyOnWrite() {
  if (data_->GetRefCount() > 1)
    data_ = new GUIStringData(*data_);
}

GUIString &GUIString::Append(const GUIString &other, uint32_t start, uint32_t count) {
  SmartPtr<GUIStringData> source = other.data_; // keeps the text alive if other is this
  CopyOnWrite();
  data_->Append(*source, start, count);
  return *this;
}

GUIString &GUIString::Append(const char *bytes) {
  CopyOnWrite();
  data_->AppendBytes(bytes, ByteLength(bytes));
  return *this;
}

GUIString &GUIString::Append(char16_t ch) {
  CopyOnWrite();
  data_->AppendChar(ch);
  return *this;
}

GUIString &GUIString::Insert(uint32_t position, const GUIString &other) {
  if (position > Length())
    return *this;
  SmartPtr<GUIStringData> source = other.data_;
  CopyOnWrite();
  data_->Insert(position, *source);
  return *this;
}

GUIString &GUIString::Erase(int32_t position, uint32_t count) {
  if (position < 0 || static_cast<uint32_t>(position) > Length())
    return *this;
  CopyOnWrite();
  data_->Erase(static_cast<uint32_t>(position), count);
  return *this;
}

char16_t GUIString::SetChar(uint32_t index, char16_t ch) {
  if (index < Length()) {
    CopyOnWrite();
    data_->Chars()[index] = ch;
  }
  return ch;
}

GUIString &GUIString::Fill(char16_t ch, uint32_t start, uint32_t count) {
  CopyOnWrite();
  data_->Fill(ch, start, count);
  return *this;
}

void GUIString::Reserve(uint32_t n, bool doubled) {
  CopyOnWrite();
  data_->Reserve(n, doubled);
}

void GUIString::SetLength(uint32_t n) {
  CopyOnWrite();
  data_->SetLength(n);
}

GUIString &GUIString::ToLower() {
  CopyOnWrite();
  char16_t *units = data_->Chars();
  for (uint32_t i = 0; i < Length(); ++i)
    if (units[i] >= u'A' && units[i] <= u'Z')
      units[i] = units[i] + (u'a' - u'A');
  return *this;
}

int GUIString::Compare(const GUIString &other) const {
  return CompareUnits(*this, other, [](char16_t c) { return static_cast<int>(c); });
}

int GUIString::CompareNoCase(const GUIString &other) const {
  return CompareUnits(*this, other, [](char16_t c) { return static_cast<int>(Upper(c)); });
}

int GUIString::Find(char16_t ch, int32_t from) const {
  if (from < 0 || static_cast<uint32_t>(from) >= Length())
    return -1;
  const char16_t *begin = Chars(), *end = begin + Length();
  const char16_t *found = std::find(begin + from, end, ch);
  return found == end ? -1 : static_cast<int>(found - begin);
}

int GUIString::Find(const GUIString &text, int32_t from) const {
  if (from < 0 || static_cast<uint32_t>(from) > Length())
    return -1;
  if (text.IsEmpty())
    return from;
  if (static_cast<uint32_t>(from) >= Length() || text.Length() > Length() - from)
    return -1;
  std::u16string_view hay(Chars(), Length());
  size_t at = hay.find(std::u16string_view(text.Chars(), text.Length()), static_cast<size_t>(from));
  return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

int GUIString::FindOneOf(const GUIString &set, int32_t from) const {
  if (set.IsEmpty() || from < 0)
    return -1;
  std::u16string_view hay(Chars(), Length());
  size_t at = hay.find_first_of(std::u16string_view(set.Chars(), set.Length()), static_cast<size_t>(from));
  return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

int GUIString::FindLast(char16_t ch, int32_t from) const {
  int32_t start = from == -1 ? static_cast<int32_t>(Length()) - 1 : std::min<int32_t>(from, static_cast<int32_t>(Length()) - 1);
  for (int32_t i = start; i >= 0; --i)
    if (At(static_cast<uint32_t>(i)) == ch)
      return i;
  return -1;
}

std::string &GUIString::ToStdString(std::string &out) const {
  out.clear();
  out.reserve(Length());
  for (uint32_t i = 0; i < Length(); ++i)
    out.push_back(At(i) < 256 ? static_cast<char>(At(i)) : '?');
  return out;
}

std::string GUIString::ToStdString() const {
  std::string out;
  return ToStdString(out);
}

std::u16string GUIString::ToWideString() const { return std::u16string(Chars(), Length()); }

GUIString operator+(GUIString a, const GUIString &b) { return a.Append(b); }
} // namespace ZANAPI
