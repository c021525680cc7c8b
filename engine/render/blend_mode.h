// How drawn pixels combine with what is already there.
#pragma once

namespace engine {

enum class BlendMode {
  Alpha,     // over, by the source's alpha
  Additive,  // adds the source's colour (times its alpha): glows and sparkles
};

}  // namespace engine
