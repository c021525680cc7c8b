// Text at the server's edges: what a client sends must be UTF-8 before it is kept, since other
// players' replies carry it; and a reply is written so that nothing stored can make it fail.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace isle::server {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points past
// U+10FFFF.
bool IsUtf8(std::string_view text);

// Compact JSON; bytes that are not UTF-8 (kept before the server checked) become U+FFFD.
std::string WriteJson(const nlohmann::json& value);

// WriteJson of `value` with `text` as the string at `member`, to the byte. Text that JSON writes as it
// stands (printable ASCII but for quotes and backslashes, as base64 is) is copied in whole rather than escaped
// character by character: a save, most of a reply, costs a copy instead of the writer's walk.
std::string WriteJson(nlohmann::json value, const nlohmann::json_pointer<std::string>& member, const std::string& text);

}  // namespace isle::server
