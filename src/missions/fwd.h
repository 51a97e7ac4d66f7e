#pragma once

#include <memory>

namespace brumvale {

class Message;
class Mission;
class MissionManager;
class MissionPopup;
/// Passed by pointer and kept by Handle.
class MissionRequirement;

using MessagePtr = std::shared_ptr<Message>;
using MissionPtr = std::shared_ptr<Mission>;

} // namespace brumvale
