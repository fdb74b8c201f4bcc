/*
 * Reads and writes one section of a settings file through the Win32 profile calls, and passes the
 * outcome of each write to the save-failure reporting, since WriteString returns nothing.
 */
#include "platform/WinOS/IniFile.h"
#include "platform/savefailure.h"
#include "win32/handles.h"
#include "win32/profile.h"

void IniFile::GetString(const char *key, const char *defaultValue, char *buffer, int size) {
  if (!buffer || size <= 0)
    return;
  GetPrivateProfileStringA(section_, key, defaultValue, buffer, static_cast<DWORD>(size), file_);
}

void IniFile::WriteString(const char *key, const char *value) {
  if (WritePrivateProfileStringA(section_, key, value, file_))
    ReportSaveSucceeded(file_);
  else
    ReportSaveFailure(file_, GetLastError());
}
