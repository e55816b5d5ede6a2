/*
 * Turns the JSON description of one sprite into a finished cairo image. drawSprite reads the entry
 * into a Look, makes a surface of the requested size and picks a painter by kind. The painters
 * work in pixels and hand icons to drawIcon, which maps a unit square onto the target area and
 * runs the matching function from a table built on first use. Below them, small helpers add shapes
 * to the context's current path or paint and clear it, so the order of calls matters throughout.
 * Trouble is reported through an error string, and a surface is returned all the same.
 */
#include "tools/atlas/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Adds a closed rounded rectangle to the current path without painting it. Cairo joins the four
// corner arcs with straight edges, going clockwise on screen because y grows downwards. Starting a
// new subpath keeps a line from being drawn from the previous shape, so several boxes can be
// queued and filled together, as the pause icon does.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius can't exceed half the shorter side, or the corner arcs would overlap: a 48 by 20
    // box asked for 15 gets 10. A box with a negative side gets 0.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// Fills the current path with the icon colour and outlines it in ink (unit space, ~0.05 wide).
void fillInk(cairo_t* cr, const Rgba& color, const Rgba& ink, double width = 0.06) {
    setColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes down first and the fill then covers its inner half, so with an opaque
    // colour a width of 0.06 shows as 0.03 of ink outside the shape. Widths are in the units of
    // the current scale: fractions of the icon inside drawIcon, but pixels when drawSprite calls
    // this directly. The closing fill also empties the path for the next shape.
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

void strokeInk(cairo_t* cr, const Rgba& color, const Rgba& ink, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, ink);
    cairo_set_line_width(cr, width + 0.08);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds a closed star to the path for the caller to paint. Corners alternate between the outer
// radius `ro` (even steps) and the inner `ri` (odd steps), kPi / points apart, so five points
// means ten corners 36 degrees apart. The start angle of -kPi / 2 is straight up, since y grows
// downwards.
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / points;
        const double r = (i % 2) ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgba& color, const Rgba& ink) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Centres the visible letters, not the pen position. The bearings are the offset from the pen
    // to the inked box: with cx 50, width 40 and x_bearing 2 the pen starts at 28 and the ink
    // spans 30 to 70. Vertically, cy 20, height 10 and y_bearing -10 put the baseline at 25 and
    // the ink from 15 to 25.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    // The letters become a path instead of being shown directly, so that they can be outlined and
    // filled like the other shapes. The outline grows with the font size: size 50 gives a stroke
    // of 6, of which the outer 3 stay visible.
    cairo_text_path(cr, s.c_str());
    setColor(cr, ink);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

// Keeps the signature the icon table needs but ignores the colour passed in: the golds are fixed
// and just the ink comes from the caller.
void coin(cairo_t* cr, const Rgba& c, const Rgba& ink) {
    cairo_arc(cr, 0.5, 0.5, 0.42, 0, 2 * kPi);
    fillInk(cr, {1.0, 0.78, 0.15, 1}, ink);
    cairo_arc(cr, 0.5, 0.5, 0.31, 0, 2 * kPi);
    setColor(cr, {1.0, 0.9, 0.45, 1});
    cairo_fill(cr);
    // A five-pointed star reaches its full radius upwards but about 0.81 of it downwards. Centred
    // at 0.52 with radius 0.22 it spans roughly 0.30 to 0.70, which looks centred on the coin.
    star(cr, 0.5, 0.52, 0.22, 0.1, 5);
    setColor(cr, {0.93, 0.6, 0.05, 1});
    cairo_fill(cr);
    (void)c;
}

void fedora(cairo_t* cr, const Rgba& c, const Rgba& ink) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.66);
    cairo_scale(cr, 0.46, 0.13);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The brim is a circle squashed by the scale. The path keeps its shape after the restore,
    // while the pen follows the scale in force when stroking, so restoring first gives an outline
    // of even thickness. Stroking before it would make the ink thick at the sides and thin at top
    // and bottom. The other ellipses here follow the same order.
    cairo_restore(cr);
    fillInk(cr, c, ink);
    cairo_move_to(cr, 0.26, 0.64);
    cairo_curve_to(cr, 0.24, 0.4, 0.3, 0.22, 0.42, 0.24);
    cairo_curve_to(cr, 0.48, 0.3, 0.52, 0.3, 0.58, 0.24);
    cairo_curve_to(cr, 0.7, 0.22, 0.76, 0.4, 0.74, 0.64);
    cairo_close_path(cr);
    fillInk(cr, c, ink);
    cairo_rectangle(cr, 0.27, 0.52, 0.46, 0.09);
    setColor(cr, {0.95, 0.3, 0.3, 1});
    cairo_fill(cr);
}

// Shared by two icons: "baby" passes `goggles` false and gets white eyes and a smile, "villain"
// passes true and gets larger green lenses and a frown.
void face(cairo_t* cr, const Rgba& skin, const Rgba& ink, bool goggles) {
    cairo_arc(cr, 0.5, 0.5, 0.4, 0, 2 * kPi);
    fillInk(cr, skin, ink);
    const Rgba eye = goggles ? Rgba{0.2, 0.9, 0.4, 1} : Rgba{1, 1, 1, 1};
    for (double ex : {0.36, 0.64}) {
        cairo_arc(cr, ex, 0.44, goggles ? 0.1 : 0.07, 0, 2 * kPi);
        fillInk(cr, eye, ink, 0.04);
        cairo_arc(cr, ex, 0.45, 0.03, 0, 2 * kPi);
        setColor(cr, ink);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0.36, 0.66);
    // The mouth's ends stay at 0.66 and the control points bend it. As y grows downwards, 0.72
    // pulls the middle down into a smile and 0.62 lifts it into a frown.
    cairo_curve_to(cr, 0.44, goggles ? 0.62 : 0.72, 0.56, goggles ? 0.62 : 0.72, 0.64, 0.66);
    strokeInk(cr, ink, ink, 0.03);
}

