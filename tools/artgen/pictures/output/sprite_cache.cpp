/*
 * Loads a picture's sprites from a binary file named by the hash of its description and the
 * program, or draws and stores them when Load gives nothing. Each use renews the file's time, by
 * which Prune later picks what to delete.
 */
#include "artgen/pictures/output/sprite_cache.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace brumvale::artgen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".sprites";
constexpr std::chrono::days kKeptFor{3};

// Copies raw memory, so an entry only suits a build with the same layout of `Plain`. The program's
// bytes are part of each key, so another build looks under another name.
template <class Plain>
void Write(std::ostream& out, const Plain* data, std::size_t count = 1) {
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(sizeof(Plain) * count));
}

template <class Plain>
bool Read(std::istream& in, Plain* data, std::size_t count = 1) {
    return in.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(sizeof(Plain) * count)).good();
}

/// Empty when the entry is missing or cut short.
std::vector<Sprite> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint8_t count = 0;
    // When the file is missing, the count stays 0 and the result is empty, which Get takes as a
    // miss.
    Read(in, &count);
    std::vector<Sprite> sprites(count);
    for (Sprite& sprite : sprites) {
        glm::u16vec2 size;
        if (!std::getline(in, sprite.path) || !std::getline(in, sprite.atlas) || !Read(in, &sprite.layout) ||
            !Read(in, &size)) {
            return {};
        }
        sprite.bitmap = Bitmap(glm::ivec2(size));
        if (!Read(in, sprite.bitmap.cells.data(), sprite.bitmap.cells.size())) {
            return {};
        }
    }
    return sprites;
}

/// Writes under a private name and renames, so that nobody ever reads half an entry.
void Store(const fs::path& path, const std::vector<Sprite>& sprites) {
    // The count is stored in one byte; a larger set is simply drawn anew each time.
    if (sprites.size() > UINT8_MAX) {
        return;
    }
    // The thread's id keeps writers of the same entry apart. The draft also ends in .sprites, so
    // Prune clears away abandoned ones.
    const fs::path draft = fs::path(path).replace_extension(fmt::format("{}{}", gettid(), kExtension));
    std::ofstream out(draft, std::ios::binary);
    out.put(static_cast<char>(sprites.size()));
    for (const Sprite& sprite : sprites) {
        const glm::u16vec2 size(sprite.bitmap.size());
        out << sprite.path << '\n' << sprite.atlas << '\n';
        Write(out, &sprite.layout);
        Write(out, &size);
        Write(out, sprite.bitmap.cells.data(), sprite.bitmap.cells.size());
    }
    // Closing flushes the last bytes, so a full disk is noticed before the rename.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, path);
}

} // namespace

SpriteCache::SpriteCache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    std::ostringstream program;
    program << std::ifstream("/proc/self/exe", std::ios::binary).rdbuf();
    _generator.AddText(program.view());
}

std::vector<Sprite> SpriteCache::Get(const Node& picture) const {
    Hasher key = _generator;
    picture.AddTo(key);
    const fs::path path = _folder / fmt::format("{:016x}{}", key.value(), kExtension);
    std::vector<Sprite> sprites = Load(path);
    if (sprites.empty()) {
        sprites = DrawSprites(picture);
        Store(path, sprites);
    } else {
        // The sprites are already in memory, so it does not matter if another process has just
        // deleted the entry.
        std::error_code ignored;
        fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    }
    // The key grows with each path, so sprites of one picture get different versions, the same
    // whether drawn or loaded.
    for (Sprite& sprite : sprites) {
        key.AddText(sprite.path);
        sprite.version = key.value();
    }
    return sprites;
}

void SpriteCache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        // Another run may rename or delete an entry at any moment.
        std::error_code error;
        if (entry.path().extension() == kExtension && entry.last_write_time(error) < oldest && !error) {
            fs::remove(entry, error);
        }
    }
}

} // namespace brumvale::artgen
