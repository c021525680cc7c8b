/*
 * Builds and reads the balance tree, where each node holds its leaves, their overrides and its
 * child nodes. AddProperty walks a dotted key and creates the nodes it needs; AddPropertyOverride
 * walks the same way but creates nothing, and drops with a warning whatever has no matching leaf.
 * The file's lines must therefore be added before the overrides. Parents own their children, and
 * children point back to them, which is how full keys are put together for error messages.
 */
#include "src/storage/properties/property_dictionary/property_dictionary.h"

#include <utility>

#include "engine/core/log.h"

namespace isle {

namespace {

// The head of a key and the rest, when the key has a "." after its first character.
bool SplitHead(std::string_view key, std::string_view& head, std::string_view& rest) {
  // "a.b.c" gives "a" and "b.c". When there is no split, head and rest are left untouched and the
  // whole key is a leaf name.
  const std::size_t dot = key.find('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  head = key.substr(0, dot);
  rest = key.substr(dot + 1);
  return true;
}

void WarnIgnoredOverride(std::string_view context, std::string_view middle, std::string_view fullKey,
                         std::string_view value) {
  // The middle text closes the quote opened before context and opens the one before the key, so
  // callers must pass both quote marks.
  engine::Log::Warning("Property override from '" + std::string(context) + std::string(middle) + std::string(fullKey) +
                       " = " + std::string(value) + "'");
}

}  // namespace

void IPropertyDictionary::LogOverrideFailure(std::string_view overrideText, std::string_view kindName,
                                             std::string_view error) {
  engine::Log::Error("Failed to parse '" + std::string(overrideText) + "' to '" + std::string(kindName) +
                     "': " + std::string(error));
}

PropertyDictionary::PropertyDictionary(std::string baseKey, std::string fullBaseKey)
    : _baseKey(std::move(baseKey)), _fullBaseKey(std::move(fullBaseKey)) {}

// A child leaves _fullBaseKey empty, since its path comes from the parent chain. The parent must
// stay at the same address for as long as the child lives.
PropertyDictionary::PropertyDictionary(std::string baseKey, const PropertyDictionary* parent)
    : _baseKey(std::move(baseKey)), _parent(parent) {}

PropertyDictionary::~PropertyDictionary() {
  // Freed level by level rather than recursively, so a deep tree cannot exhaust the stack.
  std::vector<std::unique_ptr<PropertyDictionary>> pending;
  const auto takeChildren = [&pending](PropertyDictionary& node) {
    for (const auto& entry : node._nestedPropertyDictionaries) {
      // Looked up again by name because the loop gives const entries, which cannot be moved from.
      // The map holds null pointers until the Clear below.
      pending.push_back(std::move(*node._nestedPropertyDictionaries.Find(entry.first)));
    }
    node._nestedPropertyDictionaries.Clear();
  };
  takeChildren(*this);
  while (!pending.empty()) {
    std::unique_ptr<PropertyDictionary> node = std::move(pending.back());
    pending.pop_back();
    // Once emptied, the node is destroyed at the end of this pass with no children left, so its
    // own destructor has nothing further to descend into.
    takeChildren(*node);
  }
}

// Collects the nodes from here up to the root, then appends their names in reverse to the root's
// own prefix. With an empty prefix, "b" under "a" gives "a.b". The path is rebuilt on each call,
// at a cost that grows with depth.
std::string PropertyDictionary::FullBaseKey() const {
  std::vector<const PropertyDictionary*> chain;
  const PropertyDictionary* node = this;
  for (; node->_parent != nullptr; node = node->_parent) chain.push_back(node);
  std::string key = node->_fullBaseKey;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!key.empty()) key += '.';
    key += (*it)->_baseKey;
  }
  return key;
}

std::string PropertyDictionary::GetFullKey(std::string_view key) const {
  std::string full = FullBaseKey();
  if (full.empty()) return std::string(key);
  full += '.';
  full += key;
  return full;
}

const IPropertyDictionary& PropertyDictionary::GetNestedPropertyDictionary(std::string_view baseKey) const {
  // The key is looked up whole, not split at dots, so reaching a deeper node takes one call per
  // level.
  const std::unique_ptr<PropertyDictionary>* child = _nestedPropertyDictionaries.Find(baseKey);
  if (child == nullptr) {
    throw PropertiesException("Nested property dictionary does not exist '" + GetFullKey(baseKey) + "'");
  }
  return **child;
}

