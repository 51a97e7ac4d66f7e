/*
 * Records which object covers each cell, layer by layer, in sparse 8 by 8 blocks that exist only
 * while at least one of their cells is covered. Writes go through SetObjectAt, which keeps the
 * weak pointer, the covered bit and the dirt bit of a slot in step. Rectangle questions run
 * through AllCells and read the bits, except GetSingleObjectAt, which compares the objects
 * themselves. An object must be taken out with the footprint and layer it was put in with, or
 * stale cells stay covered.
 */
#include "field/game_field_mask.h"

#include "content/catalogue/library_item.h"
#include "engine/core/log.h"
#include "field/field_items.h"
#include "field/object/game_field_object.h"

namespace brumvale {
namespace {

// Shares its signature with CheckTakingOut, so that SetObject can pick either one as a plain
// function pointer.
void CheckPuttingIn(const GameFieldObjectPtr& found, const GameFieldObject& obj, Cell cell) {
    if (found) {
        engine::LogError("ERR542 Mask object {0} at cell {2}:{3} was overwritten with {1}.",
                         found->libraryItem()->id, obj.libraryItem()->id, cell.x, cell.y);
    }
}

void CheckTakingOut(const GameFieldObjectPtr& found, const GameFieldObject& obj, Cell cell) {
    if (!found) {
        engine::LogError("ERR541 Mask contains no object at cell {1}:{2} expected {0}.",
                         obj.libraryItem()->id, cell.x, cell.y);
    } else if (found.get() != &obj) {
        engine::LogError("ERR541 Mask contains wrong object {0} at cell {2}:{3} expected {1}.",
                         found->libraryItem()->id, obj.libraryItem()->id, cell.x, cell.y);
    }
}

} // namespace

GameFieldLayer GameFieldMask::GetObjectLayer(const GameFieldObject& obj) {
    if (obj.fieldNoMask) {
        return GameFieldLayer::Field;
    }
    const GameFieldLayer layer = obj.libraryItem()->fieldData->Layer;
    return layer == GameFieldLayer::Ground ? GameFieldLayer::Default : layer;
}

void GameFieldMask::SetObject(const GameFieldObjectPtr& obj, bool value) {
    const GameFieldLayer layer = GetObjectLayer(*obj);
    const auto check = value ? CheckPuttingIn : CheckTakingOut;
    obj->footprint().ForEach([&](Cell cell) {
        // The check must read the cell before the write replaces its entry. It only logs: the
        // write follows in either case.
        check(GetObjectAt(cell, layer), *obj, cell);
        SetObjectAt(cell.x, cell.y, layer, value ? obj : nullptr);
    });
}

void GameFieldMask::SetObjectAt(int x, int y, GameFieldLayer layer, const GameFieldObjectPtr& obj) {
    Layer& blocks = _mask[static_cast<int>(layer)];
    const Cell cell{x, y};
    const int slot = Slot(cell);
    if (obj) {
        // The subscript creates the block on the first write to its square, while the clearing
        // path below uses find, so that clearing an untouched cell creates nothing.
        Block& block = blocks[BlockCorner(cell)];
        block.objects[slot] = obj;
        block.covered.set(slot);
        // Set from a comparison, not just switched on, so that an object written over dirt also
        // clears the old dirt bit.
        block.dirt.set(slot, obj->libraryItem()->id == FieldItems::kDirt);
        return;
    }
    const auto found = blocks.find(BlockCorner(cell));
    if (found == blocks.end()) {
        return;
    }
    Block& block = found->second;
    block.objects[slot].reset();
    block.covered.reset(slot);
    block.dirt.reset(slot);
    // Dropping a block with its last covered cell keeps the map small and lets readers treat a
    // missing block as 64 uncovered cells. The reference `block` dangles after the erase, so
    // nothing may use it from there on.
    if (block.covered.none()) {
        blocks.erase(found);
    }
}

void GameFieldMask::Clear() {
    for (Layer& blocks : _mask) {
        blocks.clear();
    }
}

std::size_t GameFieldMask::BlockHash::operator()(Cell corner) const noexcept {
    // The finishing steps of a well-known 64-bit mix: every bit of the corner reaches every bit of the hash.
    std::uint64_t key =
        std::uint64_t{static_cast<std::uint32_t>(corner.y)} << 32 | static_cast<std::uint32_t>(corner.x);
    // The corner went through uint32_t first, because a negative x would otherwise sign-extend
    // over the half that holds y. Multiplying carries bits only upward, so each shift brings the
    // high ones back down; without that, the low bits would stay poor, as corners are multiples of
    // 8.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    key *= 0xc4ceb9fe1a85ec53ULL;
    key ^= key >> 33;
    return key;
}

Cell GameFieldMask::BlockCorner(Cell cell) {
    // Clearing the low three bits rounds down for negative cells too: -3 gives -8, where a
    // division would round toward 0. This works only while kSide is a power of two.
    constexpr int kCorner = ~(Block::kSide - 1);
    return {cell.x & kCorner, cell.y & kCorner};
}

int GameFieldMask::Slot(Cell cell) {
    // The complement of the mask in BlockCorner. Cell (-3, 10) has corner (-8, 8) and lies 5
    // across and 2 down, so its slot is 2 * 8 + 5 = 21.
    constexpr int kWithin = Block::kSide - 1;
    return (cell.y & kWithin) * Block::kSide + (cell.x & kWithin);
}

const GameFieldMask::Block* GameFieldMask::FindBlock(GameFieldLayer layer, Cell cell) const {
    const Layer& blocks = _mask[static_cast<int>(layer)];
    const auto found = blocks.find(BlockCorner(cell));
    // Inserting other blocks leaves this pointer valid, but it dies with the block when
    // SetObjectAt clears the last cell or Clear runs.
    return found == blocks.end() ? nullptr : &found->second;
}

template <class Test>
bool GameFieldMask::AllCells(int x, int y, int w, int h, GameFieldLayer layer, Test test) const {
    Cell corner = BlockCorner({x, y});
    const Block* block = FindBlock(layer, corner);
    return CellRect{{x, y}, {w, h}}.All([&](Cell cell) {
        // A new lookup is made only when the walk enters another block. A 3 by 3 rectangle at (7,
        // 0) straddles two blocks and costs six lookups for nine cells, as each row after the
        // first steps back and then across again.
        if (BlockCorner(cell) != corner) {
            corner = BlockCorner(cell);
            block = FindBlock(layer, corner);
        }
        return test(block, Slot(cell));
    });
}

GameFieldObjectPtr GameFieldMask::GetObjectAt(int x, int y, GameFieldLayer layer) const {
    return GetObjectAt(Cell{x, y}, layer);
}

GameFieldObjectPtr GameFieldMask::GetObjectAt(Cell cell, GameFieldLayer layer) const {
    const Block* block = FindBlock(layer, cell);
    // Null also when the object has died without being taken out. Its cell is still covered then,
    // so IsEmpty and this method can disagree.
    return block ? block->objects[Slot(cell)].lock() : nullptr;
}

GameFieldObjectPtr GameFieldMask::GetSingleObjectAt(int x, int y, int w, int h, GameFieldLayer layer) const {
    // AllCells answers true for a rectangle without cells, which would pass off the object at the
    // corner as covering it.
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    const GameFieldObjectPtr first = GetObjectAt(x, y, layer);
    const auto holdsFirst = [&](const Block* block, int slot) {
        return block && block->objects[slot].lock() == first;
    };
    // Testing `first` before the walk matters: a null one would match every slot that has no
    // object.
    return first && AllCells(x, y, w, h, layer, holdsFirst) ? first : nullptr;
}

bool GameFieldMask::IsEmpty(int x, int y, int w, int h, GameFieldLayer layer, bool ignoreDirt) const {
    return AllCells(x, y, w, h, layer, [&](const Block* block, int slot) {
        return !block || !block->covered[slot] || (ignoreDirt && block->dirt[slot]);
    });
}

bool GameFieldMask::IsNotEmpty(int x, int y, int w, int h, GameFieldLayer layer) const {
    return AllCells(x, y, w, h, layer,
                    [](const Block* block, int slot) { return block && block->covered[slot]; });
}

bool GameFieldMask::IsEmptyAboveLayer(int x, int y, int w, int h, GameFieldLayer layer,
                                      bool ignoreDirt) const {
    // Lower layer numbers lie above higher ones, so the loop counts down to 0. Layer 0 has nothing
    // above it and always passes.
    for (int above = static_cast<int>(layer) - 1; above >= 0; --above) {
        if (!IsEmpty(x, y, w, h, static_cast<GameFieldLayer>(above), ignoreDirt)) {
            return false;
        }
    }
    return true;
}

} // namespace brumvale
