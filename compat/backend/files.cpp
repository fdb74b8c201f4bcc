/*
 * Maps Win32 calls on paths, and the opening of C streams, to the host file system. Paths go
 * through HostPath or ResolvePath first, and the latter also gives the drive, whose type makes
 * CD-ROM files read-only. Host errors become Win32 codes through SetErrorFromErrno, which reads
 * errno and so must run before another call changes it. CopyFileA and MoveFileExA share
 * RenameWithoutReplacing, so a target that must not be replaced is guarded by the rename itself
 * and not by an earlier look.
 */
#include "backend/paths.h"
#include "backend/whole_files.h"
#include "win32/handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
UINT errorMode = 0;

void SetErrorFromErrno() {
  SetLastError(errno == ENOENT                                        ? ERROR_FILE_NOT_FOUND
               : errno == EACCES || errno == EROFS || errno == EISDIR ? ERROR_ACCESS_DENIED
               : errno == ENOSPC                                     ? ERROR_DISK_FULL
               : errno == EEXIST                                     ? ERROR_FILE_EXISTS
               : errno == ELOOP                                      ? ERROR_CANT_RESOLVE_FILENAME
                                                                     : ERROR_PATH_NOT_FOUND);
}

// Renames without replacing: the check and the rename are one step, so a file another
// process gives that name meanwhile is never replaced; a hard link does it where the file
// system cannot. 0 or the errno (EEXIST when the name is taken).
int RenameWithoutReplacing(const std::string &source, const std::string &target) {
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  // Only errors that mean the flag isn't supported go on to the hard link; others, EEXIST among
  // them, are final.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return errno;
  // link also fails with EEXIST when the name is taken, which keeps the promise. For a moment the
  // file has both names, then the old one is removed.
  if (link(source.c_str(), target.c_str()) != 0)
    return errno;
  unlink(source.c_str());
  return 0;
}

// The drive letter of a root path such as "D:\" or "d:".
std::optional<compat::Drive> DriveOfRoot(LPCSTR rootPath) {
  // The tests run left to right, so an empty or one-letter string is never read past its zero.
  // What follows the colon is ignored, so a full path works too.
  if (!rootPath || !rootPath[0] || rootPath[1] != ':')
    return std::nullopt;
  return compat::FindDrive(rootPath[0]);
}
} // namespace

UINT GetDriveTypeA(LPCSTR rootPath) {
  // Null asks about the current directory's drive.
  if (!rootPath) {
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    return GetDriveTypeA(current);
  }
  auto drive = DriveOfRoot(rootPath);
  return drive ? drive->type : DRIVE_NO_ROOT_DIR;
}

UINT SetErrorMode(UINT mode) {
  UINT previous = errorMode;
  errorMode = mode; // drive errors are returned, never asked about, in any mode
  return previous;
}

