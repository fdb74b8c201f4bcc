/*
 * Writes the crash report as a series of sections, each built line by line in a buffer on the
 * stack and handed to the crash helpers. WriteExceptionReport checks its input and the once-a-run
 * flag, opens the file, then calls the section writers in order: cause, system, registers, code
 * bytes, stack, modules. Memory that may be unreadable, such as code, stack and module headers, is
 * fetched through CrashReadMemory, so a bad address yields a placeholder or a shortened section
 * instead of a second fault.
 */
#include "platform/WinOS/ExceptionReport.h"

#include <cstdarg>
#include <cstring>

namespace {
// Set before the report file is opened, so a failed open also uses up the run's report, and a
// fault raised while reporting returns at once.
bool reported = false;

const struct {
  DWORD code;
  const char *text;
} kDescriptions[] = {
    {0x40010005, "a Control-C"},
    {0x40010008, "a Control-Break"},
    {0x80000002, "a Datatype Misalignment"},
    {0x80000003, "a Breakpoint"},
    {0xC0000005, "an Access Violation"},
    {0xC0000006, "an In Page Error"},
    {0xC0000017, "a No Memory"},
    {0xC000001D, "an Illegal Instruction"},
    {0xC0000025, "a Noncontinuable Exception"},
    {0xC0000026, "an Invalid Disposition"},
    {0xC000008C, "a Array Bounds Exceeded"},
    {0xC000008D, "a Float Denormal Operand"},
    {0xC000008E, "a Float Divide by Zero"},
    {0xC000008F, "a Float Inexact Result"},
    {0xC0000090, "a Float Invalid Operation"},
    {0xC0000091, "a Float Overflow"},
    {0xC0000092, "a Float Stack Check"},
    {0xC0000093, "a Float Underflow"},
    {0xC0000094, "an Integer Divide by Zero"},
    {0xC0000095, "an Integer Overflow"},
    {0xC0000096, "a Privileged Instruction"},
    {0xC00000FD, "a Stack Overflow"},
    {0xC0000142, "a DLL Initialization Failed"},
    {0xE06D7363, "a Microsoft C++ Exception"},
};

// A bounded text being built: never allocates, cuts at the end.
struct Text {
  // The next free byte. left counts the bytes from here to the buffer's end, one of which is kept
  // back so that a caller can store the terminator through at, even after a cut.
  char *at;
  size_t left;
  void Put(char c) {
    if (left > 1)
      *at++ = c, --left;
  }
  // A null string adds nothing.
  void Put(const char *s) {
    for (; s && *s; ++s)
      Put(*s);
  }
  // Digits come out lowest first and are emptied backwards. The do loop gives 0 its one digit, and
  // 24 places hold any 64-bit value in base 10 or 16. The sign goes before the fill and takes one
  // place of the width: -5 with width 4 and zero fill gives "-005".
  void Number(unsigned long long v, unsigned base, int width, char fill, bool negative) {
    char digits[24];
    int n = 0;
    do
      digits[n++] = "0123456789abcdef"[v % base];
    while ((v /= base) && n < 24);
    if (negative)
      Put('-'), --width;
    for (int i = n; i < width; ++i)
      Put(fill);
    while (n)
      Put(digits[--n]);
  }
};

// Handles the few conversions the report needs. An unknown one ends the text, because the size of
// its argument, and so the place of the next, is not known. A lone % at the end of the format
// stops there too, before the loop can step past the terminator.
void Format(Text &out, const char *format, va_list args) {
  for (const char *p = format; *p; ++p) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    char fill = *++p == '0' ? '0' : ' ';
    int width = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
      width = width * 10 + (*p - '0');
    int longs = 0;
    for (; *p == 'l'; ++p)
      ++longs;
    switch (*p) {
    case 's':
      out.Put(va_arg(args, const char *));
      break;
    case 'c':
      out.Put(static_cast<char>(va_arg(args, int)));
      break;
    case 'd': {
      // A single l already fetches 64 bits, so an argument passed with l must be that wide, and
      // one without it must be an int.
      long long v = longs ? va_arg(args, long long) : va_arg(args, int);
      // The magnitude is taken in unsigned arithmetic, since negating the lowest 64-bit value
      // would overflow.
      out.Number(v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v), 10, width,
                 fill, v < 0);
      break;
    }
    case 'u':
    case 'x': {
      unsigned long long v = longs ? va_arg(args, unsigned long long) : va_arg(args, unsigned);
      out.Number(v, *p == 'x' ? 16 : 10, width, fill, false);
      break;
    }
    case '%':
      out.Put('%');
      break;
    default:
      return;
    }
  }
}

