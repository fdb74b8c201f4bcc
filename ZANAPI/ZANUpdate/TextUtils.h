// Token replacement in texts, the skin's colour triples, and version texts of four
// dot-separated numbers.
#pragma once
#include "ZANAPI/GUIString.h"
#include <cstdint>
#include <string>

namespace ZANUpdate {
using ZANAPI::GUIString;

// Every occurrence, found without regard to case; a value that holds the token is
// inserted once.
void ReplaceToken(GUIString &text, const GUIString &token, const GUIString &value);
void ReplaceTokenNumber(GUIString &text, const GUIString &token, int32_t number);
bool IsColorTriple(const GUIString &text);
uint32_t ParseColorTriple(const GUIString &text);
bool IsValidVersion(const std::string &version);
// 0 when equal; the sign tells which is older (negative: a), the size the first part
// that differs (1 to 4).
int CompareVersions(const std::string &a, const std::string &b);
std::string GetFileVersionString(const std::string &path);
std::string GetOwnVersionString();
} // namespace ZANUpdate
