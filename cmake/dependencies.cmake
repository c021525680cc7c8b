# Libraries from Debian's packages, linked to the engine layer that wraps them.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)  # loopback servers in tests only

target_link_libraries(isle_json PUBLIC nlohmann_json::nlohmann_json)
target_link_libraries(engine PUBLIC PkgConfig::SDL2 CURL::libcurl nlohmann_json::nlohmann_json ZLIB::ZLIB
                      PkgConfig::MINIZIP OpenSSL::Crypto ICU::uc ICU::i18n)

# The desktop's notification service, for reminders that fall due while the game runs.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
target_link_libraries(sdk PRIVATE PkgConfig::LIBNOTIFY)

# The analytics service's batch format, compiled from its schema into a library of its own that the
# game and the game's server (its collector) both link. Shared beside a shared game library, so a
# program linking both registers the schema once.
find_package(Protobuf REQUIRED)
add_library(isle_analytics_proto ${ISLE_LIBRARY_TYPE})
protobuf_generate(TARGET isle_analytics_proto LANGUAGE cpp
                  PROTOS ${CMAKE_SOURCE_DIR}/src/adsanalytics/analytics/quenby/QVAnalyticsEvent.proto
                  IMPORT_DIRS ${CMAKE_SOURCE_DIR}/src/adsanalytics/analytics/quenby
                  PROTOC_OUT_DIR ${CMAKE_BINARY_DIR}/generated/quenby)
target_include_directories(isle_analytics_proto SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/generated/quenby)
target_link_libraries(isle_analytics_proto PUBLIC protobuf::libprotobuf)
target_link_libraries(isle PUBLIC isle_analytics_proto)
