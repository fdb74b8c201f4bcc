// The cryptographic provider calls the library makes: random bytes from the
// operating system's entropy.
#pragma once
#include "win32/types.h"

typedef ULONG_PTR HCRYPTPROV;

#define PROV_RSA_FULL 1
#define CRYPT_VERIFYCONTEXT 0xF0000000u

BOOL CryptAcquireContextA(HCRYPTPROV *provider, LPCSTR container, LPCSTR providerName, DWORD providerType,
                          DWORD flags);
BOOL CryptReleaseContext(HCRYPTPROV provider, DWORD flags);
// Fills the whole buffer from the system's entropy source; FALSE when it cannot.
BOOL CryptGenRandom(HCRYPTPROV provider, DWORD length, BYTE *buffer);
