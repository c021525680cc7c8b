// Draws every picture of the game into data/pictures with the style guide of data/ui/palette.json,
// writes data/pictures/manifest.json, and optionally the review pages. Deterministic: running it
// again changes no file unless the code or the palette changed.
//   make_art [--data DIR] [--contact-sheet FILE] [--composition FILE] [--only GROUP,...]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "tools/make_art/art.h"

// Reads the options, loads the palette, runs the chosen picture sets into one shared Registry and
// then writes the manifest and any requested sheets. The palette must be set before a set runs,
// since the sets look up their colours by name. Bad arguments end with code 2, failures while
// drawing or writing with code 1.
int main(int argc, char** argv) {
  std::string data = "data", contactSheet, composition, only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "make_art: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--data") data = value();
    else if (arg == "--contact-sheet") contactSheet = value();
    else if (arg == "--composition") composition = value();
    else if (arg == "--only") only = value();
    else {
      std::fprintf(stderr, "usage: make_art [--data DIR] [--contact-sheet FILE] [--composition FILE] [--only GROUP,...]\n");
      return 2;
    }
  }
  std::set<std::string> groups;
  std::stringstream list(only);
  // An empty list yields no names, which means all sets. "roads,,icons" would add an empty name,
  // which the check below rejects.
  for (std::string g; std::getline(list, g, ',');) groups.insert(g);
  auto wanted = [&](const char* g) { return groups.empty() || groups.count(g) > 0; };

  art::SetPalette(art::LoadPalette(data + "/ui/palette.json"));
  art::Registry registry(data + "/pictures");
  const std::pair<const char*, std::function<void(art::Registry&)>> sets[] = {
      {"ground", art::MakeGround},         {"roads", art::MakeRoads},         {"stoeps", art::MakeStoeps},
      {"buildings", art::MakeBuildings},   {"scenery", art::MakeScenery},     {"site", art::MakeSiteProps},
      {"currencies", art::MakeCurrencies}, {"icons", art::MakeIcons},         {"interface", art::MakeInterface},
      {"effects", art::MakeEffects},       {"cinematic", art::MakeCinematic},   {"walkers", art::MakeWalkers},
      {"marks", art::MakeBuildingMarks},   {"preview", art::MakePreview},     {"land", art::MakeLandArt},
      {"hud_buttons", art::MakeHUDButtons},   {"events", art::MakeEventArt},
      {"quest_icons", art::MakeQuestIcons},
  };
  // All names are checked before anything is drawn, so a typing error does not leave a
  // half-finished run.
  for (const std::string& g : groups) {
    bool known = false;
    for (const auto& set : sets) known |= g == set.first;
    if (!known) {
      std::fprintf(stderr, "make_art: no picture set \"%s\"\n", g.c_str());
      return 2;
    }
  }
  for (const auto& [name, make] : sets) {
    if (!wanted(name)) continue;
    std::printf("make_art: %s\n", name);
    // Flushed so that the name appears before a slow set starts, even when output is buffered.
    std::fflush(stdout);
    make(registry);
  }
  if (!registry.ok()) return 1;
  // With --only the registry holds just the chosen sets, and a manifest written from it would lose
  // all the others.
  if (groups.empty() && !registry.WriteManifest()) {
    std::fprintf(stderr, "make_art: cannot write the manifest\n");
    return 1;
  }
  if (!contactSheet.empty() && !art::MakeContactSheet(registry, data + "/fonts/DejaVuSans.ttf", contactSheet)) return 1;
  if (!composition.empty() && !art::MakeComposition(registry, composition)) return 1;
  std::printf("make_art: %zu pictures in %zu files\n", registry.entries().size(), registry.files().size());
  return 0;
}
