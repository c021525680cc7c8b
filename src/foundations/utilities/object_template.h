// A template (prefab): a named builder that makes a fresh object tree and returns its main
// component. Templates are scene data: the builders of scenes and views hand them on.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {
class Transform;
}

namespace isle {

template <class T>
class ObjectTemplate {
 public:
  using Builder = std::function<T*(engine::Transform* parent)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  const std::string& name() const { return _name; }
  explicit operator bool() const { return static_cast<bool>(_builder); }

  // A new copy under parent (a root of the active scene when null); null from an empty template.
  T* Instantiate(engine::Transform* parent) const { return _builder ? _builder(parent) : nullptr; }

 private:
  std::string _name;
  Builder _builder;
};

}  // namespace isle
