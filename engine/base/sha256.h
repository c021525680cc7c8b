// The SHA-256 digest of some bytes, as downloads are checked and identifiers are derived one way.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// 64 lower-case hexadecimal digits; empty when the digest cannot be made.
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
