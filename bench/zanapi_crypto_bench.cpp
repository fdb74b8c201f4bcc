// Throughput of the online-service library's ciphers, with outside references
// measured in the same run: `openssl speed` for MD5 and Blowfish, GMP for the
// modular power (sampled around each of our runs). The vs_* counters are our speed
// over theirs (1.0 = equal).
#include "ZANAPI/BigInteger.h"
#include "ZANAPI/Blowfish.h"
#include "ZANAPI/MD5Digest.h"
#include "ZANAPI/RandomGenerator.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ZANAPI;

namespace {

constexpr size_t kChunk = 16384;

std::string RandomBytes(size_t n, const char *seed) {
  std::string bytes(n, '\0');
  RandomGenerator(std::string(seed)).GetBytes(bytes);
  return bytes;
}

// Bytes a second that `openssl speed` reports for one algorithm on 16 KiB
// blocks; 0 when openssl is not there.
double OpensslBytesPerSecond(const std::string &arguments, const std::string &label) {
  auto out = std::filesystem::temp_directory_path() / ("zanapi_bench_openssl_" + label + ".txt");
  std::string command = "openssl speed -seconds 1 -bytes 16384 " + arguments + " > '" + out.string() + "' 2>/dev/null";
  double rate = 0;
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string name, value;
      if (fields >> name >> value && name == label && !value.empty() && value.back() == 'k')
        rate = std::stod(value) * 1000.0;
    }
  }
  std::filesystem::remove(out);
  return rate;
}

void ReportAgainst(benchmark::State &state, const char *name, double theirBytesPerSecond) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kChunk));
  if (theirBytesPerSecond > 0)
    state.counters[name] = benchmark::Counter(double(kChunk) / theirBytesPerSecond,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MD5(benchmark::State &state) {
  static const double openssl = OpensslBytesPerSecond("md5", "md5");
  std::string data = RandomBytes(kChunk, "md5"), digest;
  MD5Digest md5;
  for (auto _ : state) {
    md5.Update(data);
    md5.Final(digest);
    benchmark::DoNotOptimize(digest.data());
  }
  ReportAgainst(state, "vs_openssl", openssl);
}
BENCHMARK(BM_MD5);

void BM_BlowfishEncryptBuffer(benchmark::State &state) {
  static const double openssl = OpensslBytesPerSecond("-provider legacy -provider default -evp bf-cbc", "BF-CBC");
  std::string data = RandomBytes(kChunk - 8, "blowfish"), cipher;
  Blowfish bf;
  bf.SetKey("benchmark key 16", 16);
  for (auto _ : state) {
    bf.EncryptBytes(data.data(), uint32_t(data.size()), cipher);
    benchmark::DoNotOptimize(cipher.data());
  }
  ReportAgainst(state, "vs_openssl", openssl);
}
BENCHMARK(BM_BlowfishEncryptBuffer);

void BM_BlowfishKeySchedule(benchmark::State &state) {
  Blowfish bf;
  for (auto _ : state)
    benchmark::DoNotOptimize(bf.SetKey("benchmark key 16", 16));
}
BENCHMARK(BM_BlowfishKeySchedule);

// GMP's mpz_powm of the same operands, for timing samples beside ours.
class GmpPower {
public:
  GmpPower(const std::string &base, const std::string &exponent, const std::string &modulus) {
    mpz_inits(b_, e_, m_, r_, nullptr);
    mpz_import(b_, base.size(), 1, 1, 1, 0, base.data());
    mpz_import(e_, exponent.size(), 1, 1, 1, 0, exponent.data());
    mpz_import(m_, modulus.size(), 1, 1, 1, 0, modulus.data());
  }
  ~GmpPower() { mpz_clears(b_, e_, m_, r_, nullptr); }
  GmpPower(const GmpPower &) = delete;
  GmpPower &operator=(const GmpPower &) = delete;

  // Seconds per power over a sample of about `seconds`.
  double SecondsPerPower(double seconds) {
    int rounds = 0;
    auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> spent{};
    while (spent.count() < seconds) {
      mpz_powm(r_, b_, e_, m_);
      ++rounds;
      spent = std::chrono::steady_clock::now() - start;
    }
    return spent.count() / rounds;
  }

private:
  mpz_t b_, e_, m_, r_;
};

// Ours against GMP, on the same clock: GMP is sampled just before and just after our run,
// so a change of load during the run weighs on both. vs_gmp is GMP's time over ours.
void BM_ModExp(benchmark::State &state) {
  int bits = int(state.range(0));
  std::string modulus = RandomBytes(size_t(bits) / 8, "modulus"), base = RandomBytes(size_t(bits) / 8 - 1, "base"),
              exponent = RandomBytes(size_t(bits) / 8, "exponent");
  modulus[0] = char(uint8_t(modulus[0]) | 0x80);
  modulus.back() = char(uint8_t(modulus.back()) | 1);
  BigInteger m(modulus), a(base), e(exponent), reciprocal, r;
  int recipBits = BigInteger::recip(reciprocal, m);
  GmpPower gmp(base, exponent, modulus);
  const double before = gmp.SecondsPerPower(0.1);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    BigInteger::modExp(r, a, e, m, reciprocal, recipBits);
    benchmark::DoNotOptimize(r);
  }
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      double(state.iterations());
  const double theirs = (before + gmp.SecondsPerPower(0.1)) / 2;
  state.counters["gmp_ms"] = theirs * 1e3;
  state.counters["vs_gmp"] = ours > 0 ? theirs / ours : 0;
}
BENCHMARK(BM_ModExp)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

} // namespace
