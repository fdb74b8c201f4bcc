// Structured exceptions: a fatal signal becomes an exception record and a context for the
// unhandled-exception filter, which runs on an alternate stack; after it the signal's
// default handling ends the program. The filter may only use the crash helpers below,
// which neither allocate nor lock.
#pragma once
#include "win32/types.h"

#define EXCEPTION_ACCESS_VIOLATION 0xC0000005u
#define EXCEPTION_IN_PAGE_ERROR 0xC0000006u
#define EXCEPTION_DATATYPE_MISALIGNMENT 0x80000002u
#define EXCEPTION_BREAKPOINT 0x80000003u
#define EXCEPTION_ILLEGAL_INSTRUCTION 0xC000001Du
#define EXCEPTION_FLT_DIVIDE_BY_ZERO 0xC000008Eu
#define EXCEPTION_FLT_INVALID_OPERATION 0xC0000090u
#define EXCEPTION_FLT_OVERFLOW 0xC0000091u
#define EXCEPTION_FLT_UNDERFLOW 0xC0000093u
#define EXCEPTION_FLT_INEXACT_RESULT 0xC000008Fu
#define EXCEPTION_INT_DIVIDE_BY_ZERO 0xC0000094u
#define EXCEPTION_INT_OVERFLOW 0xC0000095u
#define EXCEPTION_STACK_OVERFLOW 0xC00000FDu
#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_MAXIMUM_PARAMETERS 15

struct EXCEPTION_RECORD {
  DWORD ExceptionCode;
  DWORD ExceptionFlags;
  void *ExceptionAddress;
  DWORD NumberParameters;
  ULONG_PTR ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS]; // access violation: 0 read / 1 write, address
};

// The registers at the fault (64-bit; zero where the host does not give them).
struct CONTEXT {
  ULONGLONG Rax, Rbx, Rcx, Rdx, Rsi, Rdi, Rbp, Rsp, Rip;
  DWORD EFlags;
  WORD SegCs, SegSs, SegDs, SegEs, SegFs, SegGs;
};

struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD *ExceptionRecord;
  CONTEXT *ContextRecord;
};
typedef LONG (*LPTOP_LEVEL_EXCEPTION_FILTER)(EXCEPTION_POINTERS *info);

// The previous filter; the first registration installs the signal handlers.
LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter);

namespace compat {
// Gathered when the filter is registered, so the filter only reads them.
struct CrashFacts {
  char programPath[MAX_PATH];         // Windows path, empty when unknown
  char programFolderHost[MAX_PATH];   // host folder of the program, with a trailing slash
  int processors;
  int processorType;
  uint64_t physicalBytes;
  uintptr_t stackEnd; // highest address of the main thread's stack
  long localOffsetSeconds;
};
const CrashFacts &GetCrashFacts();

// A file beside the program, opened for appending with write-through; -1 on failure.
int CrashOpenBesideProgram(const char *fileName);
bool CrashWrite(int file, const char *text, size_t length);
void CrashClose(int file);
void CrashDebugOutput(const char *text);
// Copies memory that may be unreadable; false when any of it is.
bool CrashReadMemory(const void *address, void *out, size_t length);
int64_t CrashNow(); // seconds since 1970, UTC

struct CrashModule {
  const char *hostPath;
  uintptr_t base, end;
};
// The file-backed mappings that begin a file, lowest address first.
void CrashForEachModule(void (*visit)(const CrashModule &module, void *context), void *context);
// The module holding the address; false when none does.
bool CrashFindModule(uintptr_t address, CrashModule &module);
// Size and last-write time (seconds since 1970) of a host file; false when it cannot be opened.
bool CrashFileInfo(const char *hostPath, uint64_t &size, int64_t &modified);
} // namespace compat
