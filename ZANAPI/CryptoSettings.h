// Protocol values of the ciphers that must match the servers': the Blowfish
// initialization vector and the verifier key (root of trust for the
// authentication servers' key blocks). Built-in defaults; the updater's
// configuration may replace them at start-up.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace ZANAPI {

class CryptoSettings {
public:
  using BlowfishIV = std::array<uint8_t, 8>;

  static BlowfishIV GetBlowfishIV();
  static void SetBlowfishIV(const BlowfishIV &iv);

  // The verifier key as a DER public key (see ElGamal::SetPublicKey).
  static std::string GetVerifierKey();
  static void SetVerifierKey(const std::string &derKey);

  // The lowest trust level a server's certificate must carry (in some community) for
  // peer authentication to accept it; users' certificates carry less.
  static uint16_t GetServerTrustLevel();
  static void SetServerTrustLevel(uint16_t level);

  // A setting by name ("BlowfishIV", "VerifierKey") from hexadecimal text, as a
  // configuration file gives it. False, with nothing changed, for an unknown
  // name, bad hex or an IV that is not 8 bytes.
  static bool SetFromText(const std::string &name, const std::string &hex);

  static void RestoreDefaults();
};

} // namespace ZANAPI
