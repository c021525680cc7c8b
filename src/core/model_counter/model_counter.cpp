/*
 * Builds marks and turns a type's marks into a tree of named nodes, each with an inclusive range
 * of expected counts. The public constructors start with an empty path of types; AddChildren and
 * the private constructor then call each other down the tree and share that path. Types are
 * compared by address, so a type must be one object, not several equal copies.
 */
#include "src/core/model_counter/model_counter.h"

#include <algorithm>
#include <utility>

namespace isle {

ModelCounterAttribute ModelCounterAttribute::Member(const ModelType& memberType, std::int32_t expectedCount,
                                                    const ModelType* overrideType,
                                                    std::optional<std::string> overrideId, bool prependParentId) {
  return Member(memberType, expectedCount, expectedCount, overrideType, std::move(overrideId), prependParentId);
}

ModelCounterAttribute ModelCounterAttribute::Member(const ModelType& memberType, std::int32_t minimum,
                                                    std::int32_t maximum, const ModelType* overrideType,
                                                    std::optional<std::string> overrideId, bool prependParentId) {
  return ModelCounterAttribute{&memberType, overrideType, std::move(overrideId), prependParentId, minimum, maximum};
}

ModelCounterAttribute ModelCounterAttribute::Child(const ModelType& type, std::string id, std::int32_t expectedCount) {
  return Child(type, std::move(id), expectedCount, expectedCount);
}

ModelCounterAttribute ModelCounterAttribute::Child(const ModelType& type, std::string id, std::int32_t minimum,
                                                   std::int32_t maximum) {
  // The null member type is what tells a child mark from a member mark; the id is given, so no
  // prefix is asked for.
  return ModelCounterAttribute{nullptr, &type, std::move(id), false, minimum, maximum};
}

std::string GetFriendlyName(const ModelType& type) {
  if (type.TypeArguments.empty()) return type.Name;
  std::string name = type.Name + "<";
  // Arguments are expanded recursively and joined by a bare comma: Dictionary of Building and List
  // of Building becomes Dictionary<Building,List<Building>>.
  for (std::size_t i = 0; i < type.TypeArguments.size(); ++i) {
    if (i > 0) name += ",";
    name += GetFriendlyName(*type.TypeArguments[i]);
  }
  return name + ">";
}

// The root uses the plain Name, without type arguments, and expects exactly one instance.
ModelHierarchy::ModelHierarchy(const ModelType& type) : ModelHierarchy(type, type.Name, 1, 1) {}

ModelHierarchy::ModelHierarchy(const ModelType& type, std::string id, std::int32_t minimum, std::int32_t maximum)
    : _id(std::move(id)), _minExpectedCount(minimum), _maxExpectedCount(maximum) {
  std::vector<const ModelType*> path;
  AddChildren(type, path);
}

ModelHierarchy::ModelHierarchy(const ModelType& type, std::string id, std::int32_t minimum, std::int32_t maximum,
                               std::vector<const ModelType*>& path)
    : _id(std::move(id)), _minExpectedCount(minimum), _maxExpectedCount(maximum) {
  AddChildren(type, path);
}

void ModelHierarchy::AddChildren(const ModelType& type, std::vector<const ModelType*>& path) {
  // A type that holds itself, directly or further down, would make the tree endless: it ends there.
  if (std::find(path.begin(), path.end(), &type) != path.end()) return;
  path.push_back(&type);
  for (const ModelCounterAttribute& mark : type.Marks) {
    // The override wins over the declared type; a mark with neither adds no child.
    const ModelType* childType = mark.OverrideType != nullptr ? mark.OverrideType : mark.MemberType;
    if (childType == nullptr) continue;
    std::string id = mark.OverrideId ? *mark.OverrideId : GetFriendlyName(*childType);
    // _id is already set by the initializer list and includes any prefix of its own: under Island,
    // Citizen becomes IslandCitizen.
    if (mark.PrependParentId) id = _id + id;
    _children.push_back(ModelHierarchy(*childType, std::move(id), mark.MinExpectedCount, mark.MaxExpectedCount, path));
  }
  // Leaves only ancestors on the path, so the same type may appear again under a sibling.
  path.pop_back();
}

}  // namespace isle
