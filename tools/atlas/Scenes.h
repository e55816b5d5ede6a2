#pragma once
// Stand-alone pictures: splash logos, the menu background, the window icon. Entries whose
// kind is a sprite kind are drawn as sprites.

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tools {

cairo_surface_t* drawScene(const nlohmann::json& recipe, std::string& error);

} // namespace tools
