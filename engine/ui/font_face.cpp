/*
 * Turns font files into SDL_ttf fonts and decides which face draws a character. Load reads a whole
 * file into memory and tries to open it once, with the system's fonts as a substitute for a
 * shipped file; Default builds the shared face and its fallbacks from a JSON file. AtSize opens
 * fonts on demand and keeps them, and HasGlyph and FaceFor build on it. The open fonts read from
 * the face's bytes, so these must stay unchanged while a font is open.
 */
#include "engine/ui/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <system_error>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

namespace {
// Load tries a face at this size and HasGlyph asks at the same one, so the check at loading leaves
// a font that the glyph queries reuse.
constexpr int kProbeSize = 16;
// Larger requests are clamped: asking for 5000 gives the same cached font as asking for 1000.
constexpr int kMaxPixelSize = 1000;

// Where the system's DejaVu faces lie (Debian's fonts-dejavu-core); they stand in for a shipped font
// that is missing or damaged, so that the game still shows its texts.
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kSystemDefaultFont = "DejaVuSans.ttf";

// An absolute path is returned without a look at the disk. A data path that Resources cannot find
// becomes an empty string, which ReadWhole takes as no file.
std::string Resolve(const std::string& path) {
  if (std::filesystem::path(path).is_absolute()) return path;
  const std::optional<std::filesystem::path> full = Resources::FullPath(path);
  return full ? full->string() : std::string();
}

// Every failure gives an empty vector: no path, no such file, an empty file, one of 1 GiB or more,
// or a failed read.
std::vector<unsigned char> ReadWhole(const std::string& file) {
  std::vector<unsigned char> bytes;
  std::error_code error;
  const auto size = file.empty() ? 0 : std::filesystem::file_size(file, error);
  if (!error && size > 0 && size < (1u << 30)) {
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    // A read that stops short leaves the buffer partly filled, so it is dropped as a whole.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) bytes.clear();
  }
  return bytes;
}
}  // namespace

FontFace::FontFace(std::string path, std::string file) : _path(std::move(path)), _file(std::move(file)) {}

FontFace::~FontFace() {
  // One TTF_Quit per font, as SDL_ttf counts its initialisations. The bytes are members and
  // outlive this loop, so the fonts are closed while their memory still exists.
  for (auto& [size, font] : _sizes) {
    TTF_CloseFont(font);
    TTF_Quit();  // balances the TTF_Init made when it was opened
  }
}

// Never returns null; a face that could not be opened comes back with isValid() false.
std::shared_ptr<FontFace> FontFace::Load(const std::string& path) {
  auto face = std::shared_ptr<FontFace>(new FontFace(path, Resolve(path)));
  face->_bytes = ReadWhole(face->_file);
  // AtSize looks at the bytes and not at _valid, so it can be used here to find out whether they
  // are a font.
  face->_valid = !face->_bytes.empty() && face->AtSize(kProbeSize) != nullptr;
  if (face->_valid) return face;
  Log::ErrorFormat("Font '{0}' could not be opened", path);
  if (std::filesystem::path(path).is_absolute()) return face;
  // A shipped font: the system's face of the same name serves, else its plain one.
  const std::string name = std::filesystem::path(path).filename().string();
  // For "fonts/Missing.ttf" this tries Missing.ttf in the system's folder, then DejaVuSans.ttf.
  for (const std::string& file : {kSystemFontFolder + name, std::string(kSystemFontFolder) + kSystemDefaultFont}) {
    // The bytes may be replaced here because a failed AtSize keeps no font, so nothing open still
    // points into the old ones.
    face->_bytes = ReadWhole(file);
    if (face->_bytes.empty() || face->AtSize(kProbeSize) == nullptr) continue;
    face->_file = file;
    face->_valid = true;
    Log::WarningFormat("Font '{0}' is replaced by the system's '{1}'", path, file);
    return face;
  }
  // The last candidate's unusable bytes may still be here; without them AtSize returns null at
  // once.
  face->_bytes.clear();
  return face;
}

