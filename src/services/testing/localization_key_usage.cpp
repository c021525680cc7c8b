/*
 * Finds key uses by plain text search, without parsing C++ or JSON. Collect lists the files, sorts
 * them and gives each to the scanner for its kind, and the scanners append to one shared vector of
 * uses. A call counts only when it is spelled as in the scanner's table, up to and including its
 * opening parenthesis. Missing then checks the collected uses against a translation table, while
 * PlaceholderMismatches compares two tables and needs no collected uses.
 */
#include "src/services/testing/localization_key_usage.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "src/services/localization/localization_utilities.h"

#ifndef ISLE_DATA_DIR
#define ISLE_DATA_DIR "data"
#endif

namespace isle::testing {

namespace {

namespace fs = std::filesystem;

// Reads in binary, so offsets count the file's real bytes and a carriage return stays in the text.
// A file that cannot be opened gives an empty string, in which the scanners find nothing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t LineOf(const std::string& text, std::size_t offset) {
  return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) + 1;
}

// The string literals of the call's first argument, which starts at text[open + 1].
std::vector<std::string> FirstArgumentLiterals(const std::string& text, std::size_t open, bool& startsWithLiteral) {
  std::vector<std::string> literals;
  // Counts the brackets opened inside the argument. For Key(big ? "A" : "B") it stays 0 and both
  // literals are taken; for Key(Pick("X"), 1) it is 1 at "X", which is passed over, and the comma
  // at depth 0 then ends the scan.
  int depth = 0;
  std::size_t i = open + 1;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
  // Looks at the first character after the blanks, so big ? "A" : "B" reports false although it
  // holds literals.
  startsWithLiteral = i < text.size() && text[i] == '"';
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      std::string literal;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Drops the backslash and keeps the next character as it stands, so an escaped quote does
        // not end the literal.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        literal += text[i];
      }
      // Literals inside a nested call are that call's arguments, not keys.
      if (depth == 0) literals.push_back(std::move(literal));
      // The inner loop stopped on the closing quote and the outer loop steps past it. Brackets and
      // commas within a literal therefore never reach the checks below.
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      // A closing bracket with nothing open belongs to the call itself, so a call with a single
      // argument ends here.
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) break;
  }
  return literals;
}

// Goes through the whole text once for each call form, so the uses of one file are grouped by form
// and, within a form, follow their position.
void ScanSource(const fs::path& file, const std::string& where, std::vector<LocalizationKeyUse>& uses) {
  const std::string text = ReadFile(file);
  struct Call {
    std::string_view name;
    bool plural;
    bool literalFirst;  // only a first argument that is a literal names a key
  };
  // Each name must end with its opening parenthesis, because the scan below takes the name's last
  // character as the place where the arguments open.
  static constexpr Call kCalls[] = {{"Localization::Key(", false, false},
                                    {"Localization::PluralKey(", true, false},
                                    {"LocalizationKeyAttribute(", false, false},
                                    {".Translate(", false, true},
                                    {"->Translate(", false, true}};
  for (const Call& call : kCalls) {
    for (std::size_t at = text.find(call.name); at != std::string::npos; at = text.find(call.name, at + 1)) {
      bool startsWithLiteral = false;
      // "Localization::Key(" has 18 characters, so a match at offset 100 puts the parenthesis at
      // 117.
      const std::size_t open = at + call.name.size() - 1;
      std::vector<std::string> literals = FirstArgumentLiterals(text, open, startsWithLiteral);
      // A Translate call that begins with a variable or an expression is skipped, since literals
      // further in need not be keys.
      if (call.literalFirst && !startsWithLiteral) continue;
      // Keeps the first literal only. The minimum means the resize can shrink the list but never
      // pad it with empty keys.
      if (call.literalFirst) literals.resize(std::min<std::size_t>(literals.size(), 1));
      for (std::string& key : literals) {
        // The reported line is where the call begins, even if its literal stands on a later line.
        uses.push_back({std::move(key), where + ":" + std::to_string(LineOf(text, at)), call.plural});
      }
    }
  }
}

// Removes spaces and tabs at both ends, and carriage returns at the back, which binary reading
// leaves on files with Windows line ends. The result is a copy, so it outlives the line it was cut
// from.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return std::string(text);
}

// Turns "shop.stringReference = Shop" into a use of the key "Shop". The split is at the first
// equals sign, so a value may contain more of them, and skipped lines still advance the line
// number.
void ScanProperties(const fs::path& file, const std::string& where, std::vector<LocalizationKeyUse>& uses) {
  std::istringstream lines(ReadFile(file));
  std::string line;
  for (std::size_t number = 1; std::getline(lines, line); ++number) {
    if (line.starts_with('#')) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = Trimmed(std::string_view(line).substr(0, equals));
    if (!key.ends_with(".stringReference")) continue;
    uses.push_back({Trimmed(std::string_view(line).substr(equals + 1)), where + ":" + std::to_string(number), false});
  }
}