using IconFn = std::function<void(cairo_t*, const Rgba&, const Rgba&)>;

// Maps an icon name to the function that draws it; the table is built on the first call and shared
// afterwards. Each function draws in a unit square with y downwards and receives the main colour
// and the ink, in that order. A new entry must paint everything it adds to the path, because
// cairo_save and cairo_restore don't cover the path and leftovers would join the next shape drawn.
const std::map<std::string, IconFn>& icons() {
    static const std::map<std::string, IconFn> table = {
        {"play", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.3, 0.18); cairo_line_to(cr, 0.82, 0.5); cairo_line_to(cr, 0.3, 0.82);
             cairo_close_path(cr); fillInk(cr, c, k); }},
        {"pause", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             roundRect(cr, 0.24, 0.18, 0.18, 0.64, 0.05); roundRect(cr, 0.58, 0.18, 0.18, 0.64, 0.05);
             fillInk(cr, c, k); }},
        {"back", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.14, 0.5); cairo_line_to(cr, 0.48, 0.18); cairo_line_to(cr, 0.48, 0.36);
             cairo_line_to(cr, 0.84, 0.36); cairo_line_to(cr, 0.84, 0.64); cairo_line_to(cr, 0.48, 0.64);
             cairo_line_to(cr, 0.48, 0.82); cairo_close_path(cr); fillInk(cr, c, k); }},
        {"arrow", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.62, 0.14); cairo_line_to(cr, 0.26, 0.5); cairo_line_to(cr, 0.62, 0.86);
             cairo_line_to(cr, 0.74, 0.74); cairo_line_to(cr, 0.5, 0.5); cairo_line_to(cr, 0.74, 0.26);
             cairo_close_path(cr); fillInk(cr, c, k); }},
        {"home", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.5, 0.14); cairo_line_to(cr, 0.88, 0.48); cairo_line_to(cr, 0.76, 0.48);
             cairo_line_to(cr, 0.76, 0.84); cairo_line_to(cr, 0.58, 0.84); cairo_line_to(cr, 0.58, 0.62);
             cairo_line_to(cr, 0.42, 0.62); cairo_line_to(cr, 0.42, 0.84); cairo_line_to(cr, 0.24, 0.84);
             cairo_line_to(cr, 0.24, 0.48); cairo_line_to(cr, 0.12, 0.48); cairo_close_path(cr); fillInk(cr, c, k); }},
        {"gear", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             for (int i = 0; i < 16; ++i) {
                 // Sixteen steps of 22.5 degrees make eight teeth: even steps hold radius 0.4, odd
                 // ones 0.3. Each step draws an edge at its own radius, and the jump to the next
                 // radius forms the side of a tooth.
                 const double a = i * kPi / 8, r = (i % 2) ? 0.3 : 0.4;
                 const double a2 = a + kPi / 8;
                 if (i == 0) cairo_move_to(cr, 0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
                 else cairo_line_to(cr, 0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
                 cairo_line_to(cr, 0.5 + r * std::cos(a2), 0.5 + r * std::sin(a2));
             }
             cairo_close_path(cr);
             // The hole runs against the direction of the outer edge, so under cairo's default
             // winding rule the two cancel and the middle stays empty. With a plain cairo_arc it
             // would be filled in. The new subpath avoids a line from the rim to the hole.
             cairo_new_sub_path(cr); cairo_arc_negative(cr, 0.5, 0.5, 0.13, 2 * kPi, 0);
             fillInk(cr, c, k); }},
        {"music", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.38, 0.7); cairo_line_to(cr, 0.38, 0.2); cairo_line_to(cr, 0.8, 0.12);
             // Stem and beam go first so that the two note heads cover the stroke's loose ends.
             cairo_line_to(cr, 0.8, 0.62); strokeInk(cr, c, k, 0.08);
             cairo_arc(cr, 0.3, 0.72, 0.11, 0, 2 * kPi); fillInk(cr, c, k);
             cairo_arc(cr, 0.72, 0.64, 0.11, 0, 2 * kPi); fillInk(cr, c, k); }},
        {"sound", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.14, 0.38); cairo_line_to(cr, 0.3, 0.38); cairo_line_to(cr, 0.52, 0.18);
             cairo_line_to(cr, 0.52, 0.82); cairo_line_to(cr, 0.3, 0.62); cairo_line_to(cr, 0.14, 0.62);
             cairo_close_path(cr); fillInk(cr, c, k);
             cairo_arc(cr, 0.52, 0.5, 0.18, -0.8, 0.8); strokeInk(cr, c, k, 0.06);
             cairo_new_path(cr); cairo_arc(cr, 0.52, 0.5, 0.32, -0.8, 0.8); strokeInk(cr, c, k, 0.06); }},
        {"check", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.2, 0.52); cairo_line_to(cr, 0.42, 0.74); cairo_line_to(cr, 0.82, 0.28);
             strokeInk(cr, c, k, 0.14); }},
        {"cross", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.26, 0.26); cairo_line_to(cr, 0.74, 0.74);
             // Both bars are in one path, so all the ink is laid down before any colour. Stroked
             // one after the other, the second bar's ink rim would cut across the first.
             cairo_move_to(cr, 0.74, 0.26); cairo_line_to(cr, 0.26, 0.74); strokeInk(cr, c, k, 0.14); }},
        {"slash", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.16, 0.84); cairo_line_to(cr, 0.84, 0.16); strokeInk(cr, c, k, 0.12); }},
        {"lock", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             // From kPi to 2 * kPi the arc passes over the top. The shackle's legs run down to
             // 0.5, and the body, painted afterwards from 0.46, hides their ends.
             cairo_arc(cr, 0.5, 0.4, 0.18, kPi, 2 * kPi); cairo_line_to(cr, 0.68, 0.5);
             cairo_move_to(cr, 0.32, 0.5); cairo_line_to(cr, 0.32, 0.4); strokeInk(cr, c, k, 0.08);
             roundRect(cr, 0.2, 0.46, 0.6, 0.42, 0.06); fillInk(cr, c, k);
             cairo_arc(cr, 0.5, 0.64, 0.06, 0, 2 * kPi); setColor(cr, k); cairo_fill(cr); }},
        {"crown", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.14, 0.76); cairo_line_to(cr, 0.1, 0.3); cairo_line_to(cr, 0.32, 0.5);
             cairo_line_to(cr, 0.5, 0.2); cairo_line_to(cr, 0.68, 0.5); cairo_line_to(cr, 0.9, 0.3);
             cairo_line_to(cr, 0.86, 0.76); cairo_close_path(cr); fillInk(cr, c, k);
             for (double x : {0.32, 0.5, 0.68}) { cairo_arc(cr, x, 0.66, 0.045, 0, 2 * kPi); }
             setColor(cr, {0.9, 0.2, 0.3, 1}); cairo_fill(cr); }},
        {"token", coin},
        {"fedora", fedora},
        {"star", [](cairo_t* cr, const Rgba& c, const Rgba& k) { star(cr, 0.5, 0.53, 0.42, 0.18, 5); fillInk(cr, c, k); }},
        {"badge", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.34, 0.5); cairo_line_to(cr, 0.24, 0.9); cairo_line_to(cr, 0.38, 0.82);
             cairo_line_to(cr, 0.46, 0.94); cairo_line_to(cr, 0.5, 0.56); cairo_close_path(cr);
             cairo_move_to(cr, 0.66, 0.5); cairo_line_to(cr, 0.76, 0.9); cairo_line_to(cr, 0.62, 0.82);
             cairo_line_to(cr, 0.54, 0.94); cairo_line_to(cr, 0.5, 0.56); cairo_close_path(cr);
             fillInk(cr, {0.9, 0.25, 0.3, 1}, k);
             // The disc is painted after the ribbon tails and covers their upper ends, which start
             // at 0.5, well inside its lower edge at 0.7.
             cairo_arc(cr, 0.5, 0.4, 0.3, 0, 2 * kPi); fillInk(cr, c, k);
             star(cr, 0.5, 0.41, 0.17, 0.08, 5); setColor(cr, {1, 1, 1, 0.9}); cairo_fill(cr); }},
        {"shield", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.5, 0.1); cairo_curve_to(cr, 0.64, 0.18, 0.76, 0.2, 0.86, 0.2);
             cairo_curve_to(cr, 0.86, 0.56, 0.74, 0.78, 0.5, 0.92);
             cairo_curve_to(cr, 0.26, 0.78, 0.14, 0.56, 0.14, 0.2);
             cairo_curve_to(cr, 0.24, 0.2, 0.36, 0.18, 0.5, 0.1); cairo_close_path(cr); fillInk(cr, c, k);
             cairo_move_to(cr, 0.5, 0.2); cairo_line_to(cr, 0.5, 0.82); setColor(cr, {1, 1, 1, 0.5});
             cairo_set_line_width(cr, 0.05); cairo_stroke(cr); }},
        {"magnet", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             // A horseshoe magnet: a thick U with pale pole tips.
             cairo_move_to(cr, 0.27, 0.2); cairo_line_to(cr, 0.27, 0.52);
             // Going backwards from kPi to 0 passes through the bottom, which makes the U.
             // cairo_arc between the same angles would go over the top.
             cairo_arc_negative(cr, 0.5, 0.52, 0.23, kPi, 0); cairo_line_to(cr, 0.73, 0.2);
             strokeInk(cr, c, k, 0.2);
             cairo_rectangle(cr, 0.17, 0.1, 0.2, 0.14); cairo_rectangle(cr, 0.63, 0.1, 0.2, 0.14);
             fillInk(cr, {0.92, 0.92, 0.95, 1}, k, 0.04); }},
        {"feather", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.2, 0.86); cairo_curve_to(cr, 0.2, 0.4, 0.5, 0.12, 0.84, 0.12);
             cairo_curve_to(cr, 0.84, 0.46, 0.56, 0.8, 0.2, 0.86); cairo_close_path(cr); fillInk(cr, c, k);
             cairo_move_to(cr, 0.16, 0.9); cairo_line_to(cr, 0.7, 0.28); setColor(cr, k);
             cairo_set_line_width(cr, 0.04); cairo_stroke(cr); }},
        {"drop", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.5, 0.1); cairo_curve_to(cr, 0.6, 0.3, 0.8, 0.46, 0.8, 0.62);
             // The arc picks up where the first curve ends, at (0.8, 0.62), swings through the
             // bottom and leaves off at (0.2, 0.62), where the second curve climbs back to the
             // tip.
             cairo_arc(cr, 0.5, 0.62, 0.3, 0, kPi); cairo_curve_to(cr, 0.2, 0.46, 0.4, 0.3, 0.5, 0.1);
             cairo_close_path(cr); fillInk(cr, c, k);
             cairo_arc(cr, 0.4, 0.64, 0.07, 0, 2 * kPi); setColor(cr, {1, 1, 1, 0.8}); cairo_fill(cr); }},
        {"flame", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.5, 0.08); cairo_curve_to(cr, 0.56, 0.3, 0.84, 0.42, 0.8, 0.66);
             cairo_curve_to(cr, 0.78, 0.84, 0.64, 0.92, 0.5, 0.92); cairo_curve_to(cr, 0.36, 0.92, 0.2, 0.84, 0.2, 0.64);
             cairo_curve_to(cr, 0.2, 0.46, 0.36, 0.4, 0.36, 0.24); cairo_curve_to(cr, 0.44, 0.3, 0.46, 0.2, 0.5, 0.08);
             cairo_close_path(cr); fillInk(cr, c, k);
             cairo_move_to(cr, 0.5, 0.48); cairo_curve_to(cr, 0.6, 0.6, 0.66, 0.7, 0.6, 0.8);
             cairo_curve_to(cr, 0.56, 0.86, 0.44, 0.86, 0.4, 0.8); cairo_curve_to(cr, 0.36, 0.7, 0.44, 0.6, 0.5, 0.48);
             setColor(cr, {1, 0.92, 0.4, 1}); cairo_fill(cr); }},
        {"bolt", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.58, 0.08); cairo_line_to(cr, 0.22, 0.56); cairo_line_to(cr, 0.46, 0.56);
             cairo_line_to(cr, 0.38, 0.92); cairo_line_to(cr, 0.78, 0.42); cairo_line_to(cr, 0.54, 0.42);
             cairo_close_path(cr); fillInk(cr, c, k); }},
        {"needle", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             // The shaft and the tip have a fixed metal colour; the caller's colour goes to the
             // rounded head alone.
             cairo_move_to(cr, 0.14, 0.86); cairo_line_to(cr, 0.62, 0.38); strokeInk(cr, {0.85, 0.88, 0.92, 1}, k, 0.05);
             roundRect(cr, 0.56, 0.14, 0.3, 0.3, 0.08); fillInk(cr, c, k);
             cairo_move_to(cr, 0.14, 0.86); cairo_line_to(cr, 0.3, 0.78); cairo_line_to(cr, 0.22, 0.7);
             cairo_close_path(cr); fillInk(cr, {0.85, 0.88, 0.92, 1}, k, 0.03); }},
        {"shop", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_arc(cr, 0.5, 0.36, 0.14, kPi, 2 * kPi); strokeInk(cr, c, k, 0.06);
             cairo_new_path(cr);
             cairo_move_to(cr, 0.2, 0.36); cairo_line_to(cr, 0.8, 0.36); cairo_line_to(cr, 0.74, 0.86);
             cairo_line_to(cr, 0.26, 0.86); cairo_close_path(cr); fillInk(cr, c, k); }},
        {"missions", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             roundRect(cr, 0.22, 0.14, 0.56, 0.74, 0.06); fillInk(cr, c, k);
             for (int i = 0; i < 3; ++i) {
                 // Three rows, with their boxes at y 0.32, 0.48 and 0.64. Boxes and lines collect
                 // in one path and are filled by a single call after the loop.
                 cairo_rectangle(cr, 0.32, 0.32 + i * 0.16, 0.08, 0.08);
                 cairo_rectangle(cr, 0.46, 0.33 + i * 0.16, 0.24, 0.05);
             }
             setColor(cr, k); cairo_fill(cr);
             roundRect(cr, 0.38, 0.09, 0.24, 0.1, 0.03); fillInk(cr, {0.7, 0.72, 0.78, 1}, k, 0.03); }},
        {"rocket", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.5, 0.08); cairo_curve_to(cr, 0.7, 0.2, 0.68, 0.5, 0.64, 0.7);
             cairo_line_to(cr, 0.36, 0.7); cairo_curve_to(cr, 0.32, 0.5, 0.3, 0.2, 0.5, 0.08);
             cairo_close_path(cr); fillInk(cr, c, k);
             cairo_move_to(cr, 0.36, 0.52); cairo_line_to(cr, 0.22, 0.74); cairo_line_to(cr, 0.38, 0.7); cairo_close_path(cr);
             cairo_move_to(cr, 0.64, 0.52); cairo_line_to(cr, 0.78, 0.74); cairo_line_to(cr, 0.62, 0.7); cairo_close_path(cr);
             fillInk(cr, {0.9, 0.25, 0.3, 1}, k, 0.04);
             cairo_arc(cr, 0.5, 0.36, 0.08, 0, 2 * kPi); fillInk(cr, {0.5, 0.85, 1, 1}, k, 0.03);
             cairo_move_to(cr, 0.42, 0.74); cairo_line_to(cr, 0.5, 0.94); cairo_line_to(cr, 0.58, 0.74); cairo_close_path(cr);
             setColor(cr, {1, 0.6, 0.1, 1}); cairo_fill(cr); }},
        {"capsule", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             roundRect(cr, 0.26, 0.1, 0.48, 0.8, 0.24); fillInk(cr, c, k);
             roundRect(cr, 0.34, 0.22, 0.32, 0.36, 0.14); fillInk(cr, {0.6, 0.9, 1, 1}, k, 0.04);
             text(cr, "+", 0.5, 0.74, 0.2, {1, 1, 1, 1}, k); }},
        {"baby", [](cairo_t* cr, const Rgba&, const Rgba& k) {
             // The skin tone is fixed, so the caller's colour is left unnamed and unused. The curl
             // of hair is added after the face to lie over its outline.
             face(cr, {1.0, 0.84, 0.7, 1}, k, false);
             cairo_move_to(cr, 0.46, 0.1); cairo_curve_to(cr, 0.5, 0.02, 0.6, 0.06, 0.56, 0.14);
             strokeInk(cr, k, k, 0.02); }},
        {"duck", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_save(cr); cairo_translate(cr, 0.5, 0.68); cairo_scale(cr, 0.38, 0.22);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi); cairo_restore(cr); fillInk(cr, c, k);
             cairo_arc(cr, 0.38, 0.38, 0.18, 0, 2 * kPi); fillInk(cr, c, k);
             cairo_move_to(cr, 0.2, 0.38); cairo_line_to(cr, 0.06, 0.44); cairo_line_to(cr, 0.22, 0.48);
             cairo_close_path(cr); fillInk(cr, {1, 0.55, 0.1, 1}, k, 0.03);
             cairo_arc(cr, 0.36, 0.34, 0.035, 0, 2 * kPi); setColor(cr, k); cairo_fill(cr); }},
        {"tv", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             roundRect(cr, 0.05, 0.17, 0.9, 0.78, 0.08); fillInk(cr, c, k);
             roundRect(cr, 0.13, 0.25, 0.74, 0.62, 0.06); fillInk(cr, {0.16, 0.3, 0.38, 1}, k, 0.03);
             cairo_move_to(cr, 0.36, 0.06); cairo_line_to(cr, 0.5, 0.17); cairo_line_to(cr, 0.64, 0.06);
             strokeInk(cr, c, k, 0.03); }},
        {"commander", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.1, 0.98); cairo_curve_to(cr, 0.12, 0.72, 0.3, 0.66, 0.5, 0.66);
             cairo_curve_to(cr, 0.7, 0.66, 0.88, 0.72, 0.9, 0.98); cairo_close_path(cr);
             fillInk(cr, {0.25, 0.4, 0.7, 1}, k);
             cairo_save(cr); cairo_translate(cr, 0.5, 0.4); cairo_scale(cr, 0.27, 0.32);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi); cairo_restore(cr); fillInk(cr, c, k);
             cairo_move_to(cr, 0.22, 0.3); cairo_curve_to(cr, 0.3, 0.0, 0.7, 0.0, 0.78, 0.3);
             cairo_line_to(cr, 0.22, 0.3); fillInk(cr, {0.45, 0.3, 0.2, 1}, k, 0.03);
             for (double ex : {0.4, 0.6}) { cairo_arc(cr, ex, 0.4, 0.035, 0, 2 * kPi); setColor(cr, k); cairo_fill(cr); }
             cairo_move_to(cr, 0.36, 0.5); cairo_curve_to(cr, 0.44, 0.48, 0.56, 0.48, 0.64, 0.5);
             strokeInk(cr, {0.55, 0.4, 0.3, 1}, k, 0.04); }},
        {"commanderHead", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             // Turned a little to his left; the mouth sprites go on the blank chin at
             // (0.62, 0.78), so no mouth is drawn here.
             cairo_save(cr); cairo_translate(cr, 0.54, 0.55); cairo_scale(cr, 0.38, 0.42);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi); cairo_restore(cr); fillInk(cr, c, k, 0.03);
             cairo_save(cr); cairo_translate(cr, 0.17, 0.55); cairo_scale(cr, 0.06, 0.1);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi); cairo_restore(cr); fillInk(cr, c, k, 0.025);
             // Peaked cap.
             cairo_move_to(cr, 0.16, 0.36); cairo_curve_to(cr, 0.2, 0.04, 0.86, 0.02, 0.92, 0.34);
             cairo_close_path(cr); fillInk(cr, {0.2, 0.32, 0.6, 1}, k, 0.03);
             cairo_move_to(cr, 0.5, 0.36); cairo_curve_to(cr, 0.7, 0.3, 0.95, 0.32, 1.0, 0.4);
             cairo_line_to(cr, 0.5, 0.42); cairo_close_path(cr); fillInk(cr, {0.14, 0.2, 0.4, 1}, k, 0.025);
             star(cr, 0.5, 0.22, 0.07, 0.03, 5); setColor(cr, {1, 0.82, 0.25, 1}); cairo_fill(cr);
             for (double ex : {0.5, 0.74}) {
                 cairo_arc(cr, ex, 0.52, 0.05, 0, 2 * kPi); fillInk(cr, {1, 1, 1, 1}, k, 0.02);
                 // Each pupil sits 0.012 to the right of its eye's centre, so the gaze follows the
                 // turned head.
                 cairo_arc(cr, ex + 0.012, 0.525, 0.024, 0, 2 * kPi); setColor(cr, k); cairo_fill(cr);
             }
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_move_to(cr, 0.44, 0.44); cairo_line_to(cr, 0.56, 0.43);
             cairo_move_to(cr, 0.68, 0.43); cairo_line_to(cr, 0.8, 0.44);
             setColor(cr, k); cairo_set_line_width(cr, 0.025); cairo_stroke(cr);
             cairo_move_to(cr, 0.64, 0.56); cairo_curve_to(cr, 0.7, 0.63, 0.67, 0.65, 0.62, 0.64);
             // The nose line is a darker version of the caller's skin colour, so it stays in tune
             // when that colour changes.
             setColor(cr, shade(c, 0.7)); cairo_set_line_width(cr, 0.018); cairo_stroke(cr);
             // Moustache just above the mouth.
             cairo_move_to(cr, 0.5, 0.71); cairo_curve_to(cr, 0.55, 0.66, 0.6, 0.67, 0.62, 0.69);
             cairo_curve_to(cr, 0.64, 0.67, 0.7, 0.66, 0.75, 0.71);
             cairo_curve_to(cr, 0.68, 0.7, 0.64, 0.72, 0.62, 0.71);
             cairo_curve_to(cr, 0.6, 0.72, 0.56, 0.7, 0.5, 0.71); cairo_close_path(cr);
             fillInk(cr, {0.45, 0.3, 0.2, 1}, k, 0.015); }},
        {"villain", [](cairo_t* cr, const Rgba& c, const Rgba& k) { face(cr, c, k, true);
             // Painted over the finished face. Its flat lower edge at 0.3 stays just above the
             // goggles, whose lenses begin at 0.34.
             cairo_move_to(cr, 0.16, 0.3); cairo_curve_to(cr, 0.3, 0.02, 0.7, 0.02, 0.84, 0.3);
             cairo_close_path(cr); fillInk(cr, {0.3, 0.3, 0.36, 1}, k, 0.03); }},
        {"balloon", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_save(cr); cairo_translate(cr, 0.5, 0.42); cairo_scale(cr, 0.34, 0.36);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi); cairo_restore(cr); fillInk(cr, c, k);
             cairo_move_to(cr, 0.44, 0.78); cairo_line_to(cr, 0.56, 0.78); cairo_line_to(cr, 0.5, 0.86);
             cairo_close_path(cr); fillInk(cr, c, k, 0.03);
             cairo_move_to(cr, 0.5, 0.86); cairo_curve_to(cr, 0.44, 0.92, 0.56, 0.94, 0.5, 0.99);
             strokeInk(cr, k, k, 0.01);
             for (double ex : {0.4, 0.6}) { cairo_arc(cr, ex, 0.38, 0.04, 0, 2 * kPi); setColor(cr, k); cairo_fill(cr); }
             cairo_arc(cr, 0.5, 0.5, 0.1, 0.2, kPi - 0.2); strokeInk(cr, k, k, 0.01); }},
        {"avatar", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_arc(cr, 0.5, 0.36, 0.18, 0, 2 * kPi); fillInk(cr, c, k);
             cairo_move_to(cr, 0.16, 0.9); cairo_curve_to(cr, 0.18, 0.62, 0.34, 0.56, 0.5, 0.56);
             cairo_curve_to(cr, 0.66, 0.56, 0.82, 0.62, 0.84, 0.9); cairo_close_path(cr); fillInk(cr, c, k); }},
        {"trophy", [](cairo_t* cr, const Rgba& c, const Rgba& k) {
             cairo_move_to(cr, 0.26, 0.14); cairo_line_to(cr, 0.74, 0.14); cairo_curve_to(cr, 0.74, 0.5, 0.6, 0.6, 0.5, 0.6);
             cairo_curve_to(cr, 0.4, 0.6, 0.26, 0.5, 0.26, 0.14); cairo_close_path(cr); fillInk(cr, c, k);
             // Base and stem overlap between 0.74 and 0.76 and share one path, so the fill covers
             // the outlines where they meet and they read as one piece.
             roundRect(cr, 0.32, 0.74, 0.36, 0.12, 0.03); cairo_rectangle(cr, 0.45, 0.58, 0.1, 0.18); fillInk(cr, c, k, 0.04); }},
    };
    return table;
}

} // namespace

