// The self-registration routines of the handheld install package. Each asks the user to
// confirm, owned by the window of the component that calls it, and reports the answer;
// nothing is registered or removed either way. Like a library of the device it takes
// its two system calls (FindWindowW, MessageBoxW) from the process that loads it.
#include "win32/msgbox.h"
#include "wince/window.h"

#define PALMSETUP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// A UTF-16 text built from a plain literal at compile time.
template <std::size_t N> struct WideLiteral {
  WCHAR text[N]{};
  constexpr WideLiteral(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      text[i] = static_cast<WCHAR>(s[i]);
  }
};
constexpr WideLiteral kCaption("Self-Registering DLL");
constexpr WideLiteral kRegisterText("DllRegisterServer");
constexpr WideLiteral kInstallerClass("WCELOAD");
constexpr WideLiteral kUnregisterText("DllUnregisterServer");
constexpr WideLiteral kRemovalClass("CPL_Remove Programs");

constexpr HRESULT kSucceeded = 0;                                     // S_OK
constexpr HRESULT kTypeLibraryFailure = static_cast<HRESULT>(0x80040200); // SELFREG_E_TYPELIB

HRESULT Confirm(const WCHAR *text, const WCHAR *ownerClass) {
  HWND owner = FindWindowW(ownerClass, nullptr);
  int answer = MessageBoxW(owner, text, kCaption.text, MB_OKCANCEL);
  return answer == IDOK ? kSucceeded : kTypeLibraryFailure;
}
} // namespace

PALMSETUP_EXPORT BOOL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

PALMSETUP_EXPORT HRESULT DllRegisterServer() { return Confirm(kRegisterText.text, kInstallerClass.text); }

PALMSETUP_EXPORT HRESULT DllUnregisterServer() { return Confirm(kUnregisterText.text, kRemovalClass.text); }
