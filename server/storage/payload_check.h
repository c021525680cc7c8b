// Whether an uploaded save is in the compressed text form (Base64 of one whole GZip stream), read to
// its end within a bound, so nothing stored is a payload the game would fail on.
#pragma once

#include <string>
#include <string_view>

namespace isle::server {

inline constexpr std::size_t kMaxInflatedSaveBytes = 256u * 1024u * 1024u;

// Empty when the payload is sound; otherwise what is wrong with it.
std::string CheckCompressedPayload(std::string_view base64);

}  // namespace isle::server
