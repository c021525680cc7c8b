// A number that changes whenever any object's active flag or parent, any component's enabled flag,
// or any object's components change, so what is read off a chain of parents (the nearest canvas
// above, say) can be kept until then.
#pragma once

#include <cstdint>

namespace engine {

std::uint64_t HierarchyVersion();

namespace detail {
void HierarchyChanged();
}  // namespace detail

}  // namespace engine
