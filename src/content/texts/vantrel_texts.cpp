/*
 * Holds the interface texts as static members and makes them reachable by id at run time. The id
 * list is expanded once to define the members and once to build a table of pointers to them, which
 * the index searches. Rows whose id is not in that table are kept as labels in the index itself.
 * Built-in texts are stored first, and a parsed document then overwrites the ids it names, so
 * whatever it leaves out keeps its former text.
 */
#include "content/texts/vantrel_texts.h"

#include "content/static_id.h"
#include "content/texts/built_in_texts.h"
#include "engine/text/utf8.h"
#include "foundation/util/string_utils.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_set>

namespace brumvale {

#define BRUMVALE_TEXT(id) std::string VantrelTexts::id;
#define BRUMVALE_TEXT_LIST(id) std::vector<std::string> VantrelTexts::id;
#include "content/texts/text_ids.inc"
#undef BRUMVALE_TEXT
#undef BRUMVALE_TEXT_LIST

engine::Signal<> VantrelTexts::TranslationLoaded;

namespace {

/// An entry of the table, which is either a text or a list.
struct Entry {
    // Views a string literal, so it can serve as a key of the index for as long as the program
    // runs.
    std::string_view id;
    std::string* text;
    std::vector<std::string>* list;
};

// Each entry has exactly one of its two pointers set; the code below tests one and then
// dereferences the other.
constexpr Entry kEntries[] = {
#define BRUMVALE_TEXT(id) {#id, &VantrelTexts::id, nullptr},
#define BRUMVALE_TEXT_LIST(id) {#id, nullptr, &VantrelTexts::id},
#include "content/texts/text_ids.inc"
#undef BRUMVALE_TEXT
#undef BRUMVALE_TEXT_LIST
};

/// Finds texts by id, and holds the labels that have no entry in the table.
class TextIndex {
public:
    TextIndex() {
        for (const Entry& entry : kEntries) {
            _entries.emplace(entry.id, &entry);
        }
        Reset();
    }

    // Everything is emptied before the built-in rows are stored, so an id without a built-in text
    // ends up empty or unknown instead of keeping a downloaded one.
    void Reset() {
        _labels.clear();
        for (const Entry& entry : kEntries) {
            if (entry.list) {
                entry.list->clear();
            } else {
                entry.text->clear();
            }
        }
        for (const TextRow& row : BuiltInTexts()) {
            Store(row);
            _builtInIds.insert(row.id);
        }
    }

    // Labels that came with a document do not count here, so their ids are reported again by each
    // later document parsed with warnings.
    bool IsKnownToBuild(const std::string& id) const {
        return _entries.contains(id) || _builtInIds.contains(id);
    }

    // The id of a list gives null, so Get answers it with the id and Has with false. The pointer
    // leads to the stored text itself, which the next Store or Reset may change or remove.
    const std::string* Find(std::string_view id) const {
        if (const auto entry = _entries.find(id); entry != _entries.end()) {
            return entry->second->text;
        }
        const auto label = _labels.find(id);
        return label == _labels.end() ? nullptr : &label->second;
    }

    /// An entry keeps its kind: a list takes a lone text as its one option, a text the first of a list.
    void Store(const TextRow& row) {
        // A row with neither text nor options still overwrites: a text becomes empty, and a list
        // becomes one empty option.
        const std::string& text = row.options.empty() ? row.text : row.options.front();
        const auto found = _entries.find(row.id);
        if (found == _entries.end()) {
            _labels[row.id] = text;
        } else if (found->second->text) {
            *found->second->text = text;
        } else {
            *found->second->list = row.options.empty() ? std::vector{text} : row.options;
        }
    }

    std::u32string Letters() const {
        std::set<char32_t> letters;
        ForEachText([&](const std::u32string& text) { letters.insert(text.begin(), text.end()); });
        return {letters.begin(), letters.end()};
    }

