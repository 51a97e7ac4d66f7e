#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumvale::engine {
class Node;
}

namespace brumvale::playtest {

using Nodes = std::vector<engine::Node*>;

/// The interface nodes that are switched on, not faded out, and on the screen or in a list that is. Parents
/// come before their children. One that lies under a window counts.
Nodes VisibleNodes();
/// Those that the path leads to. It may leave out any nodes but the last; "Card[2]" is the second Card.
Nodes NodesAt(std::string_view path);
/// The labels that read like this; * stands for any text and a blank also for a line break.
Nodes NodesWithText(const std::string& pattern);

/// Whether the node itself takes presses, taps or drags.
bool Reacts(const engine::Node& node);
engine::Rect ScreenArea();
/// Between the engine's screen points and those of a picture, which count from the top; either way.
engine::Vec2 FlipY(engine::Vec2 point);

/// A path of the node's own name and of the telling ones above it.
std::string ShortPath(const engine::Node& node);
/// What can be read and pressed, a node a line, without the nodes that only lay others out.
std::string DescribeScreen();

} // namespace brumvale::playtest
