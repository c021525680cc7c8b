// White space as the balance data understands it: the ASCII blanks and control spaces and the
// Unicode space characters, read from UTF-8.
#pragma once

#include <string_view>

namespace isle {

std::string_view TrimWhiteSpace(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace isle
