// Synthesises the game's sound clips from recipes into <outDir>/Audio/<path>.wav.
//
//   sfx effects <recipe.json> <outDir> <manifest>
//   sfx music   <recipe.json> <outDir> <manifest>          (into Audio/Music/)
//   sfx voices  <recipe.json> <outDir> <manifest> [English text file]
//
// A recipe entry with "count" n names a family: the files <path>1 ... <path>n, each variant
// pitched and seeded differently. The manifest lists every file written, one per line.
// Voice lines are spoken by espeak-ng when it is installed (run directly, never through a
// shell; the text goes in a file), else a babbling stand-in of a similar length is made.

#include "tools/sfx/Synth.h"
#include "tools/common/AtlasPage.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

// Handed to the spawned speech program so that it runs with this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// One output file of a recipe entry, as produced by expand().
struct Target {
    std::string path;
    int variant; // 1-based within its family
    // 0-based, to pick this file's line from the entry's "texts" or "keys".
    size_t indexInEntry;
};

// An entry without a positive "count" gives one file under the plain path. A count of 3 on "Hit"
// gives Hit1, Hit2 and Hit3, and a count of 1 gives Hit1, not Hit.
std::vector<Target> expand(const nlohmann::json& e) {
    std::vector<Target> out;
    const std::string path = e.value("path", "");
    const int count = e.value("count", 0);
    if (count <= 0) out.push_back({path, 1, 0});
    for (int n = 1; n <= count; ++n) out.push_back({path + std::to_string(n), n, static_cast<size_t>(n - 1)});
    return out;
}

// Pitch of the n-th variant of a family: alternately above and below, so siblings differ.
float variantPitch(int n) {
    // n starts at 1, so a single clip keeps its pitch. Past eight variants the table repeats, 2%
    // higher each round: n = 10 gives 1.15 * 1.02 = 1.173.
    static const float table[] = {1.f, 1.15f, 0.87f, 1.3f, 0.77f, 1.22f, 0.93f, 1.4f};
    return table[(n - 1) % 8] * (1.f + 0.02f * ((n - 1) / 8));
}

bool readJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions switched off a syntax error yields a discarded value, which the next line
    // turns into false.
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

// The path from the recipe may itself contain folders, so the parent is created for each file.
fs::path outFile(const std::string& outDir, const std::string& folder, const std::string& path) {
    fs::path p = fs::path(outDir) / folder / (path + ".wav");
    fs::create_directories(p.parent_path());
    return p;
}

