// The message-of-the-day fetch: a document operation set to that kind.
#pragma once
#include "ZANAPI/GetHTTPDocumentOp.h"

namespace ZANAPI {
class GetMOTDOp : public GetHTTPDocumentOp {
public:
  explicit GetMOTDOp(const std::string &product) : GetHTTPDocumentOp(product) { SetDocumentType(MessageOfTheDay); }
};
} // namespace ZANAPI
