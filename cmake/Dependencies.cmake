# Third-party libraries, all from Debian's packages (scripts/debian-packages).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED stb)

# stb is header-only apart from the few parts a source file instantiates itself.
add_library(rr_stb INTERFACE)
target_link_libraries(rr_stb INTERFACE ${STB_LINK_LIBRARIES})
target_include_directories(rr_stb SYSTEM INTERFACE ${STB_INCLUDE_DIRS})

# Everything the engine's libraries use, for targets that want it all at once.
add_library(rr_deps INTERFACE)
target_link_libraries(rr_deps INTERFACE
  SDL2::SDL2 SDL2_mixer::SDL2_mixer glm::glm nlohmann_json::nlohmann_json
  SQLite::SQLite3 PkgConfig::EPOXY Threads::Threads rr_stb)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
