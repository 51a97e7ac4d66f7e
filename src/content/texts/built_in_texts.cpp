/*
 * Builds the starting set of texts from three sources: Russian lines compiled into the program,
 * ids that start out blank, and a short table of fixed texts. ReadLines turns the compiled-in
 * lines into rows, and BuiltInTexts appends the other two groups behind them. The order carries
 * meaning, because a later row for an id wins over an earlier one.
 */
#include "content/texts/built_in_texts.h"

#include "foundation/util/string_utils.h"

#include <utility>

namespace brumvale {
namespace {

// The included file has to expand to string literals and nothing else, since it stands between the
// equals sign and the semicolon. The view refers to static storage, so slices of it stay valid for
// the whole run.
constexpr std::string_view kRussianTexts =
#include "content/texts/russian_texts.inc"
    ;

// An id listed here gets a row without text or options, which also overrides a row the Russian
// lines gave it.
constexpr std::string_view kEmptyByDefault[] = {"TXT_PROMO_TEXT",
                                                "TXT_EMPTY_STRING",
                                                "TXT_TOOLTIP_DISCOUNT_FOR_EXTENSION",
                                                "TXT_TOOLTIP_FB_SALE",
                                                "TXT_TOOLTIP_STATISTICS_EARNING_MAX",
                                                "TXT_TOOLTIP_STATISTICS_EARNING_PREV",
                                                "TXT_TOOLTIP_STATISTICS_BEAUTY",
                                                "TXT_TOOLTIP_STATISTICS_BEAUTY_BONUS_TODAY",
                                                "TXT_TOOLTIP_STATISTICS_GOVERMENT",
                                                "TXT_TOOLTIP_STATISTICS_ELECTRICITY",
                                                "TXT_TOOLTIP_STATISTICS_COMMERCE",
                                                "TXT_TOOLTIP_STATISTICS_POPULATION",
                                                "TXT_TOOLTIP_STATISTICS_REPUTATION",
                                                "TXT_TOOLTIP_STATISTICS_EXPERIENCE",
                                                "TXT_BANK_FREE_MONEY_TOOLTIP",
                                                "TXT_BUY_EXTENSION_TEXT",
                                                "TXT_TAGGED_UNIVERSITY_OBJECT",
                                                "TXT_TAGGED_UNIVERSITY_SECTOR",
                                                "TXT_TAGGED_CITY_PARK_OBJECT",
                                                "TXT_TAGGED_CITY_PARK_SECTOR",
                                                "TXT_NPC001_LAST_NAME",
                                                "TXT_FREE_OIL_WINDOW_DESCRIPTION"};

// These rows come last and so win over both other groups. The numbered marks such as {1} and {2}
// are stored as they are; nothing here fills them in.
constexpr std::pair<std::string_view, std::string_view> kFixedDefaults[] = {
    {"TXT_BTN_OK", "OK"},
    {"TXT_PURCHASE_COMPLETE_BTN", "OK"},
    {"TXT_TAP_AND_HOLD", "Tap and hold"},
    {"TXT_BTN_PLAY", "Play"},
    {"TXT_INPUT_SEARCH", "Search by name..."},
    {"TXT_CHOOSE_YOUR_COUNTRY", "Choose your country"},
    {"TXT_SHARE_COMMENT_DEFAULT", "Click here and post a custom message!"},
    {"TXT_BANK_PERCENTS_FREE_1", "%"},
    {"TXT_BANK_PERCENTS_FREE_2", "FREE"},
    {"TXT_BANK_SECURE_PAYMENT", "Secure Payment"},
    {"TXT_BANK_PRICE_INCLUDE_TAXES", "Price includ all applicable taxes"},
    {"TXT_FREE_OIL_MODE", "∞"},
    {"TXT_UPDATE_REQUIRED_TITLE", "Important update"},
    {"TXT_UPDATE_REQUIRED_MESSAGE", "Please update the app"},
    {"TXT_BTN_CANCEL", "Отмена"},
    {"TXT_TIMER_FINISHED", "Готово!"},
    {"TXT_VEHICLE_STATE_UNKNOWN", "Неизвестный статус {1}"},
    {"TXT_SAFE_WATCH_AD_BTN", "Смотреть рекламу {1}/{2}"},
    {"TXT_UPGRADE_REQUIRED_LEVEL", "ТРЕБУЕМЫЙ УРОВЕНЬ"},
    {"TXT_PATH_NOT_FOUND", "Не могу найти дорогу соединенную с трассой."},
    {"TXT_LIMIT_AEROSTATES", "Достигнут лимит количества воздушных шаров"},
    {"TXT_NO_NEAREST_ROAD",
     "Для полноценного функционирования этого здания ,  постройте рядом дорогу связанную с трассой."},
    {"TXT_FACEBOOK_PROGRESS_TEXT", "У вас есть сохраненный прогресс на Facebook, при подключении именно он "
                                   "будет использован, вместо прогресса на "
                                   "гостевом аккаунте. Подключить Facebook?"},
};

/// Quotes around a text keep its outer blanks; `\-`, where a long word may break, is a soft hyphen.
std::string TextOf(std::string_view written) {
    // The size test matters for a text that is a single quote mark: it both starts and ends with
    // one, and would otherwise be stripped to nothing.
    const bool quoted = written.size() >= 2 && written.starts_with('"') && written.ends_with('"');
    // The two bytes are the UTF-8 form of the soft hyphen, U+00AD.
    return StringUtils::Replace(std::string(quoted ? written.substr(1, written.size() - 2) : written), "\\-",
                                "\xC2\xAD");
}

/// Reads the lines `TXT_ID = text` and, for the options of a list, `TXT_ID[n] = text`. The file's other lines
/// belong to the catalogue and the missions.
std::vector<TextRow> ReadLines(std::string_view source) {
    std::vector<TextRow> rows;
    for (const std::string_view line : StringUtils::Split(source, '\n')) {
        // The first equals sign divides id from text, so a text may contain more of them: "TXT_A =
        // b=c" gives "b=c".
        const size_t equals = line.find('=');
        if (!line.starts_with("TXT_") || equals == std::string_view::npos) {
            continue;
        }
        // Stops at a blank, an equals sign or a bracket, so "TXT_A[1] = x" yields the id TXT_A.
        // The number in the brackets is not read.
        const std::string id(line.substr(0, line.find_first_of(" =[")));
        // Neighbouring lines with one id share a row, and their options keep the order of the
        // lines. If another id comes between them, a second row starts, and it replaces the first
        // instead of adding to it. The check for an empty list has to come first, as back() needs
        // an element.
        if (rows.empty() || rows.back().id != id) {
            rows.push_back({.id = id});
        }
        // A plain text becomes a single option here, whereas the fixed defaults fill the text
        // field. Trimming comes before TextOf, so that the quotes are outermost when it looks for
        // them and the blanks inside them survive.
        rows.back().options.push_back(TextOf(StringUtils::Trim(line.substr(equals + 1))));
    }
    return rows;
}

} // namespace

std::vector<TextRow> BuiltInTexts() {
    std::vector<TextRow> rows = ReadLines(kRussianTexts);
    for (const std::string_view id : kEmptyByDefault) {
        rows.push_back({.id = std::string(id)});
    }
    for (const auto& [id, text] : kFixedDefaults) {
        rows.push_back({.id = std::string(id), .text = std::string(text)});
    }
    return rows;
}

} // namespace brumvale