// Days since 1970 to a civil date.
void CivilDate(int64_t days, int &year, int &month, int &day) {
  // Counts in years that begin in March, so the leap day falls at a year's end and needs no
  // special case. Day 0 becomes 719468: era 4, day of era 135080, year of era 369, day of year 306
  // and mp 10, which is 1 January; the months wrapped past December add one to the year, giving
  // 1970.
  days += 719468;
  // Division truncates toward zero, so negative days are moved down first to land in the earlier
  // era.
  int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  int64_t dayOfEra = days - era * 146097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

void WriteSystem(int file) {
  const compat::CrashFacts &facts = compat::GetCrashFacts();
  char when[64];
  FormatFileTime(when, sizeof when, compat::CrashNow());
  WriteReportLine(file, "Error occurred at %s.\r\n", when);
  WriteReportLine(file, "%s, run by %s.\r\n", facts.programPath[0] ? facts.programPath : "Unknown", "Unknown");
  WriteReportLine(file, "%d processor(s), type %d.\r\n", facts.processors, facts.processorType);
  const uint64_t mb = 1024 * 1024;
  // Rounded up: one byte more than 512 MB is shown as 513.
  WriteReportLine(file, "%d MBytes physical memory.\r\n", static_cast<int>((facts.physicalBytes + mb - 1) / mb));
}

void WriteRegisters(int file, const CONTEXT &c) {
  WriteReportLine(file, "\r\nRegisters:\r\n");
  WriteReportLine(file, "RAX=%016llx CS=%04x RIP=%016llx EFLGS=%08x\r\n", c.Rax, c.SegCs, c.Rip, c.EFlags);
  WriteReportLine(file, "RBX=%016llx SS=%04x RSP=%016llx RBP=%016llx\r\n", c.Rbx, c.SegSs, c.Rsp, c.Rbp);
  WriteReportLine(file, "RCX=%016llx DS=%04x RSI=%016llx FS=%04x\r\n", c.Rcx, c.SegDs, c.Rsi, c.SegFs);
  WriteReportLine(file, "RDX=%016llx ES=%04x RDI=%016llx GS=%04x\r\n", c.Rdx, c.SegEs, c.Rdi, c.SegGs);
}

void WriteCodeBytes(int file, const CONTEXT &c) {
  WriteReportLine(file, "Bytes at CS:EIP:\r\n");
  for (int i = 0; i < 16; ++i) {
    uint8_t byte = 0;
    if (compat::CrashReadMemory(reinterpret_cast<const void *>(c.Rip + static_cast<unsigned>(i)), &byte, 1))
      WriteReportLine(file, "%02x ", byte);
    else
      WriteReportLine(file, "?? ");
  }
}

// 32-bit words from the stack pointer to the stack's end, at most 8,192 bytes.
void WriteStack(int file, const CONTEXT &c) {
  WriteReportLine(file, "\r\nStack dump:\r\n");
  // Rounded down to a multiple of 4, so the dump is made of aligned words.
  uintptr_t from = c.Rsp & ~static_cast<uintptr_t>(3), end = compat::GetCrashFacts().stackEnd;
  // The limit also replaces a stack end that lies below the stack pointer, such as an unset 0; the
  // dump then runs until a read fails or 8,192 bytes are done.
  if (end < from || end - from > 8192)
    end = from + 8192;
  char buffer[1000];
  Text text{buffer, sizeof buffer};
  int inLine = 0;
  for (uintptr_t at = from; at + 4 <= end; at += 4) {
    uint32_t word = 0;
    if (!compat::CrashReadMemory(reinterpret_cast<const void *>(at), &word, 4)) {
      // What has been gathered so far goes out first, so the words read before the failure are
      // kept.
      compat::CrashWrite(file, buffer, static_cast<size_t>(text.at - buffer));
      WriteReportLine(file, "Exception encountered during stack dump.\r\n");
      return;
    }
    if (inLine == 0)
      text.Number(at, 16, 8, '0', false), text.Put(": ");
    text.Number(word, 16, 8, '0', false);
    // True when no further whole word fits before the end, so that a short final line is closed as
    // well.
    bool last = at + 8 > end;
    text.Put(++inLine == 8 || last ? "\r\n" : " ");
    // Back to 0 after eight words, which makes the next word start a line with its address.
    inLine %= 8;
    // One pass adds at most 28 characters: a 16-digit address, its colon and space, 8 digits and a
    // line end. Flushing above 950 therefore keeps the 1,000-byte buffer from cutting anything.
    if (text.at - buffer > 950) {
      compat::CrashWrite(file, buffer, static_cast<size_t>(text.at - buffer));
      text = Text{buffer, sizeof buffer};
    }
  }
  compat::CrashWrite(file, buffer, static_cast<size_t>(text.at - buffer));
}

// The state carried between calls of WriteModule: the report file and the base address of the last
// module listed.
struct ModuleWalk {
  int file;
  uintptr_t lastBase;
};

// Called for each module of the walk. A base not above the last one listed is skipped, so a
// repeated base gives one line, and so is memory that does not start with the ELF mark. The
// literal is split because E is a hexadecimal digit and would otherwise be read as part of the
// escape.
void WriteModule(const compat::CrashModule &module, void *context) {
  auto *walk = static_cast<ModuleWalk *>(context);
  char magic[4];
  if (module.base <= walk->lastBase || !compat::CrashReadMemory(reinterpret_cast<const void *>(module.base), magic, 4) ||
      std::memcmp(magic, "\x7f" "ELF", 4) != 0)
    return;
  walk->lastBase = module.base;
  uint64_t size = 0;
  int64_t modified = 0;
  // A file that cannot be opened is still listed, without a date.
  bool opened = compat::CrashFileInfo(module.hostPath, size, modified);
  char date[64] = "";
  if (opened) {
    char when[48];
    FormatFileTime(when, sizeof when, modified);
    Text text{date, sizeof date};
    text.Put(" - file date is ");
    text.Put(when);
    *text.at = 0;
  }
  // Executables here carry no link time stamp.
  WriteReportLine(walk->file, "%s, loaded at 0x%08llx - %d bytes - %08x%s\r\n", module.hostPath,
                  static_cast<unsigned long long>(module.base), static_cast<int>(size), 0u, date);
}
} // namespace

