/*
 * Checks the method vocabulary that the game and the local server share, from both sides. The
 * first loop goes from the vocabulary to the server's table: a method whose sender is the game
 * must have an answer there. The second goes back from the table, so that an answer nobody asks
 * for is noticed too.
 */
#include "content/protocol/server_vocabulary.h"
#include "localserver/api/call.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace brumvale::localserver {
namespace {

/// Methods that the server answers though the game never sends them, each with the reason it is kept.
const std::map<std::string, std::string, std::less<>> kAnsweredUnsent = {
    {"players_invited", "an invitation made outside the game is recorded, so that the invited friend's first "
                        "launch pays the inviter"},
};

TEST(Vocabulary, EveryMethodTheGameSendsIsAnsweredAndEveryAnswerHasASenderOrAReason) {
    const MethodTable methods = ServerMethods();
    std::set<std::string_view> named;
    for (const ServerMethod& method : ServerVocabulary::kMethods) {
        EXPECT_TRUE(named.insert(method.name).second) << method.name << " is named twice";
        if (method.sender == MethodSender::Game) {
            EXPECT_TRUE(methods.contains(method.name)) << "the game sends " << method.name << " unanswered";
        }
    }
    for (const auto& [name, method] : methods) {
        const auto* entry =
            std::ranges::find(ServerVocabulary::kMethods, std::string_view(name), &ServerMethod::name);
        // A name missing from the vocabulary and a name with another sender both give false here.
        // The inequality below then demands exactly one of the two: players_invited passes while
        // it is not sent by the game, and would fail once it were.
        const bool sent = entry != ServerVocabulary::kMethods.end() && entry->sender == MethodSender::Game;
        EXPECT_NE(sent, kAnsweredUnsent.contains(name))
            << name << " needs a sender in the game, or a reason to be answered, but not both";
    }
}

} // namespace
} // namespace brumvale::localserver
