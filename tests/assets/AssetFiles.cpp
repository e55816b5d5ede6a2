/*
 * Turns asset files into plain values that tests can compare, and runs programs for them. The PNG
 * and WAV readers load a file through readFile and pick fields out of its raw bytes, while the
 * frame and glyph readers take text, so a test can also hand them a literal. Input that a check
 * turns down is reported by value: nullopt, an entry in the problems list or -1. No results are
 * kept between calls, so the functions can be called in any order.
 */
#include "tests/assets/AssetFiles.h"

#include "tests/support/WorldTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; run passes it on when the caller gives no
// environment.
extern char** environ;

namespace rrtest::assets {

std::filesystem::path assetDir() { return rrtest::binaryDir() / "assets"; }
std::filesystem::path dataDir() { return rrtest::sourceDir() / "data"; }
std::filesystem::path toolPath(const std::string& name) { return rrtest::binaryDir() / "tools" / name; }

std::string readFile(const std::filesystem::path& p) {
    // Binary mode keeps CR LF pairs and raw bytes as they are on disk. A file that can't be opened
    // gives an empty string, which pngSize, readWav and readFrameTable turn into nullopt.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<Size> pngSize(const std::filesystem::path& p) {
    const std::string d = readFile(p);
    // Signature, chunk length and chunk type fill bytes 0 to 15, width and height bytes 16 to 23,
    // so 24 bytes are enough.
    if (d.size() < 24 || d.compare(1, 3, "PNG") != 0 || d.compare(12, 4, "IHDR") != 0) return std::nullopt;
    // Big-endian read. The uint8_t casts stop a negative char from spreading its sign upward: 00
    // 00 04 38 gives 1080.
    auto be = [&](size_t o) {
        return (uint32_t(uint8_t(d[o])) << 24) | (uint32_t(uint8_t(d[o + 1])) << 16) |
               (uint32_t(uint8_t(d[o + 2])) << 8) | uint32_t(uint8_t(d[o + 3]));
    };
    return Size{static_cast<int>(be(16)), static_cast<int>(be(20))};
}

std::optional<std::map<std::string, FrameRect>> readFrameTable(const std::string& text) {
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("frames") || !j["frames"].is_object()) return std::nullopt;
    std::map<std::string, FrameRect> out;
    for (const auto& [name, f] : j["frames"].items()) {
        if (!f.contains("frame")) continue;
        const auto& r = f["frame"];
        auto num = [](const nlohmann::json& v, const char* k) {
            // -1 stands for a missing or non-integer field, so a later range check on the rect
            // fails.
            return v.contains(k) && v[k].is_number_integer() ? v[k].get<int>() : -1;
        };
        // An absent flag counts as true, so a table must state both as false to pass as unrotated
        // and untrimmed.
        out[name] = {num(r, "x"), num(r, "y"), num(r, "w"), num(r, "h"), f.value("rotated", true),
                     f.value("trimmed", true)};
    }
    return out;
}

GlyphTable readGlyphTable(const std::string& text) {
    // Has to agree with the map in the font coverage test, which looks glyphs up by the same 8-bit
    // codes.
    static const std::map<std::string, std::string> lowAscii = {{"8211", "150"}, {"8212", "151"}, {"8216", "145"},
                                                                {"8217", "146"}, {"8220", "147"}, {"8221", "148"}};
    GlyphTable t;
    Glyph* cur = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        size_t ws = 0;
        while (ws <= line.size()) {
            size_t we = line.find(' ', ws);
            if (we == std::string::npos) we = line.size();
            const std::string word = line.substr(ws, we - ws);
            ws = we + 1;
            const size_t eq = word.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = word.substr(0, eq);
            static const char* keys[] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
            if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) continue;
            const size_t eq2 = word.find('=', eq + 1);
            std::string value = word.substr(eq + 1, eq2 == std::string::npos ? std::string::npos : eq2 - eq - 1);
            if (auto m = lowAscii.find(value); m != lowAscii.end()) value = m->second;
            int v = 0;
            const auto res = std::from_chars(value.data(), value.data() + value.size(), v);
            // The whole value must be a number: "1.5" stops at the dot and is recorded as a
            // problem.
            if (res.ec != std::errc() || res.ptr != value.data() + value.size()) {
                t.problems.push_back(word);
                continue;
            }
            if (key == "id") {
                // Map nodes don't move, so cur stays valid while more glyphs are added. A repeated
                // id starts again from zeros.
                cur = &t.glyphs[v];
                *cur = Glyph{};
                continue;
            }
            if (!cur) {
                t.problems.push_back(word + " (before any id)");
                continue;
            }
            if (key == "x") cur->x = v;
            else if (key == "y") cur->y = v;
            else if (key == "width") cur->w = v;
            else if (key == "height") cur->h = v;
            else if (key == "xoffset") cur->xoffset = v;
            else if (key == "yoffset") cur->yoffset = v;
            else cur->xadvance = v;
        }
    }
    return t;
}

std::optional<Wav> readWav(const std::filesystem::path& p) {
    const std::string d = readFile(p);
    if (d.size() < 44 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return std::nullopt;
    auto u32 = [&](size_t o) { uint32_t v; std::memcpy(&v, d.data() + o, 4); return v; };
    auto u16 = [&](size_t o) { uint16_t v; std::memcpy(&v, d.data() + o, 2); return v; };
    Wav w;
    size_t o = 12;
    while (o + 8 <= d.size()) {
        const uint32_t len = u32(o + 4);
        if (d.compare(o, 4, "fmt ") == 0) {
            w.channels = u16(o + 10);
            w.rate = static_cast<int>(u32(o + 12));
            w.bits = u16(o + 22);
        } else if (d.compare(o, 4, "data") == 0) {
            if (o + 8 + len > d.size()) return std::nullopt;
            w.samples.resize(len / 2);
            std::memcpy(w.samples.data(), d.data() + o + 8, w.samples.size() * 2);
            // Reading ends at the sample data, so the format fields are filled only by a "fmt "
            // chunk that comes earlier.
            return w;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        o += 8 + len + (len & 1);
    }
    return std::nullopt;
}

int run(const std::vector<std::string>& args, const std::vector<std::string>* env) {
    // posix_spawn wants writable char pointers, so the strings are copied and must outlive the
    // call.
    std::vector<std::string> copy = args, envCopy = env ? *env : std::vector<std::string>{};
    std::vector<char*> argv, envp;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // argv[0] is used as a path without a PATH search. A null env inherits the environment, while
    // an empty vector passes none.
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), env ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // Follows the shell's convention: a child killed by signal 11 returns 139.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<int> codeUnits(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes. E2 80 99 has n = 2 and builds 0x2, 0x80, then
        // 0x2019.
        const int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        int cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (cp <= 0xFFFF) out.push_back(cp);
        i += static_cast<size_t>(n) + 1;
    }
    return out;
}

} // namespace rrtest::assets
