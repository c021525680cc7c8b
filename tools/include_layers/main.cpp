// include_layers [--root DIR] [--layers FILE] [--baseline FILE] [--print-baseline]
// Prints each include that goes against the layer order and exits 1 if there is any (any not in the
// baseline file, when one is given).
#include <fstream>
#include <iostream>
#include <string>

#include "tools/include_layers/include_layers.h"

int main(int argc, char** argv) {
  std::filesystem::path root = ".";
  std::filesystem::path layers;
  std::filesystem::path baseline;
  bool printBaseline = false;
  // An option that needs a value but stands last fails the i + 1 < argc test and falls through to
  // the usage text and exit code 2, the same code as for unreadable or malformed input files.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--print-baseline") {
      printBaseline = true;
    } else if ((arg == "--root" || arg == "--layers" || arg == "--baseline") && i + 1 < argc) {
      std::filesystem::path value = argv[++i];
      (arg == "--root" ? root : arg == "--layers" ? layers : baseline) = value;
    } else {
      std::cerr << "usage: include_layers [--root DIR] [--layers FILE] [--baseline FILE] [--print-baseline]\n";
      return 2;
    }
  }
  // Done after the loop so that --root counts wherever it stands on the command line.
  if (layers.empty()) layers = root / "tools/include_layers/layers.txt";

  std::ifstream layersFile(layers);
  if (!layersFile) {
    std::cerr << layers.string() << ": cannot be read\n";
    return 2;
  }
  std::string error;
  isle::tools::LayerOrder order = isle::tools::LayerOrder::Parse(layersFile, error);
  if (!error.empty()) {
    std::cerr << layers.string() << ": " << error << "\n";
    return 2;
  }
  std::set<std::string> known;
  if (!baseline.empty()) {
    std::ifstream baselineFile(baseline);
    if (!baselineFile) {
      std::cerr << baseline.string() << ": cannot be read\n";
      return 2;
    }
    known = isle::tools::ReadBaseline(baselineFile);
  }

  const auto findings = isle::tools::Check(root, {"engine", "sdk", "src", "app", "server"}, order);
  // Prints all current keys, whether or not a baseline was given, and exits 0 even when there are
  // findings, so the output can be saved as a new baseline. The set sorts the keys and drops
  // repeats.
  if (printBaseline) {
    std::set<std::string> keys;
    for (const auto& finding : findings) keys.insert(finding.key);
    for (const auto& key : keys) std::cout << key << "\n";
    return 0;
  }
  int fresh = 0;
  std::set<std::string> seen;
  for (const auto& finding : findings) {
    // Recorded before the baseline test skips the finding; otherwise each known key that still
    // occurs would be reported below as gone.
    seen.insert(finding.key);
    if (known.count(finding.key)) continue;
    std::cout << finding.message << "\n";
    ++fresh;
  }
  // Stale baseline entries are only noted and do not change the exit code. Without a baseline the
  // set is empty and nothing is printed.
  for (const auto& key : known) {
    if (!seen.count(key)) std::cout << "note: " << key << " no longer happens; take it out of the baseline\n";
  }
  if (fresh > 0) {
    std::cout << fresh << " include(s) against the layer order in " << layers.string() << "\n";
    return 1;
  }
  return 0;
}
