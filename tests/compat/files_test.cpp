#include "temp_folder.h"
#include "win32/files.h"
#include "win32/handles.h"

#include <gtest/gtest.h>

TEST(Files, WindowsPathsMapThroughTheDriveTableWithoutRegardToCase) {
  TempDrives drives;
  drives.Write("c/Program/Board.ini", "x");
  // The result carries the spelling found on disk, not the caller's: PROGRAM\board.INI comes back
  // as Program/Board.ini.
  EXPECT_EQ(compat::HostPath("c:\\PROGRAM\\board.INI"), (drives.root / "c/Program/Board.ini").string());
  EXPECT_EQ(compat::HostPath("C:/Program/Board.ini"), (drives.root / "c/Program/Board.ini").string());
  EXPECT_EQ(compat::HostPath("Z:\\usr\\bin"), "/usr/bin");
  EXPECT_EQ(compat::HostPath("D:\\..\\..\\etc"), (drives.root / "disc/etc").string()) << "never above the drive's root";
  EXPECT_EQ(compat::HostPath("Q:\\x"), "") << "a drive that is not in the table";
  EXPECT_EQ(compat::HostPath("\\\\server\\share\\x"), "");
  // The temporary folder also lies below "/", which Z: covers, so the more specific C: has to win
  // here.
  EXPECT_EQ(compat::WindowsPath((drives.root / "c/Program").string()), "C:\\Program");
  EXPECT_EQ(compat::WindowsPath("/usr/bin"), "Z:\\usr\\bin");
}

TEST(Files, RelativePathsStartAtTheCurrentDirectory) {
  TempDrives drives;
  drives.Write("c/Program/data/a.txt", "abc");
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Program"));
  char current[MAX_PATH];
  // The returned length leaves out the terminator: "C:\" is 3 characters and "Program" is 7.
  EXPECT_EQ(GetCurrentDirectoryA(sizeof current, current), 10u);
  EXPECT_STREQ(current, "C:\\Program");
  EXPECT_EQ(compat::HostPath("data\\A.TXT"), (drives.root / "c/Program/data/a.txt").string());
  EXPECT_EQ(compat::HostPath(".\\data\\..\\data\\a.txt"), (drives.root / "c/Program/data/a.txt").string());
  // A leading backslash without a drive letter starts at the root of the current drive, not in the
  // current directory.
  EXPECT_EQ(compat::HostPath("\\Program"), (drives.root / "c/Program").string());
  EXPECT_FALSE(SetCurrentDirectoryA("C:\\Missing"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST(Files, DriveTypesAndTheReadOnlyDisc) {
  TempDrives drives;
  drives.Write("disc/TEST.ID", "marker");
  EXPECT_EQ(GetDriveTypeA("C:\\"), static_cast<UINT>(DRIVE_FIXED));
  EXPECT_EQ(GetDriveTypeA("d:\\"), static_cast<UINT>(DRIVE_CDROM));
  EXPECT_EQ(GetDriveTypeA("E:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  FILE *marker = compat::OpenFile("D:\\test.id", "r");
  ASSERT_NE(marker, nullptr);
  // The length is in bytes, and "marker" has 6.
  EXPECT_EQ(_filelength(_fileno(marker)), 6);
  std::fclose(marker);
  EXPECT_EQ(compat::OpenFile("D:\\new.txt", "w"), nullptr) << "the data disc is read-only";
  EXPECT_EQ(compat::OpenFile("D:\\", "r"), nullptr) << "a folder is not a file";
  EXPECT_NE(GetFileAttributesA("D:\\TEST.ID") & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(GetFileAttributesA("D:\\missing"), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesA("C:\\") & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// Without replacing, a rename and an exclusive create never touch a file that has the
// name, a folder or a link included; they say so with their own errors.
TEST(Files, RenamesAndCreatesThatMustNotReplaceLeaveTheExistingNameAlone) {
  TempDrives drives;
  drives.Write("c/new.txt", "new");
  drives.Write("c/old.txt", "old");
  std::filesystem::create_directory(drives.root / "c/folder");
  std::filesystem::create_symlink("nowhere", drives.root / "c/link");
  for (const char *taken : {"C:\\old.txt", "C:\\folder", "C:\\link"}) {
    // Clearing the code first keeps an error left by an earlier call or pass from satisfying the
    // check below.
    SetLastError(0);
    EXPECT_FALSE(MoveFileExA("C:\\new.txt", taken, 0)) << taken;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << taken;
    SetLastError(0);
    EXPECT_EQ(compat::OpenFile(taken, "wbx"), nullptr) << taken;
    EXPECT_TRUE(GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ACCESS_DENIED) << taken;
  }
  EXPECT_EQ(drives.Read("c/old.txt"), "old");
  // The link points at a name that does not exist, so a check that follows links would take
  // C:\link for free. is_symlink looks at the link itself.
  EXPECT_TRUE(std::filesystem::is_symlink(drives.root / "c/link"));
  // The source has to have survived the three refused moves for this one to succeed.
  EXPECT_TRUE(MoveFileExA("C:\\new.txt", "C:\\free.txt", 0));
  EXPECT_EQ(drives.Read("c/free.txt"), "new");
  EXPECT_TRUE(MoveFileExA("C:\\free.txt", "C:\\old.txt", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(drives.Read("c/old.txt"), "new");
  FILE *created = compat::OpenFile("C:\\made.txt", "wbx");
  ASSERT_NE(created, nullptr);
  std::fputs("made", created);
  EXPECT_TRUE(compat::FlushFileToDisk(created));
  std::fclose(created);
  EXPECT_EQ(drives.Read("c/made.txt"), "made");
}

TEST(Files, CopyFileKeepsOrRefusesTheDestination) {
  TempDrives drives;
  drives.Write("c/a.txt", "first");
  drives.Write("c/b.txt", "second");
  // The last argument is "fail if it exists": TRUE refuses and leaves b.txt as it was, FALSE
  // overwrites it.
  EXPECT_FALSE(CopyFileA("C:\\a.txt", "C:\\b.txt", TRUE));
  EXPECT_EQ(drives.Read("c/b.txt"), "second");
  EXPECT_TRUE(CopyFileA("C:\\a.txt", "C:\\b.txt", FALSE));
  EXPECT_EQ(drives.Read("c/b.txt"), "first");
  EXPECT_FALSE(CopyFileA("C:\\missing.txt", "C:\\c.txt", FALSE));
  // A copied program stays one.
  std::filesystem::permissions(drives.root / "c/a.txt", std::filesystem::perms::owner_all);
  // run.exe does not exist yet, so its mode can only come from the copy and not from a file that
  // was there before.
  EXPECT_TRUE(CopyFileA("C:\\a.txt", "C:\\run.exe", FALSE));
  EXPECT_EQ(std::filesystem::status(drives.root / "c/run.exe").permissions(), std::filesystem::perms::owner_all);
  EXPECT_TRUE(DeleteFileA("C:\\b.txt"));
  EXPECT_EQ(GetFileAttributesA("C:\\b.txt"), INVALID_FILE_ATTRIBUTES);
}
