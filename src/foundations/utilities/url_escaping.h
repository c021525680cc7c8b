// Percent-encoding for text placed in an address, so that no player or server text can end a value,
// add a parameter or change the address around it.
#pragma once

#include <string>
#include <string_view>

namespace isle {

// Every byte except the unreserved letters, digits and "-._~" becomes %XX (upper-case hex of the
// UTF-8 bytes); a space becomes %20.
std::string PercentEncode(std::string_view text);

}  // namespace isle
