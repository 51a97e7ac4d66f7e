/*
 * Tells whether an id names a story character, by exact text, and replaces other ids with the
 * secretary.
 */
#include "content/records/constants.h"

#include <algorithm>

namespace brumvale {

bool NPC::checkIsNPC(std::string_view id) {
    // A character added to NPC must be added here too, or GetCorrectNPC turns its id into
    // "secretary".
    static constexpr std::string_view kCharacters[] = {
        SECRETARY,       ENGINEER,       FOREMAN,   FIREFIGHTER, TRUCKER,        AGRONOMIST,
        MAYOR,           MANAGER,        COOK,      DOCTOR,      ELECTRICIAN,    GENERAL_WORKER,
        HUCKSTER,        MAYOR_DAUGHTER, MECHANIC,  NEIGHBOR,    OLD_WOMAN,      POLICE,
        SCIENTIST,       VILLIAN,        SHELLBACK, RINGMASTER,  MAYOR_NEW_YEAR, SECRETARY_NEW_YEAR,
        TRUCKER_NEW_YEAR};
    return std::ranges::find(kCharacters, id) != std::end(kCharacters);
}

std::string NPC::GetCorrectNPC(std::string_view id) {
    return std::string(checkIsNPC(id) ? id : std::string_view(SECRETARY));
}

} // namespace brumvale
