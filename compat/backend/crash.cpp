/*
 * Turns fatal signals into Windows-style exception records for the program's filter and offers
 * helpers for writing a crash report. SetUnhandledExceptionFilter gathers the facts and installs
 * the handlers while the program is still healthy; OnFatalSignal then calls the filter on a
 * separate stack. The helpers work from fixed buffers and plain system calls, since the heap may
 * be damaged or locked at that moment.
 */
#include "win32/exceptions.h"
#include "win32/debug.h"
#include "win32/files.h"
#include "win32/process.h"

#include "backend/posix_write.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {
LPTOP_LEVEL_EXCEPTION_FILTER currentFilter = nullptr;
bool installed = false;
// Collected ahead of the crash, because calls such as localtime_r may take locks and do not belong
// in a signal handler.
compat::CrashFacts facts{};
int probe[2] = {-1, -1}; // a pipe: writing from bad memory fails instead of faulting
// After a stack overflow the normal stack has no room left for the handler.
alignas(16) char alternateStack[64 * 1024];
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// The code a signal stands for.
DWORD CodeOf(int signal, int code) {
  switch (signal) {
  case SIGSEGV:
    return EXCEPTION_ACCESS_VIOLATION;
  case SIGBUS:
    return code == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT : EXCEPTION_IN_PAGE_ERROR;
  case SIGILL:
    return EXCEPTION_ILLEGAL_INSTRUCTION;
  case SIGTRAP:
    return EXCEPTION_BREAKPOINT;
  default:
    break;
  }
  // Reached for SIGFPE, the one remaining signal in kSignals; a code not listed counts as an
  // invalid operation.
  static const struct {
    int code;
    DWORD exception;
  } kFloat[] = {{FPE_INTDIV, EXCEPTION_INT_DIVIDE_BY_ZERO}, {FPE_INTOVF, EXCEPTION_INT_OVERFLOW},
                {FPE_FLTDIV, EXCEPTION_FLT_DIVIDE_BY_ZERO}, {FPE_FLTOVF, EXCEPTION_FLT_OVERFLOW},
                {FPE_FLTUND, EXCEPTION_FLT_UNDERFLOW},      {FPE_FLTRES, EXCEPTION_FLT_INEXACT_RESULT},
                {FPE_FLTINV, EXCEPTION_FLT_INVALID_OPERATION}};
  for (const auto &f : kFloat)
    if (f.code == code)
      return f.exception;
  return EXCEPTION_FLT_INVALID_OPERATION;
}

// Built for x86-64 alone; elsewhere the context keeps the caller's values and write is false.
void FillContext(CONTEXT &c, const void *uc, bool &write) {
  write = false;
#if defined(__x86_64__)
  const auto *g = static_cast<const ucontext_t *>(uc)->uc_mcontext.gregs;
  c.Rax = static_cast<ULONGLONG>(g[REG_RAX]), c.Rbx = static_cast<ULONGLONG>(g[REG_RBX]);
  c.Rcx = static_cast<ULONGLONG>(g[REG_RCX]), c.Rdx = static_cast<ULONGLONG>(g[REG_RDX]);
  c.Rsi = static_cast<ULONGLONG>(g[REG_RSI]), c.Rdi = static_cast<ULONGLONG>(g[REG_RDI]);
  c.Rbp = static_cast<ULONGLONG>(g[REG_RBP]), c.Rsp = static_cast<ULONGLONG>(g[REG_RSP]);
  c.Rip = static_cast<ULONGLONG>(g[REG_RIP]);
  c.EFlags = static_cast<DWORD>(g[REG_EFL]);
  auto segments = static_cast<uint64_t>(g[REG_CSGSFS]); // cs, gs, fs, ss in 16-bit fields
  c.SegCs = static_cast<WORD>(segments & 0xFFFF);
  c.SegGs = static_cast<WORD>(segments >> 16 & 0xFFFF);
  c.SegFs = static_cast<WORD>(segments >> 32 & 0xFFFF);
  c.SegSs = static_cast<WORD>(segments >> 48 & 0xFFFF);
  write = (g[REG_ERR] & 2) != 0; // the page-fault error code's write bit
#else
  (void)c;
  (void)uc;
#endif
}

