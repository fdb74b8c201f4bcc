// The version check: tells the database proxy a product, a language code, the installed
// version and a list of texts; receives two texts and the patches that lead on from it.
#pragma once
#include "ZANAPI/DBProxyOp.h"

#include <string>
#include <vector>

namespace ZANAPI {
class VersionData : public RefCount {
public:
  std::string text1; // language or region code ("EN")
  std::string text2; // installed version
  std::string text3; // not sent
  int32_t kind = 3;  // not sent
  std::vector<std::string> texts;
};

class PatchData : public RefCount {
public:
  std::string text1, text2, text3, text4, text5;
  uint32_t checksum = 0; // CRC-32 the downloaded patch file must have
  uint32_t size = 0;     // its size in bytes
  std::string text6, text7, text8, text9;
  bool recordFlag = false;
  bool fromVersionCheck = false;
};

class CheckValidVersionOp : public DBProxyOp {
public:
  static constexpr uint16_t kMessageType = 1004;

  CheckValidVersionOp(const std::string &product, const SmartPtr<ServerContext> &context);
  void Reset();

  // Answers that carry parsed data: 0 and the three out-of-date statuses.
  static bool IsAnswered(int status);

  std::string product;
  SmartPtr<VersionData> versionData;
  bool sendFlag = true;
  uint16_t versionSubType = 1;

  const std::vector<SmartPtr<PatchData>> &GetPatches() const { return patches_; }
  const std::string &GetReplyText1() const { return replyText1_; }
  const std::string &GetReplyText2() const { return replyText2_; }

protected:
  void RunHook() override;
  int HandleReply() override;

private:
  std::vector<SmartPtr<PatchData>> patches_;
  std::string replyText1_, replyText2_;
};
} // namespace ZANAPI
