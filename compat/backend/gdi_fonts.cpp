// Fonts made from their parts, and plain text output.
#include "backend/gdi_objects.h"

#include <cstdlib>

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, const WCHAR *face) {
  LOGFONTW log{height,
               width,
               escapement,
               orientation,
               weight,
               BYTE(italic),
               BYTE(underline),
               BYTE(strikeOut),
               BYTE(charSet),
               BYTE(outPrecision),
               BYTE(clipPrecision),
               BYTE(quality),
               BYTE(pitchAndFamily),
               {}};
  for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; ++i)
    log.lfFaceName[i] = face[i];
  return CreateFontIndirectW(&log);
}

BOOL TextOutW(HDC dc, int x, int y, const WCHAR *text, int count) {
  return count >= 0 && ExtTextOutW(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

int MulDiv(int a, int b, int c) {
  if (c == 0)
    return -1;
  long long product = static_cast<long long>(a) * b;
  long long half = std::llabs(static_cast<long long>(c)) / 2;
  bool negative = (product < 0) != (c < 0);
  long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
  return static_cast<int>(negative ? -magnitude : magnitude);
}