// The filter's return value is not used. A trap instruction has already completed, so returning
// would carry on behind it; SIGTRAP is therefore raised again, stays blocked while the handler
// runs, and takes its default action on return.
void OnFatalSignal(int signal, siginfo_t *info, void *uc) {
  EXCEPTION_RECORD record{};
  CONTEXT context{};
  bool write = false;
  FillContext(context, uc, write);
  record.ExceptionCode = CodeOf(signal, info->si_code);
  record.ExceptionAddress = reinterpret_cast<void *>(context.Rip);
  if (signal == SIGSEGV) {
    // As on Windows: first 1 for a write or 0 for another access, then the address that was
    // touched.
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = write ? 1 : 0;
    record.ExceptionInformation[1] = reinterpret_cast<ULONG_PTR>(info->si_addr);
  }
  EXCEPTION_POINTERS pointers{&record, &context};
  if (currentFilter)
    currentFilter(&pointers);
  // The handler was reset: returning re-runs the fault under the default action.
  if (signal == SIGTRAP)
    std::raise(signal);
}

// Fixed-size line reader over /proc/self/maps.
struct MapsReader {
  int fd = -1;
  char buffer[4096];
  size_t begin = 0, end = 0;
  bool Line(char *out, size_t size) {
    size_t n = 0;
    for (;;) {
      if (begin == end) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        // At the end of the file, a last line without a newline is still handed out.
        if (got <= 0)
          return n > 0 ? (out[n] = 0, true) : false;
        begin = 0;
        end = static_cast<size_t>(got);
      }
      char ch = buffer[begin++];
      if (ch == '\n') {
        out[n] = 0;
        return true;
      }
      // One byte is kept for the terminator. The rest of a longer line is read and dropped, so the
      // next call starts on a new line.
      if (n + 1 < size)
        out[n++] = ch;
    }
  }
};

// Moves p past the digits and stops at the first other character; without digits the result is 0.
// Capitals do not count, as the maps file uses lower case.
uintptr_t Hex(const char *&p) {
  uintptr_t v = 0;
  for (;; ++p) {
    char c = *p;
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0)
      return v;
    v = v * 16 + static_cast<uintptr_t>(d);
  }
}

// "start-end perms offset dev inode path": file mappings at offset 0 only.
bool ParseMapping(char *line, compat::CrashModule &module) {
  // The fields are filled in even when the result is false for a nonzero offset; CrashFindModule
  // relies on that for a module's later mappings.
  const char *p = line;
  module.base = Hex(p);
  if (*p++ != '-')
    return false;
  module.end = Hex(p);
  while (*p == ' ')
    ++p;
  while (*p && *p != ' ')
    ++p; // permissions
  while (*p == ' ')
    ++p;
  uintptr_t offset = Hex(p);
  for (int field = 0; field < 2; ++field) { // device, inode
    while (*p == ' ')
      ++p;
    while (*p && *p != ' ')
      ++p;
  }
  while (*p == ' ')
    ++p;
  // Points into the caller's line, so it holds until the next line is read into it.
  module.hostPath = p;
  // The slash test leaves out anonymous memory and names such as [heap] and [stack].
  return offset == 0 && *p == '/';
}

uintptr_t MainStackEnd() {
  pthread_attr_t attributes;
  void *low = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0)
    return 0;
  pthread_attr_getstack(&attributes, &low, &size);
  pthread_attr_destroy(&attributes);
  // The lowest address plus the size is the stack's upper end, where it starts growing down.
  return reinterpret_cast<uintptr_t>(low) + size;
}

void GatherFacts() {
  GetModuleFileNameA(nullptr, facts.programPath, sizeof facts.programPath);
  std::string host = compat::HostPath(facts.programPath);
  size_t slash = host.rfind('/');
  // The slash is kept so a file name can be appended directly: /opt/app/prog gives /opt/app/.
  std::string folder = slash == std::string::npos ? "./" : host.substr(0, slash + 1);
  // The last byte is left alone and is zero from the start, so a cut path is still terminated.
  std::strncpy(facts.programFolderHost, folder.c_str(), sizeof facts.programFolderHost - 1);
  facts.processors = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  facts.processorType = 8664;
  facts.physicalBytes = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  facts.stackEnd = MainStackEnd();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  facts.localOffsetSeconds = local.tm_gmtoff;
}

