/*
 * Builds the address in one growing string; AddParameter returns the builder so that calls chain,
 * as base "a" with b=1 and c=2 gives "a?b=1&c=2".
 */
#include "src/foundations/utilities/url_builder.h"

#include "src/foundations/utilities/url_escaping.h"

namespace isle {

URLBuilder::URLBuilder(std::string_view baseAddress) : _stringBuilder(baseAddress) {}

URLBuilder& URLBuilder::AddParameter(std::string_view name, std::string_view value) {
  _stringBuilder += _hasParameters ? '&' : '?';
  _hasParameters = true;
  _stringBuilder += PercentEncode(name);
  _stringBuilder += '=';
  _stringBuilder += PercentEncode(value);
  return *this;
}

}  // namespace isle