// Takes the next quoted string after the member's colon, exactly as it is spelled in the file.
void ScanIslandSetup(const fs::path& file, const std::string& where, std::vector<LocalizationKeyUse>& uses) {
  const std::string text = ReadFile(file);
  // The quotes are part of the search text, so a longer member name that merely contains this one
  // does not match.
  constexpr std::string_view kMember = "\"LocalizationKey\"";
  for (std::size_t at = text.find(kMember); at != std::string::npos; at = text.find(kMember, at + 1)) {
    // If no colon follows, the inner search gives npos, and a search starting from npos finds
    // nothing either, so the check for a closing quote below covers that case too.
    const std::size_t open = text.find('"', text.find(':', at + kMember.size()));
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) break;
    uses.push_back({text.substr(open + 1, close - open - 1), where + ":" + std::to_string(LineOf(text, at)), false});
  }
}

// Expects a path relative to the source root. With an absolute path, a checkout somewhere below a
// folder called "testing" would have all its files left out.
bool IsTestFile(const fs::path& relative) {
  if (relative.filename().string().ends_with("_test.cpp")) return true;
  return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == "testing"; });
}

// As a set the ids lose their order and repeats, so a translation may move a placeholder or use it
// twice without counting as different.
std::set<std::int32_t> Placeholders(const std::string& text) {
  const std::vector<std::int32_t> ids = LocalizationUtilities::GetPlaceholderIds(text);
  return {ids.begin(), ids.end()};
}

// Writes the ids 0 and 1 as "{0} {1}", and an empty set as "none" so that a mismatch line has no
// blank side.
std::string Describe(const std::set<std::int32_t>& ids) {
  std::string text;
  for (const std::int32_t id : ids) text += (text.empty() ? "{" : " {") + std::to_string(id) + "}";
  return text.empty() ? "none" : text;
}

}  // namespace

// Lists code uses first, then the properties file, then the island setups. Folders and files that
// do not exist are skipped, so a partial tree gives a shorter list instead of an exception.
std::vector<LocalizationKeyUse> LocalizationKeyUsage::Collect(const fs::path& sourceRoot) {
  std::vector<LocalizationKeyUse> uses;
  std::vector<fs::path> files;
  for (const char* folder : {"src", "app"}) {
    const fs::path top = sourceRoot / folder;
    if (!fs::exists(top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      const fs::path& path = entry.path();
      if (entry.is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h")) files.push_back(path);
    }
  }
  // Directory iteration has no defined order; sorting keeps the result the same from run to run
  // and between machines.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path relative = fs::relative(file, sourceRoot);
    if (!IsTestFile(relative)) ScanSource(file, relative.generic_string(), uses);
  }
  const fs::path properties = sourceRoot / "data" / "Properties" / "raxo.objects.properties";
  if (fs::exists(properties)) ScanProperties(properties, "data/Properties/raxo.objects.properties", uses);
  std::vector<fs::path> setups;
  if (fs::exists(sourceRoot / "data" / "IslandSetups")) {
    for (const auto& entry : fs::directory_iterator(sourceRoot / "data" / "IslandSetups")) {
      if (entry.path().extension() == ".json") setups.push_back(entry.path());
    }
  }
  std::sort(setups.begin(), setups.end());
  for (const fs::path& setup : setups) ScanIslandSetup(setup, fs::relative(setup, sourceRoot).generic_string(), uses);
  return uses;
}

std::vector<std::string> LocalizationKeyUsage::Missing(const std::vector<LocalizationKeyUse>& uses,
                                                       const TranslationTable& table) {
  std::vector<std::string> missing;
  std::set<std::string> seen;
  for (const LocalizationKeyUse& use : uses) {
    // Only the first use of a key is looked at, so the missing keys come out once each, in order
    // of first use.
    if (!seen.insert(use.key).second) continue;
    // With only "Coins$n" in the table, a plural use of "Coins" is found but a plain use is
    // missing.
    const bool found = table.contains(use.key) || (use.plural && table.contains(use.key + "$n"));
    if (!found) missing.push_back(use.key);
  }
  return missing;
}

// Reports a table text "{0}" against a reference "{0} {1}" as "Key: {0} / {0} {1}", the table's
// own placeholders first.
std::vector<std::string> LocalizationKeyUsage::PlaceholderMismatches(const TranslationTable& table,
                                                                     const TranslationTable& reference) {
  std::vector<std::string> mismatches;
  for (const auto& [key, text] : table) {
    auto expected = reference.find(key);
    const std::size_t dollar = key.find('$');
    // The exact key is tried first. Only if the reference lacks it does a form such as "Coins$1"
    // fall back to "Coins$n".
    if (expected == reference.end() && dollar != std::string::npos) expected = reference.find(key.substr(0, dollar) + "$n");
    // Without a counterpart in the reference there is nothing to compare, so the key is passed
    // over and not reported.
    if (expected == reference.end()) continue;
    const std::set<std::int32_t> ids = Placeholders(text);
    const std::set<std::int32_t> expectedIds = Placeholders(expected->second);
    if (ids != expectedIds) mismatches.push_back(key + ": " + Describe(ids) + " / " + Describe(expectedIds));
  }
  // Makes the order of the lines independent of the order in which the table is walked.
  std::sort(mismatches.begin(), mismatches.end());
  return mismatches;
}

// Takes the folder above the data folder, so "/game/data" gives "/game". The macro must not end in
// a slash, or only the slash would be removed.
fs::path LocalizationKeyUsage::BuiltSourceRoot() { return fs::path(ISLE_DATA_DIR).parent_path(); }

}  // namespace isle::testing
