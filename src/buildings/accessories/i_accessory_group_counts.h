// How many accessory variants the picture of each building template has.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class IAccessoryGroupCounts {
 public:
  virtual ~IAccessoryGroupCounts() = default;
  // 0 for a template without accessory groups or one that is unknown.
  virtual std::int32_t GetAccessoryGroupCount(std::string_view prefabName) const = 0;
};

}  // namespace isle
