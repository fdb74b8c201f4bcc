// Runs the same work in two forked copies of the test process at once, as two copies of
// the program sharing one drive would; each copy's work gives the number of its failures.
// Only the copies' exit codes come back: the test process checks the files afterwards.
#pragma once
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// How many of the two copies had failures; -1 when one could not start or did not end normally.
inline int RunInTwoProcesses(const std::function<int(int copy)> &work) {
  pid_t children[2] = {-1, -1};
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = fork();
    if (children[copy] == 0)
      _exit(work(copy) > 0 ? 1 : 0);
  }
  int failures = 0;
  for (pid_t child : children) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
      return -1;
    failures += WEXITSTATUS(status);
  }
  return failures;
}
