# Writes a source that embeds FILE as the program's RCDATA resource ID (its bytes stay in the
# file and are taken in by the assembler).
#   cmake -DID=10150 -DFILE=path -DOUT=out.cpp -P embed_resource.cmake
set(symbol vok_rcdata_${ID})
# The bytes' hash is part of the source, so a compiler cache never keeps an older copy.
file(SHA256 ${FILE} digest)
file(WRITE ${OUT} "// Generated: the file ${FILE} as RCDATA ${ID}; do not edit.
#include \"win32/resources.h\"

#include <cstddef>

asm(\".section .rodata\\n.balign 16\\n.globl ${symbol}\\n.hidden ${symbol}\\n${symbol}:\\n\"
    \".incbin \\\"${FILE}\\\"\\n.globl ${symbol}_end\\n.hidden ${symbol}_end\\n${symbol}_end:\\n.previous\\n\");
extern \"C\" const unsigned char ${symbol}[], ${symbol}_end[];

namespace {
// The bytes' SHA-256, in the code so that a compiler cache sees each new copy.
__attribute__((used)) const char kDigest[] = \"${digest}\";
struct Register {
  Register() { compat::AddEmbeddedResource(10, ${ID}, ${symbol}, size_t(${symbol}_end - ${symbol})); }
} registerResource;
} // namespace
")
