// The online service's token file from the fuzzer: its count byte promises no more tokens
// than the file holds, every token is eight bytes, and the list written back reads the same.
#include "ZANAPI/AuthContext.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace ZANAPI;

namespace {
std::string Folder() {
  static std::string folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-tokens-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(f);
    return f.string();
  }();
  return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const std::string path = Folder() + "/tokens.bin";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char *>(bytes), std::streamsize(size));
  SmartPtr<AuthContext> context = new AuthContext(new ServerContext);
  context->SetTokenFile(path);
  if (!context->LoadTokens())
    std::abort();
  const std::deque<AuthContext::Token> tokens = context->GetTokens();
  if (!tokens.empty() && (tokens.size() > bytes[0] || 1 + 12 * tokens.size() > size))
    std::abort();
  for (const AuthContext::Token &token : tokens)
    if (token.bytes.size() != 8)
      std::abort();
  if (!context->SaveTokens() || !context->LoadTokens())
    std::abort();
  const std::deque<AuthContext::Token> again = context->GetTokens();
  if (again.size() != tokens.size())
    std::abort();
  for (size_t i = 0; i < tokens.size(); ++i)
    if (again[i].time != tokens[i].time || again[i].bytes != tokens[i].bytes)
      std::abort();
  context->UpdateTokenTimes(tokens.empty() ? 0 : tokens.front().time, 600);
  return 0;
}
