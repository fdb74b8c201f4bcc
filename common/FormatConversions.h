// Whether a text from a string table may be given to printf with known arguments.
#pragma once

// True when the format's conversions are exactly `expected`, one letter each in order
// ("s", "ss", "d"), with no flags, widths or others; "%%" is text. False for no format.
bool FormatHasConversions(const char *format, const char *expected);