const std::string& PropertyDictionary::PropertyText(std::string_view key) const {
  const std::string* text = _properties.Find(key);
  if (text == nullptr) throw PropertiesException("Property does not exist '" + GetFullKey(key) + "'");
  return *text;
}

const std::string* PropertyDictionary::FindPropertyOverride(std::string_view key) const {
  // The override map is created with the first accepted override, so it may still be null here.
  if (!_propertyOverrides || !_properties.Contains(key)) return nullptr;
  return _propertyOverrides->Find(key);
}

PropertyDictionary& PropertyDictionary::GetOrCreateChild(std::string_view baseKey) {
  if (std::unique_ptr<PropertyDictionary>* child = _nestedPropertyDictionaries.Find(baseKey)) return **child;
  auto child = std::unique_ptr<PropertyDictionary>(new PropertyDictionary(std::string(baseKey), this));
  // The node lives on the heap, so the returned reference does not depend on where the map keeps
  // its pointers.
  return *_nestedPropertyDictionaries.Set(baseKey, std::move(child));
}

void PropertyDictionary::AddProperty(std::string_view key, std::string_view value, bool overridable) {
  PropertyDictionary* node = this;
  std::string_view head;
  std::string_view rest;
  while (SplitHead(key, head, rest)) {
    if (head.starts_with(NotOverridableTag)) {
      head.remove_prefix(NotOverridableTag.size());
      // Never set back to true, so one marked segment locks the leaf however deep it lies:
      // "a.*b.c" stores c under a and b and locks it. The lock covers this leaf, not others later
      // added below b.
      overridable = false;
    }
    node = &node->GetOrCreateChild(head);
    key = rest;
  }
  node->SetLeaf(key, value, overridable);
}

void PropertyDictionary::SetLeaf(std::string_view name, std::string_view value, bool overridable) {
  if (name == TypeKey) {
    _type = std::string(value);
    // The type is locked even without a mark, and is kept both in _type and as an ordinary leaf.
    _notOverridableProperties.Set(name, true);
  } else if (!overridable) {
    _notOverridableProperties.Set(name, true);
  }
  _properties.Set(name, std::string(value));
}

void PropertyDictionary::AddPropertyOverride(std::string_view context, std::string_view key, std::string_view value) {
  // key is shortened on the way down, so the full one is kept for the warnings.
  const std::string_view fullKey = key;
  PropertyDictionary* node = this;
  std::string_view head;
  std::string_view rest;
  // A "*" is not stripped here: an override names a marked segment without its mark.
  while (SplitHead(key, head, rest)) {
    // Looks up without creating, so a mistyped override cannot add nodes to the tree.
    std::unique_ptr<PropertyDictionary>* child = node->_nestedPropertyDictionaries.Find(head);
    if (child == nullptr) {
      WarnIgnoredOverride(context, "' will be ignored. The key does not exist in the balance: '", fullKey, value);
      return;
    }
    node = child->get();
    key = rest;
  }
  // Checked against the last segment alone, since locks are stored in the node that holds the
  // leaf.
  if (node->_notOverridableProperties.Contains(key)) {
    WarnIgnoredOverride(context, "' will be ignored. The key '" + std::string(key) + "' can not be overridden: '",
                        fullKey, value);
    return;
  }
  if (!node->_properties.Contains(key)) {
    WarnIgnoredOverride(context, "' will be ignored. The key does not exist in the balance: '", fullKey, value);
    return;
  }
  if (!node->_propertyOverrides) node->_propertyOverrides = std::make_unique<OrderedMap<std::string, std::string>>();
  // The first override of a leaf wins; later ones are reported and dropped.
  if (node->_propertyOverrides->Contains(key)) {
    WarnIgnoredOverride(context, "' will be ignored. The key has already been overriden: '", fullKey, value);
    return;
  }
  // Stored as raw text: whether it converts is found out when the property is read, as the wanted
  // kind is not known here.
  node->_propertyOverrides->Set(key, std::string(value));
}

}  // namespace isle