void Install() {
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  // If no pipe can be made, both ends stay -1 and CrashReadMemory refuses to read.
  if (probe[0] < 0 && pipe(probe) != 0)
    probe[0] = probe[1] = -1;
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  // SA_ONSTACK selects the alternate stack. SA_RESETHAND restores the default action on entry, so
  // the same fault happening again ends the process instead of looping.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals)
    sigaction(signal, &action, nullptr);
  installed = true;
}
} // namespace

// The facts are refreshed on each call, the handlers installed once. With a null filter they stay
// in place and simply let the fault take its default action.
LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter) {
  LPTOP_LEVEL_EXCEPTION_FILTER previous = currentFilter;
  GatherFacts();
  currentFilter = filter;
  if (!installed)
    Install();
  return previous;
}

namespace compat {
const CrashFacts &GetCrashFacts() { return facts; }

int CrashOpenBesideProgram(const char *fileName) {
  char path[2 * MAX_PATH];
  size_t folder = std::strlen(facts.programFolderHost), name = std::strlen(fileName);
  // Equality is refused as well, because the terminator copied with the name needs one more byte.
  if (folder + name >= sizeof path)
    return -1;
  std::memcpy(path, facts.programFolderHost, folder);
  std::memcpy(path + folder, fileName, name + 1);
  // Appends to earlier reports, and O_SYNC makes each write reach the disk before the process
  // dies.
  return open(path, O_WRONLY | O_CREAT | O_APPEND | O_SYNC, 0644);
}

bool CrashWrite(int file, const char *text, size_t length) { return WriteWholeBuffer(file, text, length); }

void CrashClose(int file) { close(file); }

void CrashDebugOutput(const char *text) { CrashWrite(2, text, std::strlen(text)); }

bool CrashReadMemory(const void *address, void *out, size_t length) {
  // 4096 bytes fit into a Linux pipe's buffer, so the write need not wait for a reader; the same
  // call reads them back below.
  if (probe[1] < 0 || length > 4096)
    return false;
  // The raw call: the kernel says EFAULT, and no sanitizer checks memory it never owned.
  if (syscall(SYS_write, probe[1], address, length) != static_cast<long>(length))
    return false;
  return read(probe[0], out, length) == static_cast<ssize_t>(length);
}

int64_t CrashNow() { return static_cast<int64_t>(std::time(nullptr)); }

// The module and its path are reused for the next line, so visit must copy what it wants to keep.
void CrashForEachModule(void (*visit)(const CrashModule &module, void *context), void *context) {
  MapsReader maps;
  maps.fd = open("/proc/self/maps", O_RDONLY);
  if (maps.fd < 0)
    return;
  char line[MAX_PATH + 128];
  CrashModule module{};
  while (maps.Line(line, sizeof line))
    if (ParseMapping(line, module))
      visit(module, context);
  close(maps.fd);
}

bool CrashFindModule(uintptr_t address, CrashModule &found) {
  // The module's file path lives in a static buffer until the next call.
  static char path[MAX_PATH + 128];
  MapsReader maps;
  maps.fd = open("/proc/self/maps", O_RDONLY);
  if (maps.fd < 0)
    return false;
  char line[MAX_PATH + 128];
  CrashModule module{}, start{};
  bool hit = false;
  // Remembers the latest mapping at offset 0 and tests the address against it and the following
  // mappings with the same path. An address in a later code mapping thus still yields the base
  // where the module starts.
  while (!hit && maps.Line(line, sizeof line)) {
    CrashModule any{};
    bool first = ParseMapping(line, any);
    if (first) {
      start = any;
      // Copied because the next line overwrites the buffer that hostPath points into.
      std::strncpy(path, any.hostPath, sizeof path - 1);
      start.hostPath = path;
    }
    // Later mappings of the same file continue its module.
    hit = start.hostPath && address >= any.base && address < any.end && any.hostPath[0] == '/' &&
          std::strcmp(any.hostPath, path) == 0;
    module = start;
  }
  close(maps.fd);
  if (hit)
    found = module;
  return hit;
}

// If the file cannot be opened, the outputs are left untouched; if only fstat fails, they are set
// to 0.
bool CrashFileInfo(const char *hostPath, uint64_t &size, int64_t &modified) {
  int fd = open(hostPath, O_RDONLY);
  if (fd < 0)
    return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  close(fd);
  size = ok ? static_cast<uint64_t>(info.st_size) : 0;
  modified = ok ? static_cast<int64_t>(info.st_mtime) : 0;
  return ok;
}
} // namespace compat
