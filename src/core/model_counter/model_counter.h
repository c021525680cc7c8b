// Model counting, a debugging aid: model types describe how many live instances of their members'
// types are expected, ModelHierarchy turns these marks into a tree of expected counts, and
// ModelCounter is where instances register themselves. The shipped build records nothing.
//
// C++ has no attributes to read at run time, so a type describes itself with a ModelType: its
// name, its type arguments and its marks, in the order child marks, then marked properties, then
// marked fields.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace isle {

struct ModelType;

// A mark on a member (MemberType is the member's declared type) or, with no member type, a child
// mark placed on the type itself.
struct ModelCounterAttribute {
  const ModelType* MemberType = nullptr;
  const ModelType* OverrideType = nullptr;
  std::optional<std::string> OverrideId;
  bool PrependParentId = false;
  std::int32_t MinExpectedCount = 1;
  std::int32_t MaxExpectedCount = 1;

  static ModelCounterAttribute Member(const ModelType& memberType, std::int32_t expectedCount,
                                      const ModelType* overrideType = nullptr,
                                      std::optional<std::string> overrideId = std::nullopt,
                                      bool prependParentId = false);
  static ModelCounterAttribute Member(const ModelType& memberType, std::int32_t minimum, std::int32_t maximum,
                                      const ModelType* overrideType, std::optional<std::string> overrideId,
                                      bool prependParentId);
  // The child marks of a type.
  static ModelCounterAttribute Child(const ModelType& type, std::string id, std::int32_t expectedCount);
  static ModelCounterAttribute Child(const ModelType& type, std::string id, std::int32_t minimum, std::int32_t maximum);
  // Only a real bool, so that a quoted id never turns into the flag.
  template <std::same_as<bool> B>
  static ModelCounterAttribute Child(const ModelType& type, B prependParentId, std::int32_t expectedCount) {
    return Child(type, prependParentId, expectedCount, expectedCount);
  }
  template <std::same_as<bool> B>
  static ModelCounterAttribute Child(const ModelType& type, B prependParentId, std::int32_t minimum,
                                     std::int32_t maximum) {
    return ModelCounterAttribute{nullptr, &type, std::nullopt, prependParentId, minimum, maximum};
  }
};

struct ModelType {
  // Without an arity suffix.
  std::string Name;
  std::vector<const ModelType*> TypeArguments;
  std::vector<ModelCounterAttribute> Marks;
};

// The name, followed for a generic type by its arguments' friendly names: "List<Building>".
std::string GetFriendlyName(const ModelType& type);

class ModelHierarchy {
 public:
  explicit ModelHierarchy(const ModelType& type);
  ModelHierarchy(const ModelType& type, std::string id, std::int32_t minimum, std::int32_t maximum);

  const std::string& Id() const { return _id; }
  const std::vector<ModelHierarchy>& Children() const { return _children; }
  std::int32_t MinExpectedCount() const { return _minExpectedCount; }
  std::int32_t MaxExpectedCount() const { return _maxExpectedCount; }

  bool HasExpectedCount(std::int32_t alive) const {
    return _minExpectedCount <= alive && alive <= _maxExpectedCount;
  }

 private:
  ModelHierarchy(const ModelType& type, std::string id, std::int32_t minimum, std::int32_t maximum,
                 std::vector<const ModelType*>& path);
  void AddChildren(const ModelType& type, std::vector<const ModelType*>& path);

  std::string _id;
  std::vector<ModelHierarchy> _children;
  std::int32_t _minExpectedCount;
  std::int32_t _maxExpectedCount;
};

class ModelCounter {
 public:
  template <class TModel>
  static void RegisterInstance(const TModel&) {}
  template <class TModel>
  static void RegisterInstance(const TModel&, const std::string&) {}
  template <class TModel>
  static void RegisterInstance(const TModel&, bool, const std::string&) {}
};

}  // namespace isle
