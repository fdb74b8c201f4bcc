// The client's side of the four-message peer authentication (service 203): each side
// shows a certificate signed by the authentication servers and proves it holds the
// private key by deciphering the other's secret. Knows nothing of sockets.
#pragma once
#include "ZANAPI/AuthPeerData.h"
#include "ZANAPI/AuthSession.h"

namespace ZANAPI {
class PeerAuthClient {
public:
  enum State { Idle = 0, RequestSent = 1, Challenge2Sent = 2 };

  // The request (message 50), a whole message of the given length width.
  SmartPtr<ByteBuffer> Start(const SmartPtr<AuthPeerData> &peerData, int authType, uint8_t lengthWidth);
  // A received body; reply is the message to send next, or null.
  int HandleMessage(const ByteBuffer &body, SmartPtr<ByteBuffer> &reply);
  void Reset() { state_ = Idle; }

  void SetUseSecondCertificate(bool on) { useSecondCertificate_ = on; }
  int GetState() const { return state_; }
  const SmartPtr<AuthSession> &GetSession() const { return session_; }
  const SmartPtr<AuthCertificateBase> &GetServerCertificate() const { return serverCertificate_; }

private:
  int HandleChallenge(ReadBuffer &reader, SmartPtr<ByteBuffer> &reply);
  int HandleCompletion(ReadBuffer &reader);
  bool TrustsServer(const AuthCertificateBase &certificate) const;

  SmartPtr<AuthPeerData> peerData_;
  int mode_ = 0;
  SecretKey ownSecret_;
  SecretKey sessionKey_;
  uint8_t lengthWidth_ = 4;
  bool useSecondCertificate_ = true;
  SmartPtr<AuthCertificateBase> serverCertificate_;
  SmartPtr<AuthSession> session_;
  int state_ = Idle;
};
} // namespace ZANAPI
