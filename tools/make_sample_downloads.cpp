// Writes the sample packages of downloadable content that a local server offers (scripts/play-with-
// server copies them to the server's data folder), one archive per language the game offers:
// "SampleSale", the shop tab picture of the sample timeline's home sale, and "WinterPackSale", the
// display button, banner and shop card of its winter building-pack sale.
//   make_sample_downloads [OUTPUT_DIR]   (default: data/downloads)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "src/foundations/packages/zip_helper.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const fs::path output = argc > 1 ? fs::path(argv[1]) : fs::path("data/downloads");
  const fs::path data(ISLE_DATA_DIR);
  try {
    auto read = [&](const char* name) {
      std::ifstream picture(data / "pictures" / name, std::ios::binary);
      std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
      if (png.empty()) throw std::runtime_error(std::string("pictures/") + name + " does not read");
      return png;
    };
    const nlohmann::json cultures = nlohmann::json::parse(std::ifstream(data / "Localization/CulturesInfo.json"));
    struct Package {
      const char* name;
      std::string manifest;
      std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    };
    const std::vector<std::uint8_t> pack = read("building_packs/WinterHolidayPack.png");
    const Package packages[] = {
        {"SampleSale", R"({"Texts": {}, "Images": {"ShopTab": {"ImagePath": "shop_tab.png"}}})",
         {{"shop_tab.png", read("house.png")}}},
        {"WinterPackSale",
         R"({"Texts": {}, "Images": {"HUDButton": {"ImagePath": "pack.png"}, "SaleBanner": {"ImagePath": "pack.png"},)"
         R"( "OptionalShopItem": {"ImagePath": "pack.png"}}})",
         {{"pack.png", pack}}},
    };
    int written = 0;
    for (const Package& source : packages) {
      const fs::path package = output / source.name;
      fs::create_directories(package);
      std::ofstream(package / "version") << "1\n";
      for (const nlohmann::json& culture : cultures) {
        const std::string iso = culture.at("isoCode").get<std::string>();
        isle::ZipHelper zip = isle::ZipHelper::CreateNew(package / (iso + ".zip"));
        zip.Add("manifest.json", source.manifest);
        for (const auto& [name, bytes] : source.files) zip.Add(name, bytes);
        zip.Dispose();
        ++written;
      }
    }
    std::printf("make_sample_downloads: %d archives in %s\n", written, output.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_sample_downloads: %s\n", error.what());
    return 1;
  }
}
