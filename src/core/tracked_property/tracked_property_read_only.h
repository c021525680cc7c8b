// A value that announces every assignment with its old and new value, also when they are equal.
// Owners keep a writable TrackedProperty and hand this read-only face out, so others can read and
// subscribe but not assign.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/event.h"

namespace isle {

template <class T>
class TrackedPropertyReadOnly {
 public:
  using ValueChangedHandler = std::function<void(const T& oldValue, const T& newValue)>;

  virtual ~TrackedPropertyReadOnly() = default;
  TrackedPropertyReadOnly(const TrackedPropertyReadOnly&) = delete;
  TrackedPropertyReadOnly& operator=(const TrackedPropertyReadOnly&) = delete;

  const T& Value() const { return _value; }

  // The text form of the current value.
  virtual std::string ToString() const = 0;

  engine::Event<const T&, const T&> ValueChangedEvent;

 protected:
  // The initial value is not announced.
  explicit TrackedPropertyReadOnly(T value) : _value(std::move(value)) {}

  void SetValue(T newValue) {
    T oldValue = std::exchange(_value, std::move(newValue));
    ValueChangedEvent.Fire(oldValue, _value);
  }

 private:
  T _value;
};

template <class T>
class TrackedProperty : public TrackedPropertyReadOnly<T> {
 public:
  virtual void UpdateValue(T newValue) { this->SetValue(std::move(newValue)); }

 protected:
  using TrackedPropertyReadOnly<T>::TrackedPropertyReadOnly;
};

}  // namespace isle
