// A program talked to over pipes: started from an argument vector (never a command
// interpreter), its input written, its output read line by line with a time limit, and
// ended and reaped when the object goes.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace compat {

class PipedProcess {
public:
  PipedProcess();
  ~PipedProcess(); // kills the program if it still runs, and reaps it
  PipedProcess(const PipedProcess &) = delete;
  PipedProcess &operator=(const PipedProcess &) = delete;

  // Starts `argv[0]` (searched on PATH) with its error output joined to its output;
  // `environment` entries ("NAME=value") are added to ours. False when it cannot start.
  bool Start(const std::vector<std::string> &argv, const std::vector<std::string> &environment = {});
  bool Running() const;
  // False when the program has closed its input or is gone.
  bool Write(const std::string &text);
  void CloseInput();
  // One line of output without its line end. False at the end of the output, or when
  // `milliseconds` pass first (TimedOut() then tells).
  bool ReadLine(std::string &line, int milliseconds);
  bool TimedOut() const;
  // Everything the program prints until it closes its output, within `milliseconds`.
  bool ReadAll(std::string &text, int milliseconds);
  // Kills the program and reaps it.
  void Kill();

private:
  struct State;
  std::unique_ptr<State> state_;
};

} // namespace compat