const char *DescribeException(DWORD code) {
  for (const auto &d : kDescriptions)
    if (d.code == code)
      return d.text;
  return "Unknown exception type";
}

void WriteReportLine(int file, const char *format, ...) {
  char buffer[2000];
  Text text{buffer, sizeof buffer};
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  compat::CrashWrite(file, buffer, static_cast<size_t>(text.at - buffer));
}

void FormatFileTime(char *buffer, size_t size, int64_t secondsSince1970) {
  if (!buffer || size == 0)
    return;
  // Clearing the lowest bit rounds down to an even second, for negative times as well.
  int64_t local = (secondsSince1970 + compat::GetCrashFacts().localOffsetSeconds) & ~static_cast<int64_t>(1);
  // Days are rounded down, so the second of the day is never negative. Two seconds before 1970
  // give day -1 and second 86398, printed as 12/31/1969 23:59:58.
  int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400, second = local - days * 86400;
  int year = 0, month = 0, day = 0;
  CivilDate(days, year, month, day);
  Text text{buffer, size};
  text.Number(static_cast<unsigned>(month), 10, 0, ' ', false), text.Put('/');
  text.Number(static_cast<unsigned>(day), 10, 0, ' ', false), text.Put('/');
  text.Number(static_cast<unsigned>(year), 10, 0, ' ', false), text.Put(' ');
  text.Number(static_cast<unsigned>(second / 3600), 10, 2, '0', false), text.Put(':');
  text.Number(static_cast<unsigned>(second / 60 % 60), 10, 2, '0', false), text.Put(':');
  text.Number(static_cast<unsigned>(second % 60), 10, 2, '0', false);
  *text.at = 0;
}

