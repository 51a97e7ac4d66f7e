#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string_view>

namespace brumvale {

/// The portrait of a story character.
class NpcImage : public engine::Component {
public:
    explicit NpcImage(engine::Image& image);

    /// Pass an id from the content through NPC::GetCorrectNPC first.
    void SetNpc(std::string_view npc);
    /// Portraits are packaged.
    bool IsLoaded() const { return true; }

private:
    engine::Handle<engine::Image> _image;
};

} // namespace brumvale
