// Fetches the system's and the product's message of the day, or their terms of use,
// from the document host into cache files in the data folder, and tells for each
// whether it is new to the user.
#pragma once
#include "ZANAPI/AsyncOpWithTracker.h"
#include "ZANAPI/ByteBuffer.h"

#include <string>

namespace ZANAPI {
class HTTPGetOp;

class GetHTTPDocumentOp : public AsyncOpWithTracker {
public:
  enum DocType { MessageOfTheDay = 0, TermsOfUse = 1 };
  enum Index { System = 0, Product = 1 };

  explicit GetHTTPDocumentOp(const std::string &product);
  ~GetHTTPDocumentOp() override;

  // Also derives the cache paths; other values change nothing.
  void SetDocumentType(int type);
  // The cached text (without a message's flag character), then one zero byte; null when
  // the cache file cannot be read.
  SmartPtr<ByteBuffer> ReadDocumentFile(int index) const;

  std::string docName; // selects a variant ("motd_<name>.txt"); empty: the plain name

  bool IsNew(int index) const { return isNew_[index]; }
  bool IsFallbackUsed(int index) const { return fallbackUsed_[index]; }
  int GetDocStatus(int index) const { return docStatus_[index]; }
  int GetDocHttpStatus(int index) const { return docHttpStatus_[index]; }
  const std::string &GetCacheFile(int index) const { return cacheFile_[index]; }

protected:
  void RunHook() override;
  void CallbackHook(const SmartPtr<AsyncOp> &op, int step) override;

private:
  void Fetch(int index, bool fallback);
  void Handle(HTTPGetOp &fetch, int index);
  void ReadFlag(int index);
  bool AllHandled() const;
  void FinishAll();

  int docType_ = -1; // set with SetDocumentType before running
  std::string product_;
  bool isNew_[2] = {false, false};
  bool fallbackUsed_[2] = {false, false};
  int docStatus_[2] = {WS_None, WS_None};
  int docHttpStatus_[2] = {0, 0};
  std::string cacheFile_[2];
};
} // namespace ZANAPI
