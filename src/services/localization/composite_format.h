// Composite formatting of translated patterns: "{0}" inserts the first argument, "{1,5}" pads it to
// five characters on the left ("{1,-5}" on the right), a format part after ":" is ignored (every
// argument is already text), "{{" and "}}" stand for single braces.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace isle {

// Appends the filled pattern. A placeholder without an argument, a malformed placeholder or a lone
// brace is copied as written and the rest is still filled; the first such problem is returned.
std::optional<std::string> AppendCompositeFormat(std::string& out, std::string_view pattern,
                                                 std::span<const std::string> arguments);

}  // namespace isle
