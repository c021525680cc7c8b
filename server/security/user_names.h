// User names as the server keeps and compares them. A name is kept trimmed, with each run of white
// space inside it made one space, in Unicode's composed form; two names are the same account when
// their compatibility case-folded forms (their keys) are equal, so "Bob", "bob " and a full-width
// "ｂｏｂ" cannot be three players.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace isle::server {

// None for text that is not UTF-8 or holds control characters (tabs and line breaks among them).
std::optional<std::string> NormalisedUsername(std::string_view raw);

// The key of the name as typed (normalised first); none where NormalisedUsername gives none.
std::optional<std::string> UsernameKey(std::string_view raw);

}  // namespace isle::server
