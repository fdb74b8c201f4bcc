// The authentication readers on bytes from outside: certificates, key blocks, the
// session envelope and the peer exchange's messages.
#include "ZANAPI/AuthPeerData.h"
#include "ZANAPI/AuthSession.h"
#include "ZANAPI/PeerAuthClient.h"

#include <cstddef>
#include <cstdint>

using namespace ZANAPI;

// Gives the same bytes to each reader in turn; results are not checked, so only a crash or a
// sanitizer report fails an input. The key block read from them also becomes the client's own peer
// data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  auto length = static_cast<uint32_t>(size);
  SmartPtr<AuthCertificate> fixed = new AuthCertificate(data, length);
  SmartPtr<Auth2Certificate> sectioned = new Auth2Certificate(data, length);
  SmartPtr<AuthPubKeyBlock> block = new AuthPubKeyBlock(data, length);
  block->Verify(*fixed);
  sectioned->IsValidFor(0, 0, 1);

  SecretKey key;
  key.Set("fuzz key 0123", 13);
  // A new session for each mode, so nothing one Decrypt leaves in its session reaches the next.
  for (int mode : {AuthSession::ModeSession, AuthSession::ModeEncrypted}) {
    SmartPtr<AuthSession> session = new AuthSession(mode, 7, key, 4);
    SmartPtr<ByteBuffer> body = new ByteBuffer(data, length);
    session->Decrypt(body);
  }

  PeerAuthClient client;
  // Started first, so the message meets a client already in its exchange.
  client.Start(new AuthPeerData(block), AuthSession::ModeSession, 4);
  SmartPtr<ByteBuffer> reply;
  client.HandleMessage(ByteBuffer(data, length), reply);
  return 0;
}
