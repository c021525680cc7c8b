// A balance value read once, with an event that a feature can raise when it hands out a new value.
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/event.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

template <class T>
class PersistentProperty {
 public:
  explicit PersistentProperty(T value) : Value(std::move(value)) {}
  PersistentProperty(const IPropertyDictionary& dictionary, std::string_view key)
      : Value(dictionary.GetProperty<T>(key)) {}
  PersistentProperty(const IPropertyDictionary& dictionary, std::string_view key, T defaultValue)
      : Value(dictionary.GetOptionalProperty<T>(key, std::move(defaultValue))) {}

  operator const T&() const { return Value; }  // NOLINT(google-explicit-constructor): reads as its value

  // Setting Value does not raise the event; this does.
  void FireValueChangedEvent(const T& newValue) const { ValueChangedEvent.Fire(newValue); }

  T Value;
  // Listeners subscribe through the read-only properties objects that hold the property.
  mutable engine::Event<const T&> ValueChangedEvent;
};

}  // namespace isle