bool speak(const std::string& text, const std::string& voice, int speed, int pitch, const fs::path& work,
           tools::Buffer& out) {
    const fs::path txt = work.string() + ".txt", wav = work.string() + ".in.wav";
    if (!tools::writeText(txt.string(), text)) return false;
    const std::string s = std::to_string(speed), p = std::to_string(pitch);
    std::vector<std::string> args = {"espeak-ng", "-v", voice, "-s", s, "-p", p, "-w", wav.string(), "-f", txt.string()};
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so args must stay unchanged until the spawn.
    // The list has to end in a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The child's standard output and error are discarded, keeping its messages out of this tool's
    // own.
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // A missing program can show up in two ways, as an error code returned here or as a child that
    // exits with 127. Both lead to ok staying false.
    const int rc = posix_spawnp(&pid, "espeak-ng", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    bool ok = false;
    if (rc == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && tools::readWav(wav.string(), out) && !out.empty();
    }
    // The error code overload keeps the cleanup from throwing; the recording may not exist at all
    // after a failed run.
    std::error_code ec;
    fs::remove(txt, ec);
    fs::remove(wav, ec);
    return ok;
}

// Key/text pairs, one line each, of a localised text file.
std::map<std::string, std::string> readPairs(const std::string& path) {
    // A file that cannot be opened gives an empty map. A last key without a text line is dropped,
    // and a repeated key keeps its last text.
    std::map<std::string, std::string> out;
    std::ifstream in(path, std::ios::binary);
    std::string key, text;
    while (std::getline(in, key) && std::getline(in, text)) {
        if (!key.empty() && key.back() == '\r') key.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // The file spells a line break as a backslash followed by n. It becomes a space so that
        // the letters are not read aloud.
        size_t at;
        while ((at = text.find("\\n")) != std::string::npos) text.replace(at, 2, " ");
        out[key] = text;
    }
    return out;
}

// Writes the manifest even after errors. The errors then still make the exit code 1.
int finish(const std::string& manifest, const std::vector<std::string>& written, int errors) {
    std::string list;
    for (const auto& w : written) list += w + "\n";
    if (!tools::writeText(manifest, list)) {
        fmt::print(stderr, "sfx: cannot write {}\n", manifest);
        return 1;
    }
    return errors ? 1 : 0;
}

// Takes each clip from recipe to file: expand, render, normalise, write. An error is counted and
// the remaining clips are still made.
int effects(const nlohmann::json& recipe, const std::string& outDir, const std::string& manifest) {
    std::vector<std::string> written;
    int errors = 0;
    for (const auto& e : recipe.value("clips", nlohmann::json::array())) {
        for (const auto& t : expand(e)) {
            tools::EffectParams p;
            p.preset = e.value("preset", "");
            p.length = e.value("len", 0.5f);
            p.loop = e.value("loop", false);
            p.pitch = e.value("pitch", 1.f) * variantPitch(t.variant);
            // Seeding by path makes a clip come out the same on each run, whatever other clips the
            // recipe holds or how they are ordered.
            tools::Rng rng = tools::Rng::forName(t.path);
            tools::Buffer b;
            // renderEffect leaves a plain beep in the buffer for an unknown preset, so a file is
            // still written while the run is marked as failed.
            if (!tools::renderEffect(p, rng, b)) {
                fmt::print(stderr, "sfx: {}: unknown preset '{}'\n", t.path, p.preset);
                ++errors;
            }
            tools::normalise(b, e.value("level", -16.f));
            const fs::path f = outFile(outDir, "Audio", t.path);
            if (!tools::writeWav(f.string(), b)) ++errors;
            written.push_back("Audio/" + t.path + ".wav");
        }
    }
    return finish(manifest, written, errors);
}

// Renders one loop per track. Fields missing from an entry mostly fall back to the values a new
// MusicTrack starts with.
int music(const nlohmann::json& recipe, const std::string& outDir, const std::string& manifest) {
    std::vector<std::string> written;
    int errors = 0;
    for (const auto& e : recipe.value("tracks", nlohmann::json::array())) {
        tools::MusicTrack t;
        t.bpm = e.value("bpm", t.bpm);
        t.root = e.value("root", t.root);
        t.minor = e.value("minor", t.minor);
        t.chords = e.value("chords", std::vector<int>{0, 3, 4, 0});
        t.lead = e.value("lead", t.lead);
        t.drums = e.value("drums", t.drums);
        t.swing = e.value("swing", t.swing);
        // At least one bar is required because renderMusic wraps its notes by the track length,
        // and the upper bound limits the buffer.
        t.bars = std::clamp(e.value("bars", t.bars), 1, 64);
        t.leadDensity = e.value("density", t.leadDensity);
        const std::string path = e.value("path", "");
        tools::Rng rng = tools::Rng::forName(path);
        tools::Buffer b;
        tools::renderMusic(t, rng, b);
        // 2 dB below the level effects get by default.
        tools::normalise(b, -18.f);
        if (!tools::writeWav(outFile(outDir, "Audio/Music", path).string(), b)) ++errors;
        written.push_back("Audio/Music/" + path + ".wav");
    }
    return finish(manifest, written, errors);
}

// Speaks or babbles each line, then colours, compresses, pads and normalises it. Texts found
// through "keys" win over those in the recipe.
int voices(const nlohmann::json& recipe, const std::string& outDir, const std::string& manifest,
           const std::string& textFile) {
    const auto pairs = textFile.empty() ? std::map<std::string, std::string>{} : readPairs(textFile);
    const std::string voice = recipe.value("voice", "en-us");
    const int speed = recipe.value("speed", 160), pitch = recipe.value("pitch", 50);
    const std::string style = recipe.value("style", "");
    const float babblePitch = recipe.value("babblePitch", 1.f);
    std::vector<std::string> written;
    int errors = 0;
    bool haveSpeech = true;
    // The process id in the name keeps two runs with the same output folder from overwriting each
    // other's scratch files.
    const fs::path work = fs::path(outDir) / (".voice-" + std::to_string(getpid()));
    for (const auto& e : recipe.value("lines", nlohmann::json::array())) {
        // "texts" is used when present; otherwise the single "text" serves as a list of one.
        const auto texts = e.value("texts", std::vector<std::string>{e.value("text", "")});
        const auto keys = e.value("keys", std::vector<std::string>{});
        for (const auto& t : expand(e)) {
            // Texts are reused in turn when there are more files than texts: two texts over three
            // files give 0, 1, 0.
            std::string text = texts.empty() ? "" : texts[t.indexInEntry % texts.size()];
            if (!keys.empty()) {
                // An unknown key or an empty translation keeps the recipe's own text.
                auto k = pairs.find(keys[t.indexInEntry % keys.size()]);
                if (k != pairs.end() && !k->second.empty()) text = k->second;
            }
            tools::Buffer b;
            // Variants step through three pitches: 1, 2, 3 and 4 get +0, +6, +12 and +0. After the
            // first failure the short circuit skips speak() for the rest of the run, so the notice
            // below is printed once.
            if (!haveSpeech || !speak(text, voice, speed, pitch + 6 * ((t.variant - 1) % 3), work, b)) {
                if (haveSpeech) std::cout << "sfx: espeak-ng not usable; voice lines are stand-ins\n";
                haveSpeech = false;
                tools::Rng rng = tools::Rng::forName(t.path);
                // Length follows the text: 20 characters give 0.4 + 1.1 = 1.5 seconds.
                tools::renderBabble(0.4f + 0.055f * static_cast<float>(text.size()), babblePitch, rng, b);
            }
            tools::colourVoice(style, b);
            tools::compress(b, 2.5f);
            // Adds a sixth of a second of silence. Normalising comes last, since the steps before
            // it change the level.
            b.resize(b.size() + tools::kRate / 6, 0.f);
            tools::normalise(b, -17.f);
            if (!tools::writeWav(outFile(outDir, "Audio", t.path).string(), b)) ++errors;
            written.push_back("Audio/" + t.path + ".wav");
        }
    }
    return finish(manifest, written, errors);
}

} // namespace

// Exit code 2 means wrong usage or an unknown mode, 1 a failed run.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: sfx effects|music|voices <recipe.json> <outDir> <manifest> [text file]\n";
        return 2;
    }
    const std::string mode = argv[1];
    nlohmann::json recipe;
    if (!readJson(argv[2], recipe)) {
        fmt::print(stderr, "sfx: cannot read recipe {}\n", argv[2]);
        return 1;
    }
    if (mode == "effects") return effects(recipe, argv[3], argv[4]);
    if (mode == "music") return music(recipe, argv[3], argv[4]);
    if (mode == "voices") {
        std::string text = argc > 5 ? argv[5] : "";
        // A text file that does not exist is treated as if none was given, and the recipe's texts
        // are used.
        if (!text.empty() && !fs::exists(text)) text.clear();
        return voices(recipe, argv[3], argv[4], text);
    }
    fmt::print(stderr, "sfx: unknown mode {}\n", mode);
    return 2;
}
