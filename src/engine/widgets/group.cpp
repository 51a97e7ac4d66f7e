/*
 * Climbs from a node through its parents and refuses input at the first enabled group that is not
 * interactable.
 */
#include "engine/widgets/group.h"

#include "engine/scene/node.h"

namespace brumvale::engine {

bool Group::AllowsInput(const Node& node) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (const Group* group = each->Get<Group>(); group && group->enabled() && !group->_interactable) {
            return false;
        }
    }
    return true;
}

} // namespace brumvale::engine
