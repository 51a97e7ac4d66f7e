#pragma once

#include "engine/core/signal.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brumvale {

/// The interface texts in the current language. They outlast a game session.
///
///     VantrelTexts::TXT_BTN_OK                              // an entry of the table
///     VantrelTexts::Get("TXT_SETTINGS_MUSIC")               // any TXT_ label of data/texts/, by its id
///     FillText(VantrelTexts::TXT_SHOP_MIN_LEVEL, level)     // with its markers filled
class VantrelTexts {
public:
#define BRUMVALE_TEXT(id) static std::string id;
#define BRUMVALE_TEXT_LIST(id) static std::vector<std::string> id;
#include "content/texts/text_ids.inc"
#undef BRUMVALE_TEXT
#undef BRUMVALE_TEXT_LIST

    /// Tells those who keep labels that the downloaded texts are in place.
    static engine::Signal<> TranslationLoaded;
    static void OnTranslationLoaded() {
        TranslationLoaded.Emit();
    }

    /// The single text with this id, in the table or not. An id without a text reads as the id itself.
    static std::string Get(std::string_view id);
    static bool Has(std::string_view id);
    /// Every character of the texts, each once and in order.
    static std::u32string Letters();
    /// Every two characters that follow each other in a text, each pair once and in order.
    static std::vector<std::pair<char32_t, char32_t>> LetterPairs();

    /// Overwrites the entries that a texts document names. Throws when the document is malformed; the rows
    /// before the fault keep their new texts.
    static void ParseTexts(std::string_view xml, bool showWarnings);

    /// Returns to the built-in texts and drops the listeners.
    static void Reset();
};

/// Replaces "{1}", "{2}"... by the values. A marker without a value stays, and values are not searched.
std::string FillMarkers(std::string_view text, std::initializer_list<std::string> values);

template <class... Values>
std::string FillText(std::string_view text, const Values&... values) {
    return FillMarkers(text, {fmt::format("{}", values)...});
}

} // namespace brumvale