// Accepts exactly "#rrggbb" or "#rrggbbaa"; without the last pair alpha is 255. "#3fa9f5" reads as
// 63, 169, 245 and becomes about 0.25, 0.66, 0.96, 1. Other lengths, such as "#fff", or a pair
// that doesn't parse give opaque magenta, which is easy to spot in the picture. `ok` may be null.
Rgba parseColor(const std::string& text, bool* ok) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool good = false;
    if (text.size() == 7 && text[0] == '#') good = std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3;
    else if (text.size() == 9 && text[0] == '#') good = std::sscanf(text.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4;
    if (ok) *ok = good;
    if (!good) return {1, 0, 1, 1};
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

// Below 1 the factor scales each channel towards black; from 1 upwards it blends towards white by
// f - 1. A channel of 0.5 becomes 0.3 with 0.6 and 0.675 with 1.35. At 2 it is white, and the
// clamp holds larger factors there. Alpha is left alone.
Rgba shade(const Rgba& c, double f) {
    auto ch = [f](double v) { return f >= 1 ? v + (1 - v) * (f - 1) : v * f; };
    return {std::clamp(ch(c.r), 0.0, 1.0), std::clamp(ch(c.g), 0.0, 1.0), std::clamp(ch(c.b), 0.0, 1.0), c.a};
}

// Draws a named icon centred on (cx, cy) and returns false, having drawn nothing, when the name
// isn't in the table. The unit square is moved and scaled onto the target: centre 50 and size 62
// map 0..1 to pixels 19..81. The restore undoes the scale along with any colour and pen settings
// the icon made.
bool drawIcon(cairo_t* cr, const std::string& icon, double cx, double cy, double size, const Rgba& color,
              const Rgba& ink) {
    auto it = icons().find(icon);
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size, size);
    if (it != icons().end()) it->second(cr, color, ink);
    cairo_restore(cr);
    return it != icons().end();
}

