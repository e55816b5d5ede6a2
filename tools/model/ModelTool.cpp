// Checks model recipes and writes the model files the game loads.
//
//   model <outDir> <recipe.json>...
//
// A recipe at <anything>/<Family>/<Name>.json becomes <outDir>/<Family>/<Name>.json (comments
// dropped); Family is one of the model families, or "rig" for the character rig, which goes to
// <outDir>/<Name>.json. Any bad recipe fails the run with a line naming file, part and field.

#include "engine/render/ModelRecipe.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: model <outDir> <recipe.json>...\n";
        return 2;
    }
    const fs::path out = argv[1];
    const std::set<std::string> families = {"Pieces", "Obstacles", "Pickups", "Vehicles", "Bosses", "Characters"};
    int bad = 0;
    for (int i = 2; i < argc; ++i) {
        const fs::path file = argv[i];
        const std::string family = file.parent_path().filename().string();
        const bool rig = family == "rig";
        if (!rig && !families.count(family)) {
            std::cerr << file.string() << ": \"" << family
                      << "\" is no model family (Pieces, Obstacles, Pickups, Vehicles, Bosses, Characters)\n";
            ++bad;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in) {
            std::cerr << file.string() << ": cannot be read\n";
            ++bad;
            continue;
        }
        engine::ModelRecipe recipe;
        std::string error;
        if (!engine::ModelRecipe::parse(ss.str(), file.string(), recipe, error)) {
            std::cerr << error << "\n";
            ++bad;
            continue;
        }
        const fs::path dest = rig ? out / file.filename() : out / family / file.filename();
        fs::create_directories(dest.parent_path());
        const auto json = nlohmann::json::parse(ss.str(), nullptr, false, true);
        std::ofstream o(dest, std::ios::binary | std::ios::trunc);
        o << json.dump(1) << "\n";
        if (!o) {
            std::cerr << dest.string() << ": cannot be written\n";
            ++bad;
        }
    }
    if (bad) std::cerr << bad << " model recipe(s) failed\n";
    return bad ? 1 : 0;
}
