/*
 * Runs path searches over the lanes of the main road and a short street, directly and through the
 * manager. Search drives a PathFinder to its end in one call, whereas Ask leaves the work to the
 * manager's updates. Answers are kept by the caller's letter, and callers records the order in
 * which they came.
 */
#include "transport/roads/path_vo.h"
#include "transport/roads/paths_pool.h"
#include "transport/transport_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

std::vector<Cell> Cells(const PathPtr& path) {
    std::vector<Cell> cells;
    for (const PathVO& step : *path) {
        cells.push_back({step.x, step.y});
    }
    return cells;
}

class PathsTest : public TransportTest {
protected:
    PathsTest() {
        LayMainRoad();
        Lay(0, 8);
        Lay(0, 10);
        manager.onGameInitialized();
    }

    PathPtr Search(Cell from, Cell to, int limit, bool fromFinish) const {
        PathFinder finder(field.get(), At(from.x, from.y)->roadData(), At(to.x, to.y)->roadData(), limit,
                          fromFinish);
        finder.loopUntilEnd();
        return finder.getPath();
    }

    void Ask(char caller, const GameFieldObjectPtr& from, const GameFieldObjectPtr& to, int limit = 0) {
        const auto note = [this, caller](const PathPtr& path) {
            callers += caller;
            answers[caller] = path;
        };
        manager.findPathByTwoRoads(from, to, note, limit, false);
    }

    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            manager.update();
        }
    }

    std::string callers;
    std::map<char, PathPtr> answers;
};

// The lanes lie side by side but join only at y = 8, so the way from (-4, 10) to (-6, 10) goes
// round by that junction. The way back would run against the lanes and gives an empty path, not
// null.
TEST_F(PathsTest, BothWaysOfSearchingObeyTheLanes) {
    for (const bool fromFinish : {false, true}) {
        EXPECT_THAT(Cells(Search({-4, 10}, {-6, 10}, 0, fromFinish)),
                    ElementsAre(Cell{-4, 10}, Cell{-4, 8}, Cell{-6, 8}, Cell{-6, 10}));
        EXPECT_TRUE(Search({-6, 10}, {-4, 10}, 0, fromFinish)->empty());
        EXPECT_TRUE(Search({-4, 4}, {-4, 6}, 0, fromFinish)->empty());
        EXPECT_THAT(Cells(Search({0, 8}, {0, 8}, 0, fromFinish)), ElementsAre(Cell{0, 8}));
    }
}

// A forward search stores the direction by which a step was entered, so the first step has 0. A
// reverse search stores the direction by which it is left, so the last one has 0.
TEST_F(PathsTest, AStepHoldsTheWayInOrTheWayOut) {
    const PathPtr forward = Search({-2, 8}, {0, 10}, 0, false);
    const PathPtr reverse = Search({-2, 8}, {0, 10}, 0, true);
    const auto heading = [](int direction) { return testing::Field(&PathVO::direction, direction); };
    EXPECT_THAT(*forward, ElementsAre(heading(0), heading(Direction::SE), heading(Direction::SW)));
    EXPECT_THAT(*reverse, ElementsAre(heading(Direction::SE), heading(Direction::SW), heading(0)));
    EXPECT_EQ(forward->front().next->next, &forward->back());
    EXPECT_EQ(reverse->back().prev->prev, &reverse->front());
}

TEST_F(PathsTest, TheLimitKeepsTheEndFromWhichTheSearchSetOut) {
    EXPECT_THAT(Cells(Search({-4, 28}, {0, 10}, 2, false)), ElementsAre(Cell{-4, 28}, Cell{-4, 26}));
    EXPECT_THAT(Cells(Search({-4, 28}, {0, 10}, 2, true)), ElementsAre(Cell{0, 8}, Cell{0, 10}));
    // Limits outside the range all count as 30, so these three searches share one id.
    for (const int limit : {-1, 0, 31}) {
        EXPECT_EQ(PathsPool::getPathId(*At(-4, 28), *At(0, 10), limit, false), "-4:28-0:10-30-False");
    }
}

TEST_F(PathsTest, OneSearchAnswersAllWhoAskAndIsRemembered) {
    Ask('a', At(-2, 8), At(0, 10));
    // The same question joins the search that a started, and the callers of one search are
    // answered newest first.
    Ask('b', At(-2, 8), At(0, 10));
    Tick(3);
    EXPECT_EQ(callers, "");
    Tick(1);
    EXPECT_EQ(callers, "ba");
    // c is answered inside Ask with the remembered path, and d at once with null, because it has
    // no finish.
    Ask('c', At(-2, 8), At(0, 10));
    Ask('d', At(-2, 8), nullptr);
    EXPECT_EQ(callers, "bacd");
    EXPECT_THAT(answers['a'], testing::AllOf(testing::NotNull(), answers['b'], answers['c']));
    EXPECT_EQ(answers['d'], nullptr);
}

TEST_F(PathsTest, TheNewestSearchGoesFirstUntilARoadChangeTurnsTheQueueRound) {
    Ask('a', At(-2, 8), At(0, 10));
    Ask('b', At(-2, 8), At(0, 10), 2);
    Tick(10);
    EXPECT_EQ(callers, "ba");

    Lay(20, 20);
    Ask('c', At(-2, 8), At(0, 10));
    Ask('d', At(-2, 8), At(0, 10), 2);
    // c and d still wait when this piece is laid, which reverses their order. Road changes also
    // drop remembered paths, so c gets a new one.
    Lay(22, 20);
    Tick(10);
    EXPECT_EQ(callers, "bacd");
    EXPECT_NE(answers['c'], answers['a']);
}

TEST_F(PathsTest, ASearchWhoseFinishIsRemovedAnswersNone) {
    const GameFieldObjectPtr finish = At(0, 10);
    Ask('a', At(-4, 28), finish, 3);
    Tick(1);
    // The search is already under way. Its caller must still get exactly one answer, here null.
    Lift(finish);
    finish->kill();
    Tick(10);
    EXPECT_EQ(callers, "a");
    EXPECT_EQ(answers['a'], nullptr);
}

TEST_F(PathsTest, ACallerMayAskAgainAndChangeTheRoadsFromItsAnswer) {
    const auto askOn = [this](const PathPtr&) {
        Ask('b', At(0, 10), At(-2, 8));
        Lay(20, 20);
    };
    Ask('a', At(-2, 8), At(0, 10));
    // Asked last, askOn is called before a, so the answer to a must survive the new search and the
    // road change made in between.
    manager.findPathByTwoRoads(At(-2, 8), At(0, 10), askOn, 0, false);
    Tick(20);
    EXPECT_EQ(callers, "ab");
    EXPECT_TRUE(answers['a'] && answers['b']);
}

} // namespace
} // namespace brumvale