std::shared_ptr<FontFace> FontFace::Default() {
  // A weak pointer, so the face and its fallbacks are freed with their last user; the next call
  // reads the configuration and loads them again.
  static std::weak_ptr<FontFace> shared;
  if (std::shared_ptr<FontFace> face = shared.lock()) return face;
  std::string primary = "fonts/DejaVuSans.ttf";
  nlohmann::json fallbacks = nlohmann::json::array();
  if (const std::optional<std::string> text = Resources::LoadText("ui/fonts.json")) {
    try {
      const nlohmann::json config = nlohmann::json::parse(*text);
      // A value of the wrong type throws here like a syntax error does; primary then keeps its
      // built-in path and the fallbacks stay empty.
      primary = config.value("default", primary);
      if (config.contains("fallbacks") && config["fallbacks"].is_array()) fallbacks = config["fallbacks"];
    } catch (const std::exception& e) {
      Log::ErrorFormat("ui/fonts.json is broken ({0}); only the default font is used", e.what());
    }
  }
  std::shared_ptr<FontFace> face = Load(primary);
  for (const nlohmann::json& entry : fallbacks) {
    if (!entry.is_object()) continue;
    std::vector<std::string> scripts;
    for (const nlohmann::json& script : entry.value("scripts", nlohmann::json::array())) {
      if (script.is_string()) scripts.push_back(script.get<std::string>());
    }
    // The first installed file of the entry serves; the others are alternatives.
    for (const nlohmann::json& file : entry.value("files", nlohmann::json::array())) {
      if (!file.is_string()) continue;
      const std::string path = file.get<std::string>();
      const std::string resolved = Resolve(path);
      // Checked before Load, which would log an error and could put a system font in place of one
      // that is simply not installed.
      if (resolved.empty() || !std::filesystem::exists(resolved)) continue;
      std::shared_ptr<FontFace> fallback = path == primary ? face : Load(path);
      if (!fallback->isValid()) continue;
      // An entry that names the primary file is satisfied by the face itself, so nothing is added,
      // but the search through its files still ends.
      if (fallback != face) face->AddFallback(fallback, scripts);
      break;
    }
  }
  shared = face;
  return face;
}

void FontFace::AddFallback(std::shared_ptr<FontFace> face, std::vector<std::string> scripts) {
  // A face that is its own fallback would hold a shared pointer to itself and never be freed.
  if (face == nullptr || face.get() == this) return;
  _fallbacks.push_back({std::move(face), std::move(scripts)});
}

_TTF_Font* FontFace::AtSize(int pixelSize, int style) const {
  // Clamped before the key is made, so that sizes out of range share the entry of the nearest
  // allowed size.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::pair<int, int> key{pixelSize, style};
  if (auto found = _sizes.find(key); found != _sizes.end()) return found->second;
  // SDL takes the length as an int, so the size must fit one.
  if (_bytes.empty() || _bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  if (TTF_Init() != 0) {
    Log::ErrorFormat("Font '{0}': cannot start the font library: {1}", _path, TTF_GetError());
    return nullptr;
  }
  // The stream reads straight from _bytes without a copy.
  SDL_RWops* stream = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
  // The 1 hands the stream to SDL_ttf, which closes it with the font and also when opening fails.
  TTF_Font* font = stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
  if (font == nullptr) {
    // Takes back the TTF_Init above, so that the count stays equal to the number of fonts in
    // _sizes.
    TTF_Quit();
    return nullptr;
  }
  TTF_SetFontStyle(font, style);
  _sizes.emplace(key, font);
  return font;
}

bool FontFace::HasGlyph(char32_t codePoint) const {
  if (!_valid) return false;
  if (auto found = _glyphs.find(codePoint); found != _glyphs.end()) return found->second;
  TTF_Font* font = AtSize(kProbeSize);
  const bool has = font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
  // A missing glyph is remembered too, so each character is looked up in the font once.
  _glyphs.emplace(codePoint, has);
  return has;
}

const FontFace* FontFace::FaceFor(char32_t codePoint, const char* script) const {
  if (HasGlyph(codePoint)) return this;
  const std::string wanted = script != nullptr ? script : "";
  // A face named for the script wins over earlier ones that also have the glyph. Fallbacks are
  // asked with HasGlyph, so their own fallbacks play no part.
  for (const Fallback& fallback : _fallbacks) {
    if (!wanted.empty() && std::find(fallback.scripts.begin(), fallback.scripts.end(), wanted) != fallback.scripts.end() &&
        fallback.face->HasGlyph(codePoint)) {
      return fallback.face.get();
    }
  }
  // The second pass ignores the scripts, so a face listed for another script can still serve.
  for (const Fallback& fallback : _fallbacks) {
    if (fallback.face->HasGlyph(codePoint)) return fallback.face.get();
  }
  return this;
}

}  // namespace engine
