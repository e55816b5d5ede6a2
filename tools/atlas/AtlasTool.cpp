// Draws UI sprites from a recipe and packs them into one atlas page with its frame table,
// or draws stand-alone images (splash art, icon, backgrounds).
//
//   atlas sheet <recipe.json> <atlasName> <outDir>   -> <outDir>/<atlasName>2x.png + .json
//   atlas images <recipe.json> <outDir>              -> one PNG per entry, at its "path"

#include "tools/atlas/Draw.h"
#include "tools/atlas/Scenes.h"
#include "tools/common/AtlasPage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>

namespace {

// Returns false with a message on stderr for a file that can't be opened as well as for one that
// isn't valid JSON.
bool readJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) {
        fmt::print(stderr, "atlas: cannot read {}\n", path);
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, so it has to be
    // tested for before anyone reads from it.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        fmt::print(stderr, "atlas: {} is not valid JSON\n", path);
        return false;
    }
    return true;
}

int sheet(const std::string& recipePath, const std::string& atlasName, const std::string& outDir) {
    nlohmann::json recipe;
    if (!readJson(recipePath, recipe)) return 1;
    std::vector<tools::PackItem> items;
    std::vector<cairo_surface_t*> owned;
    int errors = 0;
    // Here `recipe` is one sprite's entry, not the whole file. `items` borrows the surface, while
    // `owned` is the list that gets destroyed at the end.
    auto add = [&](const std::string& name, const nlohmann::json& recipe, bool pressed) {
        std::string error;
        cairo_surface_t* s = tools::drawSprite(recipe, pressed, error);
        if (!error.empty()) {
            fmt::print(stderr, "atlas: {}: sprite '{}': {}\n", recipePath, name, error);
            ++errors;
        }
        owned.push_back(s);
        items.push_back({name, s});
    };
    for (const auto& sp : recipe.value("sprites", nlohmann::json::array())) {
        const std::string name = sp.value("name", "");
        if (name.empty()) {
            fmt::print(stderr, "atlas: a sprite without a name in {}\n", recipePath);
            ++errors;
            continue;
        }
        add(name, sp, false);
        // An entry named "play" with "over" true and an "on" colour yields three sprites: play,
        // playOver drawn pressed, and playOn, a copy with its colour swapped.
        if (sp.value("over", false)) add(name + "Over", sp, true);
        if (sp.contains("on")) {
            nlohmann::json on = sp;
            on["color"] = sp["on"];
            add(name + "On", on, false);
        }
    }
    int w = 0, h = 0;
    if (!tools::pack(items, recipe.value("padding", 2), recipe.value("maxSize", 4096), w, h)) {
        fmt::print(stderr, "atlas: sprites of {} do not fit a page\n", recipePath);
        return 1;
    }
    cairo_surface_t* page = tools::composePage(items, w, h);
    // For outDir "out" and atlasName "ui" the base path is out/ui2x, while the image name is
    // passed without a folder: ui2x.png.
    const bool written = tools::writePage(outDir + "/" + atlasName + "2x", page, items, atlasName + "2x.png");
    cairo_surface_destroy(page);
    for (auto* s : owned) cairo_surface_destroy(s);
    if (!written) {
        fmt::print(stderr, "atlas: cannot write {}/{}2x\n", outDir, atlasName);
        return 1;
    }
    return errors ? 1 : 0;
}

// One failing image doesn't stop the others. An entry without a path is still drawn, so a drawing
// error is reported in preference to "no path".
int images(const std::string& recipePath, const std::string& outDir) {
    nlohmann::json recipe;
    if (!readJson(recipePath, recipe)) return 1;
    int errors = 0;
    for (const auto& im : recipe.value("images", nlohmann::json::array())) {
        const std::string path = im.value("path", "");
        std::string error;
        cairo_surface_t* s = tools::drawScene(im, error);
        if (!error.empty() || path.empty()) {
            fmt::print(stderr, "atlas: image '{}': {}\n", path, error.empty() ? "no path" : error);
            ++errors;
        }
        if (!path.empty()) {
            const std::filesystem::path out = std::filesystem::path(outDir) / (path + ".png");
            // A path may name subfolders: "splash/title" becomes splash/title.png under outDir, so
            // the folder has to exist before writing.
            std::filesystem::create_directories(out.parent_path());
            if (!tools::writePng(s, out.string())) {
                fmt::print(stderr, "atlas: cannot write {}\n", out.string());
                ++errors;
            }
        }
        cairo_surface_destroy(s);
    }
    return errors ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a failed run. argc counts the program name too, hence 5 and
    // 4.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "sheet" && argc == 5) return sheet(argv[2], argv[3], argv[4]);
    if (mode == "images" && argc == 4) return images(argv[2], argv[3]);
    std::cerr << "usage: atlas sheet <recipe.json> <atlasName> <outDir>\n"
                 "       atlas images <recipe.json> <outDir>\n";
    return 2;
}
