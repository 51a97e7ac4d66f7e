/*
 * Puts process-wide content state back in two depths: ResetContent runs ResetContentSession first,
 * so the session's instances are dropped before the item counter, language, tags, globals and
 * texts go back to their first values.
 */
#include "content/reset.h"

#include "content/catalogue/library.h"
#include "content/catalogue/tags.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_list.h"
#include "content/rules/random_generator.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"

namespace brumvale {

void ResetContentSession() {
    PlayerList::setInstance(nullptr);
    Library::setInstance(nullptr);
    RandomGenerator::KillInstance();
}

void ResetContent() {
    ResetContentSession();
    Library::ITEM_NUMBER = 0;
    LocalTexts::Language = LocalTexts::English;
    Tags::Reset();
    VantrelGlobals::Reset();
    VantrelTexts::Reset();
}

} // namespace brumvale
