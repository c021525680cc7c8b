/*
 * Builds a JSON text from an ordered tree of values. Callers fill the top level through AddValue
 * and AddList, which both end in Add; GenerateReport then walks the tree, with ConvertObject and
 * ConvertValue calling each other until they reach plain texts. The walk appends to one shared
 * string and leaves the stored values alone, so a report can be generated again after more keys
 * are added.
 */
#include "src/adsanalytics/cross_promotion/report_generator.h"

#include <algorithm>
#include <cstdio>

namespace isle::CrossPromotion {

namespace {

// Texts from the server (the rules' tag) and the platform go into this report; escaping them keeps
// a stray quote from breaking the whole document, and leaves every ordinary value as it was.
void AppendQuoted(const std::string& text, std::string& out) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the
    // control-character test below; as unsigned it is 195 and is copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

void ReportGenerator::Add(const std::string& key, Value value) {
  // Only top-level keys are checked; an Object passed in as a value keeps its members as the
  // caller built them.
  if (Contains(key)) return;
  _values.push_back(Member{key, std::move(value)});
}

void ReportGenerator::AddValue(const std::string& key, std::string value) { Add(key, Value{std::move(value)}); }
void ReportGenerator::AddValue(const std::string& key, Object value) { Add(key, Value{std::move(value)}); }
void ReportGenerator::AddList(const std::string& key, List list) { Add(key, Value{std::move(list)}); }

bool ReportGenerator::Contains(const std::string& key) const {
  return std::any_of(_values.begin(), _values.end(), [&key](const auto& entry) { return entry.first == key; });
}

std::string ReportGenerator::GenerateReport() const {
  std::string out;
  ConvertObject(_values, out);
  return out;
}

void ReportGenerator::ConvertObject(const Object& object, std::string& out) {
  out += '{';
  bool first = true;
  for (const auto& [key, value] : object) {
    if (!first) out += ',';
    first = false;
    AppendQuoted(key, out);
    out += ": ";
    ConvertValue(value, out);
  }
  out += '}';
}

void ReportGenerator::ConvertValue(const Value& value, std::string& out) {
  if (const auto* text = std::get_if<std::string>(&value.content)) {
    AppendQuoted(*text, out);
  } else if (const auto* object = std::get_if<Object>(&value.content)) {
    ConvertObject(*object, out);
  } else if (const auto* list = std::get_if<List>(&value.content)) {
    out += '[';
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i > 0) out += ',';
      ConvertValue((*list)[i], out);
    }
    out += ']';
  } else {
    // A Value whose content was never set holds std::monostate and ends here, so its key still
    // gets a value after the colon.
    out += "\"\"";
  }
}

}  // namespace isle::CrossPromotion
