#include "manifest.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace discbuilder {
namespace {
namespace fs = std::filesystem;

struct Context {
  fs::path data, out;
};

using Action = std::function<std::string(const Context &, const std::vector<std::string> &)>;

std::string MakeFolder(const Context &c, const std::vector<std::string> &args) {
  fs::path folder = Inside(c.out, args[0]);
  if (folder.empty())
    return "folder outside the data set: " + args[0];
  std::error_code error;
  fs::create_directories(folder, error);
  return error ? "cannot make " + folder.string() + ": " + error.message() : "";
}

std::string CopyFile(const Context &c, const std::vector<std::string> &args) {
  fs::path from = Inside(c.data, args[0]), to = Inside(c.out, args[1]);
  if (from.empty() || to.empty())
    return "path outside its folder: " + args[0] + " -> " + args[1];
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  return error ? "cannot copy " + from.string() + ": " + error.message() : "";
}

// The file whose presence in a drive's root marks the data.
std::string WriteMarker(const Context &c, const std::vector<std::string> &args) {
  fs::path to = Inside(c.out, args[0]);
  if (to.empty())
    return "marker outside the data set: " + args[0];
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  std::ofstream(to, std::ios::binary) << "Placeholder data set\r\n";
  return fs::exists(to) ? "" : "cannot write " + to.string();
}

const struct {
  const char *name;
  size_t arguments;
  Action action;
} kCommands[] = {
    {"folder", 1, MakeFolder},
    {"copy", 2, CopyFile},
    {"marker", 1, WriteMarker},
};
} // namespace

fs::path Inside(const fs::path &folder, const std::string &relative) {
  fs::path p(relative);
  if (relative.empty() || p.is_absolute() || p.has_root_name())
    return {};
  for (const auto &part : p.lexically_normal())
    if (part == "..")
      return {};
  return folder / p.lexically_normal();
}

std::vector<Step> ParseManifest(const std::string &text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream words(line);
    Step step{number, "", {}};
    if (!(words >> step.command))
      continue;
    for (std::string word; words >> word;)
      step.arguments.push_back(word);
    steps.push_back(step);
  }
  return steps;
}

std::string RunSteps(const std::vector<Step> &steps, const fs::path &data, const fs::path &out) {
  Context context{data, out};
  for (const auto &step : steps) {
    const auto *found = static_cast<decltype(&kCommands[0])>(nullptr);
    for (const auto &command : kCommands)
      if (step.command == command.name)
        found = &command;
    std::string where = "manifest line " + std::to_string(step.line) + ": ";
    if (!found)
      return where + "unknown command " + step.command;
    if (step.arguments.size() != found->arguments)
      return where + step.command + " takes " + std::to_string(found->arguments) + " argument(s)";
    if (std::string error = found->action(context, step.arguments); !error.empty())
      return where + error;
  }
  return "";
}
} // namespace discbuilder
