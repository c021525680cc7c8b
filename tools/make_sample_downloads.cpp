// Writes the sample package of downloadable content that a local server offers (scripts/play-with-
// server copies it to the server's data folder): "SampleSale", the shop tab picture of the sample
// timeline's home sale, one archive per language the game offers.
//   make_sample_downloads [OUTPUT_DIR]   (default: data/downloads)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "src/foundations/packages/zip_helper.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const fs::path output = argc > 1 ? fs::path(argv[1]) : fs::path("data/downloads");
  const fs::path data(ISLE_DATA_DIR);
  try {
    std::ifstream picture(data / "pictures/house.png", std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    if (png.empty()) throw std::runtime_error("pictures/house.png does not read");
    const nlohmann::json cultures = nlohmann::json::parse(std::ifstream(data / "Localization/CulturesInfo.json"));
    const std::string manifest =
        R"({"Texts": {}, "Images": {"ShopTab": {"ImagePath": "shop_tab.png"}}})";
    const fs::path package = output / "SampleSale";
    fs::create_directories(package);
    std::ofstream(package / "version") << "1\n";
    int written = 0;
    for (const nlohmann::json& culture : cultures) {
      const std::string iso = culture.at("isoCode").get<std::string>();
      isle::ZipHelper zip = isle::ZipHelper::CreateNew(package / (iso + ".zip"));
      zip.Add("manifest.json", manifest);
      zip.Add("shop_tab.png", png);
      zip.Dispose();
      ++written;
    }
    std::printf("make_sample_downloads: %d archives in %s\n", written, package.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_sample_downloads: %s\n", error.what());
    return 1;
  }
}
