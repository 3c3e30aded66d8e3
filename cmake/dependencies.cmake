find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
# Normalisation, script and confusable checks of what players write.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
# Opened when first used (src/base/shared_library.h), so only their headers are compiled against.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ORCUS REQUIRED IMPORTED_TARGET liborcus-0.17)

# Header-only libraries.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
find_path(MSGPACK_INCLUDE_DIR msgpack.hpp REQUIRED)
add_compile_definitions(MSGPACK_NO_BOOST)

# The feature macros that SDL's package file asks for are on already, and repeating them voids the precompiled header.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
