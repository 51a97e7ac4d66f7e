/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 calls TakeCharacter until the view is
 * empty; each call removes at least one byte, so malformed input ends too. ToUpper decodes, maps
 * each character and encodes again.
 */
#include "engine/text/utf8.h"

#include <locale>

#include <bit>

namespace brumvale::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;

int EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool IsTrail(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // The leading ones of the first byte give the length, and the mask strips them: 0xC3 0xA9 has
    // length 2, leaves 3, and becomes 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    int taken = 1;
    // A byte that is no trail stays in the text and starts the next character.
    for (; taken < length && !text.empty() && IsTrail(text.front()); ++taken) {
        code = code << kTrailBits | (text.front() & kTrailMask);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses stray trail bytes, characters cut short and overlong forms: 0xC0 0x80 yields 0,
    // which needs one byte, not two.
    const bool sound = length > 1 && taken == length && EncodedLength(code) == length;
    return sound && !surrogate && code <= kLastCharacter ? code : kReplacement;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters.push_back(TakeCharacter(text));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        const int length = EncodedLength(code);
        // The cast keeps the low byte: for length 2, 0x3FC0 becomes 0xC0.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
        text.push_back(static_cast<char>(leadMark | code >> kTrailBits * (length - 1)));
        for (int rest = length - 2; rest >= 0; --rest) {
            text.push_back(static_cast<char>(kTrailMark | (code >> kTrailBits * rest & kTrailMask)));
        }
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    static const std::locale kUnicode("C.UTF-8");
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        // One character maps to one, so the length in characters stays.
        character = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(character), kUnicode));
    }
    return EncodeUtf8(characters);
}

} // namespace brumvale::engine
