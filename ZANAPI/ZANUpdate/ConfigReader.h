// Reads the updater's settings from "LundarUp.cfg", the files it names and the command
// line: a fixed list of key handlers runs over each text and cuts what it takes out of it.
#pragma once
#include "ZANAPI/GUIString.h"
#include <string>

namespace ZANUpdate {
using ZANAPI::GUIString;

constexpr const char *kDefaultConfigFile = "LundarUp.cfg";
// Files named by ConfigFile inside files named by ConfigFile, at most this deep.
constexpr int kMaxConfigNesting = 8;

// The value of the first valid match of key (case of A-Z free), cut out of text with what
// follows it up to the next item; defaultValue when there is none.
GUIString ExtractParameter(GUIString &text, const GUIString &key, const GUIString &defaultValue);
bool ExtractFlag(GUIString &text, const GUIString &key);

class ConfigReader {
public:
  bool ReadConfiguration(const GUIString &commandLine);
  bool ReadConfigFile(const std::string &fileName);
  bool ParseCommandLine(const GUIString &commandLine);
  void ParseParameters(GUIString &text);
  void ReadConfigSection(GUIString &text);
  void StripCommentLines(GUIString &text);
  bool CheckRequiredSettings();
  bool SetError(const GUIString &message);
  bool SetErrorWithFile(const GUIString &message, const std::string &fileName);
  void LogStartBanner(GUIString &text);

  const GUIString &GetError() const { return errorText_; }

private:
  void ReadConfigFileHandler(GUIString &text);
  void ReadResourceKeys(GUIString &text);
  void ReadHelpKeys(GUIString &text);
  void ReadExtraConfig(GUIString &text);
  void ReadTimeouts(GUIString &text);
  void ReadServiceSettings(GUIString &text);
  bool CheckResourceFile(const std::string &file);

  GUIString errorText_;
  GUIString commandLine_;
  int nesting_ = 0;
};
} // namespace ZANUpdate
