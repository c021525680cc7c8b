# Libraries from Debian's packages, linked to the engine layer that wraps them.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)  # loopback servers in tests only

target_link_libraries(engine PUBLIC PkgConfig::SDL2 CURL::libcurl nlohmann_json::nlohmann_json ZLIB::ZLIB
                      PkgConfig::MINIZIP OpenSSL::Crypto ICU::uc ICU::i18n)

# The desktop's notification service, for reminders that fall due while the game runs.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
target_link_libraries(sdk PRIVATE PkgConfig::LIBNOTIFY)