DWORD GetFileAttributesA(LPCSTR path) {
  auto resolved = compat::ResolvePath(path);
  struct stat st;
  if (!resolved || stat(resolved->hostPath.c_str(), &st) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
  // Read-only means that this process may not write the file, or that it lies on a CD-ROM drive
  // whatever the host permissions say.
  if (access(resolved->hostPath.c_str(), W_OK) != 0 || resolved->drive.type == DRIVE_CDROM)
    attributes |= FILE_ATTRIBUTE_READONLY;
  // NORMAL stands alone: a writable file has no bits set and gets it, while a folder on a disc
  // gets DIRECTORY and READONLY together.
  return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

// Gives the long path back unchanged as its own short form, provided that it exists.
DWORD GetShortPathNameA(LPCSTR longPath, LPSTR shortPath, DWORD size) {
  if (!longPath || GetFileAttributesA(longPath) == INVALID_FILE_ATTRIBUTES)
    return 0;
  DWORD length = static_cast<DWORD>(std::strlen(longPath));
  // For "C:\a.txt", 8 characters long, a size of 8 is too small and returns 9; a size of 9 copies
  // it and returns 8.
  if (!shortPath || length >= size)
    return length + 1;
  // Callers may pass one buffer as both source and result, which memmove allows.
  std::memmove(shortPath, longPath, length + 1);
  return length;
}

BOOL CopyFileA(LPCSTR source, LPCSTR destination, BOOL failIfExists) {
  std::string from = compat::HostPath(source), to = compat::HostPath(destination);
  if (from.empty() || to.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  // An early way out that saves copying the data; the rename at the end decides if the name is
  // taken in the meantime.
  if (failIfExists && access(to.c_str(), F_OK) == 0) {
    SetLastError(ERROR_FILE_EXISTS);
    return FALSE;
  }
  FILE *in = std::fopen(from.c_str(), "rb");
  if (!in) {
    SetErrorFromErrno();
    return FALSE;
  }
  // A temporary file of this copy's own, so two copies to one name never mix their bytes.
  std::vector<char> name(to.begin(), to.end());
  for (char c : std::string(".XXXXXX"))
    name.push_back(c);
  name.push_back('\0');
  // mkstemp fills in the X's and creates the file. It lies beside the destination, so the final
  // rename stays in one folder and the target never shows half a copy.
  int fd = mkstemp(name.data());
  FILE *out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
  if (!out) {
    SetErrorFromErrno();
    if (fd >= 0)
      close(fd);
    std::fclose(in);
    return FALSE;
  }
  const std::string temporary(name.data());
  char buffer[65536];
  bool ok = true;
  size_t n;
  // After a failed write the loop still reads to the end but writes no more, and ok stays false.
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    ok = ok && std::fwrite(buffer, 1, n, out) == n;
  ok = ok && !std::ferror(in);
  // The copy keeps the file's permissions, so a copied program still runs.
  struct stat mode {};
  // mkstemp gives the owner alone read and write access, so the source's mode has to be set
  // explicitly.
  ok = ok && fstat(fileno(in), &mode) == 0 && fchmod(fileno(out), mode.st_mode & 07777) == 0;
  std::fclose(in);
  // The data must be on disk before the rename gives it the final name. Here and at fclose ok is
  // tested last, so both streams are closed even after a failure.
  ok = std::fflush(out) == 0 && fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  // A failed copy is given EIO without trying a rename, so it takes the same path as a failed
  // rename: the temporary file is removed and an existing destination stays as it was.
  int renamed = !ok ? EIO : failIfExists ? RenameWithoutReplacing(temporary, to)
                                         : (std::rename(temporary.c_str(), to.c_str()) == 0 ? 0 : errno);
  if (renamed) {
    std::remove(temporary.c_str());
    SetLastError(renamed == EEXIST ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

BOOL DeleteFileA(LPCSTR path) {
  std::string host = compat::HostPath(path);
  if (host.empty() || unlink(host.c_str()) != 0) {
    SetErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
  std::string source = compat::HostPath(from), target = compat::HostPath(to);
  if (source.empty() || target.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  if (flags & MOVEFILE_REPLACE_EXISTING) {
    if (std::rename(source.c_str(), target.c_str()) != 0) {
      SetErrorFromErrno();
      return FALSE;
    }
    return TRUE;
  }
  if (int error = RenameWithoutReplacing(source, target)) {
    // The helper returns its error as a value, so it is put back in errno for SetErrorFromErrno to
    // read.
    errno = error;
    error == EEXIST ? SetLastError(ERROR_ALREADY_EXISTS) : SetErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, void *) {
  std::string host = compat::HostPath(path);
  if (host.empty() || mkdir(host.c_str(), 0755) != 0) {
    errno == EEXIST ? SetLastError(ERROR_ALREADY_EXISTS) : SetErrorFromErrno();
    return FALSE;
  }
  return TRUE;
}

int _fileno(FILE *file) { return file ? fileno(file) : -1; }

long _filelength(int descriptor) {
  struct stat st;
  return fstat(descriptor, &st) == 0 ? static_cast<long>(st.st_size) : -1L;
}

namespace compat {
FILE *OpenFile(const char *windowsPath, const char *mode) {
  auto resolved = ResolvePath(windowsPath);
  if (!resolved) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return nullptr;
  }
  // "r+" counts as writing too, so it is refused on a disc just like "w" and "a".
  bool writes = mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+'));
  if (writes && resolved->drive.type == DRIVE_CDROM) {
    SetLastError(ERROR_ACCESS_DENIED); // the data disc is read-only
    return nullptr;
  }
  // A nonzero injected errno makes opening for writing fail with the matching code, before the
  // file is created or emptied; plain reads go on.
  if (writes && InjectedWriteErrno()) {
    SetLastError(static_cast<DWORD>(WriteErrorCode(InjectedWriteErrno())));
    return nullptr;
  }
  // fopen can open a directory for reading on Linux and fail only at the first read, so
  // directories are turned away here.
  if (IsHostDirectory(resolved->hostPath)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  FILE *file = std::fopen(resolved->hostPath.c_str(), mode);
  if (!file)
    SetErrorFromErrno();
  return file;
}

bool FlushFileToDisk(FILE *file) {
  // The order matters: fflush hands the stream's buffer to the system, and only then can fsync
  // bring those bytes to the disk.
  if (!file || std::fflush(file) != 0 || fsync(fileno(file)) != 0) {
    SetErrorFromErrno();
    return false;
  }
  return true;
}
} // namespace compat