// Returns a pointer into path, not a copy, so the result lives as long as path does. Both kinds of
// slash separate, and a path that ends in one gives an empty name.
const char *FileNameOfPath(const char *path) {
  const char *name = path;
  for (const char *p = path; *p; ++p)
    if (*p == '\\' || *p == '/')
      name = p + 1;
  return name;
}

LONG WriteExceptionReport(EXCEPTION_POINTERS *info, const char *threadName) {
  if (reported || !info || !info->ExceptionRecord || !info->ContextRecord)
    return EXCEPTION_CONTINUE_SEARCH;
  // From here on a second exception, even one raised by the report itself, passes straight
  // through.
  reported = true;
  const EXCEPTION_RECORD &record = *info->ExceptionRecord;
  const CONTEXT &context = *info->ContextRecord;
  // The program's name: its file name without the extension.
  char program[MAX_PATH];
  Text name{program, sizeof program};
  name.Put(FileNameOfPath(compat::GetCrashFacts().programPath));
  *name.at = 0;
  // Cut at the last dot, so a name such as "a.b.exe" keeps "a.b".
  if (char *dot = std::strrchr(program, '.'))
    *dot = 0;
  int file = compat::CrashOpenBesideProgram("errorlog.txt");
  if (file < 0) {
    compat::CrashDebugOutput("Error creating exception report");
    return EXCEPTION_CONTINUE_SEARCH;
  }
  WriteReportLine(file, "\r\n\r\n\r\n\r\n");
  compat::CrashModule module{};
  // The name points into module, which must therefore outlive the line written next.
  const char *moduleName = compat::CrashFindModule(context.Rip, module) ? FileNameOfPath(module.hostPath) : "Unknown";
  WriteReportLine(file, "%s caused %s in module %s at %04x:%08llx.\r\n", program, DescribeException(record.ExceptionCode),
                  moduleName, context.SegCs, context.Rip);
  WriteReportLine(file, "Exception handler called in %s.\r\n", threadName);
  WriteSystem(file);
  // The kind of access and the address are read from the parameters, so both must be there.
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2)
    WriteReportLine(file, "%s location %08llx caused an access violation.\r\n",
                    record.ExceptionInformation[0] == 0 ? "Read from" : "Write to",
                    static_cast<unsigned long long>(record.ExceptionInformation[1]));
  WriteRegisters(file, context);
  WriteCodeBytes(file, context);
  WriteStack(file, context);
  WriteReportLine(file, "\r\n\tModule list: names, addresses, sizes, time stamps and file times:\r\n");
  // Starting at base 0 lets the first module with a real address pass.
  ModuleWalk walk{file, 0};
  compat::CrashForEachModule(WriteModule, &walk);
  compat::CrashClose(file);
  return EXCEPTION_CONTINUE_SEARCH;
}

LONG ReportUnhandledException(EXCEPTION_POINTERS *info) { return WriteExceptionReport(info, "main thread"); }

void ResetExceptionReport() { reported = false; }
