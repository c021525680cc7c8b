/*
 * A tracked flag, false unless told otherwise, whose text form is the capitalised "True" or
 * "False".
 */
#pragma once

#include <string>

#include "src/core/tracked_property/tracked_property_read_only.h"

namespace isle {

class TrackedBoolProperty : public TrackedProperty<bool> {
 public:
  explicit TrackedBoolProperty(bool value = false) : TrackedProperty(value) {}
  std::string ToString() const override { return Value() ? "True" : "False"; }
};

}  // namespace isle
