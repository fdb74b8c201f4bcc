/*
 * Gets the legal plays of many backgammon positions from an installed gnubg by scripting it and
 * reading its printed answer. ListPlays writes all queries into one command file, runs the program
 * once through the shell and sorts the printed plays into one list per query. PlayLegs then cuts
 * one such play text into single moves. Input and output pass through two files in the caller's
 * folder, so two runs at the same time need different folders.
 */
#include "tests/gnubgref/gnubg_runner.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace gnubgref {

namespace fs = std::filesystem;

std::string FindProgram() {
  for (const char *path : {"/usr/games/gnubg", "/usr/bin/gnubg", "/usr/local/bin/gnubg"})
    if (fs::exists(path)) return path;
  return {};
}

std::vector<std::vector<std::string>> ListPlays(const std::string &program, const std::vector<Query> &queries,
                                                const fs::path &folder) {
  fs::create_directories(folder);
  {
    // The enclosing block closes the stream, so the script is complete on disk before the shell
    // opens it as input.
    std::ofstream script(folder / "commands.txt");
    // The evaluation depth affects only scores, which are thrown away below, so the lowest setting
    // is enough.
    script << "set player 0 human\nset player 1 human\nnew game\n"
              "set evaluation chequerplay evaluation plies 0\n";
    for (const Query &q : queries)
      script << "set board simple " << q.simpleBoard << "\nset dice " << q.die1 << ' ' << q.die2 << "\nhint 10000\n";
  }
  // The program keeps its settings in HOME; the test's folder keeps the user's untouched.
  std::string command = "HOME='" + folder.string() + "' '" + program + "' -t -q < '" +
                        (folder / "commands.txt").string() + "' > '" + (folder / "answers.txt").string() + "' 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the reference program failed: " + command);

  // One section per query, opened by the dice line.
  std::vector<std::vector<std::string>> listed;
  std::ifstream answers(folder / "answers.txt");
  // A dice line opens a list even when no play follows, which keeps a blocked position in step
  // with its query.
  const std::regex diceLine(R"(^The dice have been set to \d and \d\.)");
  // The group takes what stands between the evaluation name and the score: "1. Cubeful 0-ply 24/20
  // 13/9 Eq.: +0.1" gives "24/20 13/9".
  const std::regex playLine(R"(^\s*\d+\.\s+\S+\s+\S+\s+(.*?)\s+Eq\.:)");
  for (std::string line; std::getline(answers, line);) {
    std::smatch match;
    if (std::regex_search(line, diceLine))
      listed.emplace_back();
    else if (!listed.empty() && std::regex_search(line, match, playLine))
      listed.back().push_back(match[1]);
  }
  if (listed.size() != queries.size())
    throw std::runtime_error("the reference program answered " + std::to_string(listed.size()) + " of " +
                             std::to_string(queries.size()) + " queries");
  return listed;
}

std::vector<Leg> PlayLegs(const std::string &play) {
  auto number = [](const std::string &t) {
    if (t == "bar") return 25;
    if (t == "off") return 0;
    return std::stoi(t);
  };
  std::vector<Leg> legs;
  std::istringstream words(play);
  for (std::string word; words >> word;) {
    int times = 1;
    if (auto paren = word.find('('); paren != std::string::npos) {
      // stoi stops at the closing bracket, so "13/9(2)" gives times 2 and the word 13/9, whose one
      // leg is then added twice.
      times = std::stoi(word.substr(paren + 1));
      word.erase(paren);
    }
    word.erase(std::remove(word.begin(), word.end(), '*'), word.end());
    std::vector<int> stops;
    std::istringstream parts(word);
    for (std::string part; std::getline(parts, part, '/');) stops.push_back(number(part));
    for (int t = 0; t < times; ++t)
      for (std::size_t i = 1; i < stops.size(); ++i) legs.push_back({stops[i - 1], stops[i]});
  }
  return legs;
}

} // namespace gnubgref
