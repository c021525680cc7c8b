// A text form of save-tree values for logs and error messages: a map as "{key:value,...}", a list as
// "[a,b]", null as "null", every other value as its own invariant text.
#pragma once

#include <string>

#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

std::string ToString(const StorageValue& value);
std::string ToString(const StorageMap& map);

}  // namespace isle
