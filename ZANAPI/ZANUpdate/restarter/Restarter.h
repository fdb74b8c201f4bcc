// The restarter: waits until the updater has ended, runs the update, waits for it, and starts
// the updater again with its former parameters.
#pragma once
#include "win32/types.h"

#include <string>
#include <vector>

namespace ZANUpdate {
constexpr int kRestarterSuccess = 0, kRestarterParsingFailure = -1, kRestarterUpdateFailed = -2,
              kRestarterRestartFailed = -3;
// The longest command line a start takes, its end included.
constexpr size_t kRestarterCommandLineSize = 260;

// The whole program: arguments after the program name, joined with blanks, are the
// settings file's path. Gives the exit code.
int RunRestarter(const std::vector<std::string> &arguments);

// Like the updater's log, switched by the settings' Debug value.
void SetRestarterLog(bool on);
void RestarterLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Called for each process: id, 16-bit task handle or 0, program file name, context; false
// stops the walk.
typedef bool (*ProcessCallback)(DWORD processId, WORD task, const char *fileName, void *context);
// False when the process list cannot be had.
bool EnumerateProcesses(ProcessCallback callback, void *context);
// Whether the program was seen running; returns once it runs no more.
bool WaitForInstance(const std::string &program, int32_t waitTime);
// Starts the program by its absolute path with the parameters split as the system does;
// false when it cannot start or the command line does not fit.
bool StartApp(const std::string &program, const std::string &parameters);
// Sleeps in steps of 50 ms, taking the thread's window messages in between.
void SpinFor(int32_t milliseconds);
} // namespace ZANUpdate
