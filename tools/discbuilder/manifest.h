// The data-set manifest: one step a line, "command argument...", '#' starts a comment.
// Sources are relative to the data folder, destinations to the output folder; neither
// may leave its folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace discbuilder {
struct Step {
  int line;
  std::string command;
  std::vector<std::string> arguments;
};

std::vector<Step> ParseManifest(const std::string &text);

// Runs the steps; gives an empty text on success, else what went wrong and where.
std::string RunSteps(const std::vector<Step> &steps, const std::filesystem::path &data,
                     const std::filesystem::path &out);

// Lists the files the steps write, one relative path a line, in OUT/shipped.txt.
std::string WriteShippedList(const std::vector<Step> &steps, const std::filesystem::path &out);

// The path of `relative` inside `folder`, or empty when it is absolute or climbs out.
std::filesystem::path Inside(const std::filesystem::path &folder, const std::string &relative);
} // namespace discbuilder
