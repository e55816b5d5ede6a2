#pragma once
// Sprite drawing for the UI atlases: one flat, bright style for every frame.

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tools {

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

// "#rrggbb" or "#rrggbbaa"; anything else gives opaque magenta and sets `ok` false.
Rgba parseColor(const std::string& text, bool* ok = nullptr);
Rgba shade(const Rgba& c, double factor); // factor > 1 lightens, < 1 darkens

// Draws one sprite from its recipe entry. `pressed` draws the "Over" twin of a button.
// Unknown kinds or icons draw a visible placeholder and report through `error`.
cairo_surface_t* drawSprite(const nlohmann::json& recipe, bool pressed, std::string& error);

// Draws a named icon centred in the square (cx, cy, size) in the given colour.
bool drawIcon(cairo_t* cr, const std::string& icon, double cx, double cy, double size, const Rgba& color,
              const Rgba& ink);

} // namespace tools
