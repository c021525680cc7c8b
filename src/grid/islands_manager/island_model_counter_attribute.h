// Expected instance counts of models that every regular island, or every island of any kind, owns one of.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "src/core/model_counter/model_counter.h"
#include "src/grid/island/island_id.h"

namespace isle {

struct IslandModelCounterAttribute {
  static ModelCounterAttribute Member(const ModelType& memberType, const ModelType* overrideType = nullptr,
                                      std::optional<std::string> overrideId = std::nullopt) {
    return ModelCounterAttribute::Member(memberType, IslandEnumExtensions::RegularIslandCount, overrideType,
                                         std::move(overrideId));
  }
};

struct BaseIslandModelCounterAttribute {
  static ModelCounterAttribute Member(const ModelType& memberType) {
    return ModelCounterAttribute::Member(memberType, IslandEnumExtensions::RegularIslandCount,
                                         IslandEnumExtensions::AllIslandCount, nullptr, std::nullopt, false);
  }
};

}  // namespace isle
