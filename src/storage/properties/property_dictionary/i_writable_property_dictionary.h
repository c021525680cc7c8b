// Building a balance tree: the file's lines, then the overrides laid over them.
#pragma once

#include <string_view>

namespace isle {

class IWritablePropertyDictionary {
 public:
  virtual ~IWritablePropertyDictionary() = default;
  // Overridable unless a segment of the key is marked with "*".
  virtual void AddProperty(std::string_view key, std::string_view value) = 0;
  // context names the override's source in the warnings of refused overrides.
  virtual void AddPropertyOverride(std::string_view context, std::string_view key, std::string_view value) = 0;
};

}  // namespace isle
