// The HTTP proxy file from the fuzzer: the setting read is its first line, cut before the
// line feed and after 499 characters, and written back it reads the same.
#include "ZANAPI/HTTPGetOp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace ZANAPI;

namespace {
// Without a data folder the file lies in the current folder: a folder of the fuzzer's own
// while one input runs, so that the fuzzer's own relative paths keep working in between.
class InOwnFolder {
public:
  InOwnFolder() : before_(std::filesystem::current_path()) { std::filesystem::current_path(Folder()); }
  ~InOwnFolder() { std::filesystem::current_path(before_); }

private:
  static const std::filesystem::path &Folder() {
    static const std::filesystem::path folder = [] {
      auto f = std::filesystem::temp_directory_path() / ("vok-fuzz-proxy-" + std::to_string(std::random_device{}()));
      std::filesystem::create_directories(f);
      return f;
    }();
    return folder;
  }
  std::filesystem::path before_;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  InOwnFolder folder;
  std::ofstream("_zanwebproxy.txt", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char *>(bytes), std::streamsize(size));
  HTTPGetOp::LoadProxy(true);
  const std::string proxy = HTTPGetOp::GetProxy();
  std::string line(reinterpret_cast<const char *>(bytes), size);
  line = line.substr(0, std::min<size_t>(line.find('\n'), 499)).c_str();
  if (proxy != line)
    std::abort();
  if (!HTTPGetOp::SetProxy(proxy))
    std::abort();
  HTTPGetOp::LoadProxy(true);
  if (HTTPGetOp::GetProxy() != proxy || (proxy.empty() && std::filesystem::exists("_zanwebproxy.txt")))
    std::abort();
  return 0;
}
