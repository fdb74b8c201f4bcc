#include "ZANAPI/GetHTTPDocumentOp.h"
#include "ZANAPI/FilePath.h"
#include "ZANAPI/HTTPGetOp.h"
#include "ZANAPI/NetSettings.h"
#include "ZANAPI/StringUtil.h"
#include "ZANAPI/ZANAPICore.h"

#include <cstdio>
#include <vector>

namespace ZANAPI {
namespace {
struct Kind {
  const char *stem; // "motd" or "tou": the file names and the cache names
  bool hasFlag;     // a message of the day begins with its display flag
};
constexpr Kind kKinds[] = {{"motd", true}, {"tou", false}};
} // namespace

GetHTTPDocumentOp::GetHTTPDocumentOp(const std::string &product) : product_(product) {}

GetHTTPDocumentOp::~GetHTTPDocumentOp() = default;

void GetHTTPDocumentOp::SetDocumentType(int type) {
  if (type != MessageOfTheDay && type != TermsOfUse)
    return;
  docType_ = type;
  const std::string &folder = ZANAPICore::GetDataFolder();
  std::string stem = kKinds[type].stem;
  cacheFile_[System] = folder + "_zansys" + stem + ".txt";
  cacheFile_[Product] = folder + "_zan" + product_ + stem + ".txt";
}

void GetHTTPDocumentOp::RunHook() {
  for (int i : {System, Product}) {
    isNew_[i] = fallbackUsed_[i] = false;
    docStatus_[i] = WS_None;
    docHttpStatus_[i] = 0;
  }
  if (docType_ < 0) {
    Finish(WS_None); // no document type was chosen
    return;
  }
  Fetch(System, false);
  Fetch(Product, false);
  if (!IsAsync())
    FinishAll();
}

void GetHTTPDocumentOp::Fetch(int index, bool fallback) {
  std::string stem = kKinds[docType_].stem;
  std::string file;
  if (!docName.empty() && !fallback) {
    file = stem + "_" + StringToLower(docName) + ".txt";
  } else {
    fallbackUsed_[index] = true;
    file = stem + ".txt";
  }
  std::string folder = NetSettings::GetDocumentFolder() + (index == System ? "sys" : StringToLower(product_)) + "/";
  SmartPtr<HTTPGetOp> fetch = new HTTPGetOp(NetSettings::GetDocumentHost(), folder + file);
  fetch->localFile = cacheFile_[index];
  if (IsAsync()) {
    Track(fetch, index);
    fetch->RunAsync(-1);
    return;
  }
  fetch->RunBlock(static_cast<int>(TimeLeft()));
  Handle(*fetch, index);
}

void GetHTTPDocumentOp::Handle(HTTPGetOp &fetch, int index) {
  int status = fetch.GetStatus();
  int httpStatus = fetch.GetHTTPStatus();
  if (!fallbackUsed_[index] && (status == WS_HTTP_InvalidRedirect || httpStatus == 404)) {
    Fetch(index, true);
    return;
  }
  // A cached copy that is complete comes back as success without new data (the download
  // reads the 416's Content-Range); any other 416 is the status error it is.
  const bool newData = fetch.HasNewData();
  docStatus_[index] = status;
  docHttpStatus_[index] = httpStatus;
  if (status != WS_Success)
    return;
  isNew_[index] = newData;
  if (kKinds[docType_].hasFlag)
    ReadFlag(index);
}

// "1": new only when it changed; any other first character: always new; empty: not new.
void GetHTTPDocumentOp::ReadFlag(int index) {
  std::FILE *file = std::fopen(cacheFile_[index].c_str(), "r");
  if (!file)
    return;
  int flag = std::fgetc(file);
  std::fclose(file);
  if (flag == EOF)
    isNew_[index] = false;
  else if (flag != '1')
    isNew_[index] = true;
}

bool GetHTTPDocumentOp::AllHandled() const { return docStatus_[System] != WS_None && docStatus_[Product] != WS_None; }

void GetHTTPDocumentOp::FinishAll() {
  if (docStatus_[System] != WS_Success)
    Finish(WS_GetMOTD_SysNotFound);
  else if (docStatus_[Product] != WS_Success)
    Finish(WS_GetMOTD_GameNotFound);
  else
    Finish(WS_Success);
}

// A killed fetch counts like a failed one, through its status.
void GetHTTPDocumentOp::CallbackHook(const SmartPtr<AsyncOp> &op, int step) {
  if (step != System && step != Product)
    return;
  Handle(static_cast<HTTPGetOp &>(*op), step);
  if (AllHandled())
    FinishAll();
}

// Text mode as the system reads it: CR LF comes back as LF.
SmartPtr<ByteBuffer> GetHTTPDocumentOp::ReadDocumentFile(int index) const {
  if (index != System && index != Product)
    return nullptr;
  std::FILE *file = std::fopen(cacheFile_[index].c_str(), "rb");
  if (!file)
    return nullptr;
  std::vector<uint8_t> bytes;
  uint8_t block[1024];
  for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
    bytes.insert(bytes.end(), block, block + n);
  std::fclose(file);
  std::vector<uint8_t> text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' || i + 1 >= bytes.size() || bytes[i + 1] != '\n')
      text.push_back(bytes[i]);
  }
  if (docType_ >= 0 && kKinds[docType_].hasFlag && !text.empty())
    text.erase(text.begin());
  text.push_back(0);
  return new ByteBuffer(text.data(), static_cast<uint32_t>(text.size()));
}
} // namespace ZANAPI
