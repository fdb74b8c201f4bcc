// The data the context adds to every login, and the token list kept between runs.
#include "ZANAPI/AuthContext.h"
#include "ZANAPI/FileReader.h"
#include "ZANAPI/MD5Digest.h"
#include "ZANAPI/WriteBuffer.h"

#include "win32/secure_files.h"

#include <algorithm>

namespace ZANAPI {
namespace {
constexpr size_t kTokenBytes = 8;
constexpr size_t kMaxTokens = 255; // the count fields of the file and the login are one byte
constexpr uint32_t kTokenGraceSeconds = 120;

enum LoginSection : uint8_t { HashFileData = 1, LoginTextValue = 3, LoginTextName = 4, Tokens = 6 };

// [u8 type][u16 length of the rest][contents]
class Section {
public:
  Section(WriteBuffer &out, uint8_t type) : out_(out) {
    out_.AppendByte(type);
    lengthAt_ = out_.length();
    out_.AppendShort(0);
  }
  ~Section() { out_.SetShort(lengthAt_, static_cast<uint16_t>(out_.length() - lengthAt_ - 2)); }
  Section(const Section &) = delete;
  Section &operator=(const Section &) = delete;

private:
  WriteBuffer &out_;
  uint32_t lengthAt_;
};
} // namespace

void AuthContext::WriteCredentials(WriteBuffer &out) {
  AutoCrit lock(lock_);
  out.AppendWString(userName_, 2);
  out.AppendWString(password_, 2);
}

void AuthContext::WriteLoginData(WriteBuffer &out) {
  AutoCrit lock(lock_);
  out.AppendByte(0);
  out.AppendByte(static_cast<uint8_t>(hashFiles_.size()));
  for (const auto &file : hashFiles_)
    out.AppendWString(file.first, 2);
  uint32_t countAt = out.length();
  out.AppendShort(0);
  uint16_t sections = 0;
  for (const auto &file : hashFiles_) {
    if (!file.second.send || !file.second.data || file.second.data->length() == 0)
      continue;
    Section section(out, HashFileData);
    out.AppendWString(file.first, 2);
    out.AppendBytes(file.second.data->data(), file.second.data->length());
    ++sections;
  }
  if (!tokens_.empty()) {
    Section section(out, Tokens);
    size_t count = std::min(tokens_.size(), kMaxTokens);
    out.AppendByte(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i)
      out.AppendBytes(tokens_[i].bytes.data(), kTokenBytes);
    ++sections;
  }
  for (const auto &text : loginTexts_) {
    {
      Section section(out, LoginTextName);
      out.AppendWString(text.first, 2);
    }
    ++sections;
    if (text.second.empty())
      continue;
    Section section(out, LoginTextValue);
    out.AppendWString(text.first, 2);
    out.AppendWString(text.second, 2);
    ++sections;
  }
  out.SetShort(countAt, sections);
}

void AuthContext::WriteProofs(WriteBuffer &out, const std::string &challenge) {
  AutoCrit lock(lock_);
  uint32_t countAt = out.length();
  out.AppendByte(0);
  uint8_t count = 0;
  for (const auto &file : hashFiles_) {
    if (file.second.proof.empty())
      continue;
    out.AppendByte(1);
    out.AppendWString(file.first, 2);
    out.AppendBytes(file.second.proof.data(), static_cast<uint32_t>(file.second.proof.size()));
    MD5Digest md5;
    md5.Update(challenge.data(), static_cast<uint32_t>(challenge.size()));
    md5.Update(file.second.hashInput.data(), static_cast<uint32_t>(file.second.hashInput.size()));
    std::string digest;
    md5.Final(digest);
    out.AppendBytes(digest.data(), static_cast<uint32_t>(digest.size()));
    ++count;
  }
  out.SetByte(countAt, count);
}

bool AuthContext::LoadTokens() {
  AutoCrit lock(lock_);
  tokens_.clear();
  FileReader file;
  if (tokenFile_.empty() || !file.Open(tokenFile_))
    return false;
  try {
    uint8_t count = file.ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
      Token token;
      token.time = file.ReadLong();
      token.bytes.resize(kTokenBytes);
      file.ReadBytes(token.bytes.data(), kTokenBytes);
      tokens_.push_back(token);
    }
  } catch (const std::exception &) {
    // A short file gives the tokens read so far.
  }
  return true;
}

// Tokens stand for logins: the file is the owner's alone.
bool AuthContext::SaveTokens() {
  AutoCrit lock(lock_);
  if (tokenFile_.empty())
    return false;
  size_t count = std::min(tokens_.size(), kMaxTokens);
  std::string bytes(1, static_cast<char>(count));
  for (size_t i = 0; i < count; ++i) {
    for (int b = 0; b < 4; ++b)
      bytes.push_back(static_cast<char>(tokens_[i].time >> (8 * b)));
    bytes += tokens_[i].bytes;
  }
  return compat::WriteOwnerOnlyFile(tokenFile_, bytes.data(), bytes.size());
}

void AuthContext::AddToken(const std::string &token) {
  AutoCrit lock(lock_);
  tokens_.push_front(Token{0, token.substr(0, kTokenBytes)});
  tokens_.front().bytes.resize(kTokenBytes);
  SaveTokens();
}

void AuthContext::RemoveToken(const std::string &token) {
  AutoCrit lock(lock_);
  auto found = std::find_if(tokens_.begin(), tokens_.end(),
                            [&](const Token &t) { return t.time == 0 && t.bytes == token.substr(0, kTokenBytes); });
  if (found == tokens_.end())
    return;
  tokens_.erase(found);
  SaveTokens();
}

// Beyond what the one-byte counts hold, the oldest tokens (at the back) go.
void AuthContext::UpdateTokenTimes(uint32_t serverNow, uint32_t lifetime) {
  AutoCrit lock(lock_);
  if (tokens_.empty())
    return;
  std::deque<Token> kept;
  for (Token &token : tokens_) {
    if (token.time == 0)
      token.time = serverNow + lifetime + kTokenGraceSeconds;
    else if (token.time <= serverNow)
      continue;
    kept.push_back(token);
  }
  tokens_.swap(kept);
  while (tokens_.size() > kMaxTokens)
    tokens_.pop_back();
  SaveTokens();
}

std::deque<AuthContext::Token> AuthContext::GetTokens() {
  AutoCrit lock(lock_);
  return tokens_;
}
} // namespace ZANAPI