namespace {

// One sprite entry after reading. The initial values of the scale, radius, position and band
// fields double as the fallbacks drawSprite uses for missing keys. The size starts at 0, so an
// entry without one is rejected.
struct Look {
    int w = 0, h = 0;
    std::string kind, icon, label;
    Rgba color, ink{0.13, 0.15, 0.24, 1}, iconColor{1, 1, 1, 1};
    // Both are fractions, not pixels, so a recipe entry keeps its look at another size. Buttons
    // and panels apply them to the shorter side.
    double iconScale = 0.62, radius = 0.24;
    // Where a lone icon sits across the width (0 left edge, 1 right edge), so that a count or
    // a price drawn over the sprite can have the other side to itself.
    double iconAt = 0.5;
    // An optional darker strip across the top of a panel (fraction of its height).
    double band = 0.0;
    // Transparent to begin with, so a band without a colour of its own doesn't show.
    Rgba bandColor{0, 0, 0, 0};
};

// Paints a raised button: a dark lip, a shaded face sliding over it, then gloss and content. At
// 200 by 100 the margin m is 5 and the lip 7, which leaves a face 83 high. `round` replaces the
// corner radius with half the shorter side, which makes a circle of a square sprite and a pill of
// a wide one.
void button(cairo_t* cr, const Look& s, bool pressed, bool round) {
    const double w = s.w, h = s.h, m = std::max(2.0, std::min(w, h) * 0.05);
    const Rgba base = pressed ? shade(s.color, 0.78) : s.color;
    const double r = round ? std::min(w, h) / 2 : std::min(w, h) * s.radius;
    const double lip = std::max(3.0, h * 0.07);
    // Drop lip underneath, then the face.
    roundRect(cr, m, m + lip, w - 2 * m, h - 2 * m - lip, r);
    setColor(cr, shade(base, 0.6));
    cairo_fill(cr);
    // Pressing moves the face down most of the way while the lip stays put. At 200 by 100 the face
    // goes from y 5 to 9.9, so the visible lip shrinks from 7 pixels to 2.1 and the sprite's outer
    // size doesn't change.
    const double faceY = m + (pressed ? lip * 0.7 : 0);
    roundRect(cr, m, faceY, w - 2 * m, h - 2 * m - lip, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, faceY, 0, faceY + h - 2 * m - lip);
    const Rgba top = shade(base, 1.35), bot = base;
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bot.r, bot.g, bot.b, bot.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, s.ink);
    cairo_set_line_width(cr, m * 0.9);
    cairo_stroke(cr);
    // Soft gloss across the upper half.
    roundRect(cr, m * 2.5, faceY + m * 1.5, w - 5 * m, (h - 2 * m - lip) * 0.38, r * 0.7);
    setColor(cr, {1, 1, 1, 0.22});
    cairo_fill(cr);
    const double cy = faceY + (h - 2 * m - lip) / 2;
    // Takes the lip off the height so that the icon fits the face: about 58 pixels at 200 by 100
    // with the default scale.
    const double side = std::min(w, h - lip) * s.iconScale;
    // Icon and label share the width, and `iconAt` plays no part. At 200 by 100 the icon is
    // centred near x 48, the label near 135 in the space that remains, and the text size is about
    // 32, because the leftover width allows less than the 42 the height would.
    if (!s.icon.empty() && !s.label.empty()) {
        drawIcon(cr, s.icon, m + side * 0.75, cy, side, s.iconColor, s.ink);
        text(cr, s.label, (w + side * 1.2) / 2, cy, std::min(h * 0.42, (w - side * 1.5) * 0.28), {1, 1, 1, 1}, s.ink);
    } else if (!s.icon.empty()) {
        drawIcon(cr, s.icon, w * s.iconAt, cy, side, s.iconColor, s.ink);
    } else if (!s.label.empty()) {
        // The font size is estimated from the label's length, not measured. On a 200 by 100 button
        // 4 letters would allow 64 and are held to 45 by the height, while 10 letters come down to
        // 25.6.
        text(cr, s.label, w / 2, cy, std::min(h * 0.45, w * 0.8 / std::max<size_t>(1, s.label.size()) * 1.6),
             {1, 1, 1, 1}, s.ink);
    }
}

