/*
 * Gives each request a fresh unique id and folds its source, that id and its flags into a hash
 * computed once, in the constructor, so that later lookups need not hash the string again.
 */
#include "src/popups/hud_regions/hud_region_hide_request.h"

#include "engine/base/guid.h"

namespace isle {

namespace {

std::size_t Combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

HUDRegionHideRequest::HUDRegionHideRequest(HUDRegionHideRequestSource source, isle::HUDRegionFlags flags)
    : _source(source), _hudRegionFlags(flags), _uid(engine::Guid::NewGuid().ToString()) {
  std::size_t hash = std::hash<std::int32_t>{}(static_cast<std::int32_t>(_source));
  hash = Combine(hash, std::hash<std::string>{}(_uid));
  _hashCode = Combine(hash, std::hash<std::uint64_t>{}(_hudRegionFlags.Flags()));
}

}  // namespace isle