    // Pairs are formed within one text, never across two: "ABA" gives (A, B) and (B, A), and a
    // text of one letter gives none.
    std::vector<std::pair<char32_t, char32_t>> LetterPairs() const {
        std::set<std::pair<char32_t, char32_t>> pairs;
        ForEachText([&](const std::u32string& text) {
            for (size_t i = 1; i < text.size(); ++i) {
                pairs.emplace(text[i - 1], text[i]);
            }
        });
        return {pairs.begin(), pairs.end()};
    }

private:
    // Covers single texts, every option of the lists, and the labels. Decoding comes first, so
    // that callers see whole characters and not the bytes of one.
    void ForEachText(const std::function<void(const std::u32string&)>& use) const {
        const auto decoded = [&](const std::string& text) { use(engine::DecodeUtf8(text)); };
        for (const Entry& entry : kEntries) {
            if (entry.text) {
                decoded(*entry.text);
            } else {
                std::ranges::for_each(*entry.list, decoded);
            }
        }
        for (const auto& [id, text] : _labels) {
            decoded(text);
        }
    }

    std::unordered_map<std::string_view, const Entry*> _entries;
    IdMap<std::string> _labels;
    std::unordered_set<std::string> _builtInIds;
};

// Defined after the entries, so that it can give them their built-in texts before main().
TextIndex textIndex;

void WarnOfUnfilled(const std::unordered_set<std::string>& filled) {
    std::vector<std::string> unfilled;
    for (const Entry& entry : kEntries) {
        // A list has a null text pointer, which never equals the exempted address, so unfilled
        // lists are reported too.
        if (entry.text != &VantrelTexts::TXT_EMPTY_STRING && !filled.contains(std::string(entry.id))) {
            unfilled.emplace_back(entry.id);
        }
    }
    if (!unfilled.empty()) {
        engine::LogWarning("List of not filled texts ids: {}", StringUtils::Join(unfilled, ";"));
    }
}

} // namespace

std::string VantrelTexts::Get(std::string_view id) {
    const std::string* text = textIndex.Find(id);
    return text ? *text : std::string(id);
}

std::u32string VantrelTexts::Letters() {
    return textIndex.Letters();
}

std::vector<std::pair<char32_t, char32_t>> VantrelTexts::LetterPairs() {
    return textIndex.LetterPairs();
}

// True for a single text of the table even while it is empty.
bool VantrelTexts::Has(std::string_view id) {
    return textIndex.Find(id) != nullptr;
}

// Neither resets the texts first nor emits TranslationLoaded; both are left to the caller. A
// malformed document leaves by the exception, before the unfilled ids are reported.
void VantrelTexts::ParseTexts(std::string_view xml, bool showWarnings) {
    std::unordered_set<std::string> filled;
    ReadTextRows(xml, [&](const TextRow& row) {
        if (showWarnings && !textIndex.IsKnownToBuild(row.id)) {
            engine::LogWarning("String id not found in VantrelTexts: {}", row.id);
        }
        textIndex.Store(row);
        filled.insert(row.id);
    });
    if (showWarnings) {
        WarnOfUnfilled(filled);
    }
}

void VantrelTexts::Reset() {
    textIndex.Reset();
    TranslationLoaded.Clear();
}

// With the values "5" and "9", "{1}/{2} {3}" becomes "5/9 {3}": '1' gives position 0 and '2'
// position 1, while '3' gives 2, which is out of range. "{0}" gives -1 and stays as well.
std::string FillMarkers(std::string_view text, std::initializer_list<std::string> values) {
    constexpr size_t kMarkerLength = 3;
    std::string filled;
    while (!text.empty()) {
        const bool isMarker = text.size() >= kMarkerLength && text[0] == '{' && text[2] == '}';
        const int position = isMarker ? text[1] - '1' : -1;
        if (position >= 0 && position < std::ssize(values)) {
            filled += values.begin()[position];
            text.remove_prefix(kMarkerLength);
        } else {
            // Copying byte by byte keeps UTF-8 intact, since no byte of a longer character equals
            // a brace.
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace brumvale