// A flat card with an ink border and a pale inner line. Pressing just darkens it; nothing moves.
// The corner fraction is capped at 0.12, so the default radius of 0.24 doesn't round a large panel
// too much.
void panel(cairo_t* cr, const Look& s, bool pressed) {
    const double w = s.w, h = s.h, m = std::max(3.0, std::min(w, h) * 0.02);
    const double r = std::min(w, h) * std::min(s.radius, 0.12);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    setColor(cr, pressed ? shade(s.color, 0.85) : s.color);
    cairo_fill_preserve(cr);
    // The band is clipped to the card so that it follows the rounded corners. It is measured from
    // the sprite's top, not the card's: at 200 by 200 with band 0.25 it ends at y 50, and 46
    // pixels of it show below the margin of 4.
    if (s.band > 0.0) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, w, h * s.band);
        setColor(cr, pressed ? shade(s.bandColor, 0.85) : s.bandColor);
        cairo_fill(cr);
        cairo_restore(cr);
        // cairo_clip used up the path and cairo_restore doesn't bring it back, so the card has to
        // be traced again for the border stroke below.
        roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    }
    setColor(cr, s.ink);
    cairo_set_line_width(cr, m * 1.6);
    cairo_stroke(cr);
    roundRect(cr, m * 3.5, m * 3.5, w - 7 * m, h - 7 * m, r * 0.8);
    setColor(cr, {1, 1, 1, 0.45});
    cairo_set_line_width(cr, m * 0.8);
    cairo_stroke(cr);
    if (!s.icon.empty()) drawIcon(cr, s.icon, w / 2, h / 2, std::min(w, h) * s.iconScale, s.iconColor, s.ink);
    // Unlike on a button, the label is centred over the icon, not beside it. Its size again
    // shrinks with length: 10 letters on a 300 by 200 panel get 43.5 instead of the 80 the height
    // would allow.
    if (!s.label.empty())
        text(cr, s.label, w / 2, h / 2, std::min(h * 0.4, w * 1.45 / double(s.label.size())), {1, 1, 1, 1}, s.ink);
}

