// One node of the balance tree: leaves of raw value texts, nested nodes in the order their names
// first occurred, the leaves no override may replace and the overrides laid over the others.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"
#include "src/storage/properties/property_dictionary/i_writable_property_dictionary.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

class PropertyDictionary final : public IPropertyDictionary,
                                 public IPropertyDictionaryRoot,
                                 public IWritablePropertyDictionary {
 public:
  static constexpr std::string_view NotOverridableTag = "*";
  static constexpr std::string_view TypeKey = "type";
  static constexpr std::string_view RootBaseKey = "Root";

  // The root of a file is built with "Root" and an empty full base key.
  PropertyDictionary(std::string baseKey, std::string fullBaseKey);
  // Nodes are handed out by reference, so a tree stays where it was built.
  PropertyDictionary(const PropertyDictionary&) = delete;
  PropertyDictionary& operator=(const PropertyDictionary&) = delete;
  ~PropertyDictionary() override;

  const std::string& BaseKey() const override { return _baseKey; }
  const std::optional<std::string>& Type() const override { return _type; }

  using IPropertyDictionary::GetNestedPropertyDictionary;
  const IPropertyDictionary& GetNestedPropertyDictionary(std::string_view baseKey) const override;
  const IPropertyDictionary& GetPropertyDictionary(std::string_view baseKey) const override {
    return GetNestedPropertyDictionary(baseKey);
  }
  bool HasProperty(std::string_view key) const override { return _properties.Contains(key); }
  bool HasNestedProperties(std::string_view key) const override { return _nestedPropertyDictionaries.Contains(key); }
  bool HasNestedPropertyDictionary(std::string_view baseKey) const override { return HasNestedProperties(baseKey); }
  std::string GetFullKey(std::string_view key) const override;

  void AddProperty(std::string_view key, std::string_view value) override { AddProperty(key, value, true); }
  void AddPropertyOverride(std::string_view context, std::string_view key, std::string_view value) override;

 protected:
  const std::string& PropertyText(std::string_view key) const override;
  const std::string* FindPropertyOverride(std::string_view key) const override;
  std::size_t NestedCount() const override { return _nestedPropertyDictionaries.Count(); }
  const IPropertyDictionary& NestedAt(std::size_t index) const override {
    return *_nestedPropertyDictionaries.At(index).second;
  }
  const IPropertyDictionary& AsPropertyDictionary() const override { return *this; }

 private:
  PropertyDictionary(std::string baseKey, const PropertyDictionary* parent);

  void AddProperty(std::string_view key, std::string_view value, bool overridable);
  PropertyDictionary& GetOrCreateChild(std::string_view baseKey);
  void SetLeaf(std::string_view name, std::string_view value, bool overridable);
  // The dotted path of this node. A child keeps its parent instead of its path, so a tree of deep
  // keys costs memory in proportion to the text it was read from.
  std::string FullBaseKey() const;

  std::string _baseKey;
  std::string _fullBaseKey;  // only on nodes built by hand (the root among them)
  const PropertyDictionary* _parent = nullptr;
  OrderedMap<std::string, std::string> _properties;
  OrderedMap<std::string, bool> _notOverridableProperties;  // used as a set
  std::unique_ptr<OrderedMap<std::string, std::string>> _propertyOverrides;
  OrderedMap<std::string, std::unique_ptr<PropertyDictionary>> _nestedPropertyDictionaries;
  std::optional<std::string> _type;
};

}  // namespace isle
