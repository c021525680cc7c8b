// Names of the properties materials carry, as numbers: look a name up once and use the id after.
#pragma once

#include <string_view>

namespace engine {

class Shader {
 public:
  // The same id for the same name for the whole run; never negative.
  static int PropertyToID(std::string_view name);
};

}  // namespace engine