// The full and the empty bar use the same geometry, so one can lie exactly over the other at equal
// size. The empty one has fixed colours and ignores the recipe's, and the full one takes the
// recipe's colour as opaque.
void bar(cairo_t* cr, const Look& s, bool full) {
    const double w = s.w, h = s.h, m = std::max(1.5, h * 0.1);
    // The radius fraction is doubled here: at height 40 the inner height is 32 and the default
    // 0.24 gives 15.4, almost a half circle. From 0.25 upwards roundRect holds it at the half
    // circle.
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) * s.radius * 2);
    if (full) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        const Rgba top = shade(s.color, 1.4);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, s.color.r, s.color.g, s.color.b, 1);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    } else {
        setColor(cr, {0.13, 0.15, 0.24, 0.55});
        cairo_fill_preserve(cr);
    }
    setColor(cr, full ? s.ink : Rgba{0.9, 0.93, 1, 0.9});
    cairo_set_line_width(cr, m);
    cairo_stroke(cr);
}

} // namespace

// Draws one entry and returns a new surface which the caller must destroy, also when `error` has
// been set. `error` is written just on trouble, so pass it in empty. A missing key falls back to a
// default, but a key holding the wrong type makes the JSON library throw.
cairo_surface_t* drawSprite(const nlohmann::json& j, bool pressed, std::string& error) {
    Look s;
    s.w = j.value("w", 0);
    s.h = j.value("h", 0);
    s.kind = j.value("kind", "");
    s.icon = j.value("icon", "");
    s.label = j.value("label", "");
    s.iconScale = j.value("iconScale", s.iconScale);
    s.radius = j.value("radius", s.radius);
    s.iconAt = j.value("iconAt", s.iconAt);
    s.band = j.value("band", s.band);
    bool ok = true;
    if (j.contains("bandColor")) s.bandColor = parseColor(j.value("bandColor", "#000000"), &ok);
    s.color = parseColor(j.value("color", "#3fa9f5"), &ok);
    if (j.contains("iconColor")) s.iconColor = parseColor(j.value("iconColor", "#ffffff"), &ok);
    if (!ok) error = "bad colour";
    // A missing or unusable size is replaced by 16 by 16 so that a valid surface can still be
    // made. No branch below handles the kind "missing", so it ends up in the last one, which
    // paints magenta.
    if (s.w <= 0 || s.h <= 0 || s.w > 4096 || s.h > 4096) {
        error = "bad size";
        s.w = s.h = 16;
        s.kind = "missing";
    }
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.w, s.h);
    cairo_t* cr = cairo_create(surf);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    if (s.kind == "button") button(cr, s, pressed, false);
    else if (s.kind == "round") button(cr, s, pressed, true);
    else if (s.kind == "panel") panel(cr, s, pressed);
    else if (s.kind == "plate") {
        // A plate is a panel with pale ink. The change is made on a copy, and since panel uses the
        // ink for more than the border, icon and label outlines turn pale too.
        Look p = s;
        p.ink = {1, 1, 1, 0.85};
        panel(cr, p, pressed);
    } else if (s.kind == "barFull") bar(cr, s, true);
    else if (s.kind == "barEmpty") bar(cr, s, false);
    else if (s.kind == "icon") {
        if (j.value("disc", false)) {
            // The radius leaves room for the outline: at 100 pixels the disc reaches 47 and the
            // outer half of its 4-pixel stroke ends at 49, inside the edge.
            cairo_arc(cr, s.w / 2.0, s.h / 2.0, std::min(s.w, s.h) * 0.47, 0, 2 * kPi);
            fillInk(cr, s.color, s.ink, std::min(s.w, s.h) * 0.04);
        }
        const double side = std::min(s.w, s.h) * s.iconScale;
        // Checks for the key itself, because `iconColor` holds white by default and its value
        // can't tell whether the recipe set it. Without the key the icon takes the main colour.
        if (!s.icon.empty() && !drawIcon(cr, s.icon, s.w / 2.0, s.h / 2.0, side, j.contains("iconColor") ? s.iconColor : s.color, s.ink))
            error = "unknown icon " + s.icon;
        if (!s.label.empty()) text(cr, s.label, s.w / 2.0, s.h / 2.0, s.h * 0.55, s.iconColor, s.ink);
    } else if (s.kind == "fill") {
        setColor(cr, s.color);
        cairo_paint(cr);
    } else if (s.kind == "clear") {
        // fully transparent on purpose
    } else if (s.kind == "mouth") {
        const double open = j.value("open", 0.5);
        cairo_save(cr);
        cairo_translate(cr, s.w / 2.0, s.h / 2.0);
        // Keeps at least 0.06 of the opening, so a closed mouth is still a thin line and the
        // vertical scale isn't zero, which cairo can't draw with. At height 50, an opening of 0.5
        // gives a half-height of 11.25 and 0 gives 1.35.
        cairo_scale(cr, s.w * 0.42, std::max(0.06, open) * s.h * 0.45);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        fillInk(cr, {0.55, 0.12, 0.15, 1}, s.ink, std::max(2.0, s.h * 0.06));
        // Teeth appear once the mouth is open enough to hold them. At height 50 and opening 0.5
        // the strip starts at y 14.5, just inside the lip's top at 13.75, and is 2.5 high.
        if (open > 0.3) {
            cairo_rectangle(cr, s.w * 0.3, s.h / 2.0 - open * s.h * 0.42, s.w * 0.4, s.h * 0.1 * open);
            setColor(cr, {1, 1, 1, 1});
            cairo_fill(cr);
        }
    } else if (s.kind == "hand") {
        // Tapping finger: frames press the fingertip down and show a ripple.
        const double t = j.value("phase", 0.0);
        // A phase from 0 to 1 is one tap: the press is 0 at both ends and 1 at 0.5, so a series of
        // frames can loop without a jump.
        const double press = std::sin(t * kPi);
        if (press > 0.2) {
            // The ripple grows and gets stronger with the press. At width 100 and full press its
            // radius is 35 and its alpha 0.6; below a press of 0.2 it is left out.
            cairo_arc(cr, s.w * 0.42, s.h * 0.2, s.w * (0.1 + 0.25 * press), 0, 2 * kPi);
            setColor(cr, {1, 1, 1, 0.6 * press});
            cairo_set_line_width(cr, s.w * 0.04);
            cairo_stroke(cr);
        }
        cairo_save(cr);
        // Moving before scaling keeps this offset in pixels: 8 at full press for a sprite 100
        // high. The hand itself is traced in unit space and outlined after the restore, so the ink
        // stays even when the sprite isn't square.
        cairo_translate(cr, 0, s.h * 0.08 * press);
        cairo_scale(cr, s.w, s.h);
        cairo_move_to(cr, 0.36, 0.2);
        cairo_curve_to(cr, 0.36, 0.1, 0.48, 0.1, 0.48, 0.2);
        cairo_line_to(cr, 0.48, 0.48);
        cairo_curve_to(cr, 0.62, 0.44, 0.8, 0.5, 0.8, 0.62);
        cairo_line_to(cr, 0.76, 0.84);
        cairo_curve_to(cr, 0.72, 0.92, 0.5, 0.94, 0.42, 0.88);
        cairo_line_to(cr, 0.2, 0.66);
        cairo_curve_to(cr, 0.16, 0.58, 0.28, 0.52, 0.36, 0.6);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillInk(cr, {1, 0.86, 0.72, 1}, s.ink, std::max(2.0, s.w * 0.035));
    } else {
        // An unknown kind fills the whole sprite with magenta, so the mistake shows in the atlas
        // as well as in the error text.
        error = "unknown kind '" + s.kind + "'";
        setColor(cr, {1, 0, 1, 1});
        cairo_paint(cr);
    }
    // The context gives up its hold on the surface, but the caller's reference keeps it alive. The
    // flush finishes pending drawing so that the pixels can be read directly.
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    return surf;
}

} // namespace tools
