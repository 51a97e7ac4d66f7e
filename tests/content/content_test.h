#pragma once

#include "content/catalogue/library.h"
#include "content/reset.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "support/log_guard.h"

#include <gmock/gmock.h>

#include <ostream>

namespace brumvale {

inline void PrintTo(const PriceVO& price, std::ostream* out) {
    *out << PriceVO::encodePriceForRedis(price);
}

/// Fresh content and, on purpose, no engine: the server uses this floor without one.
class ContentTest : public testing::Test {
protected:
    ~ContentTest() override {
        ResetContent();
        VantrelDispatcher::Kill();
    }

    /// An "item" element with the required attributes filled in.
    static std::string Item(std::string_view id, std::string_view nodes = {},
                            std::string_view attributes = {}) {
        return fmt::format("<item id='{}' url='u' title='t' {}>{}</item>", id, attributes, nodes);
    }

    static Library& Load(const std::string& items, std::string_view serverGroup = {}) {
        Library::instance().Load("<library>" + items + "</library>", serverGroup);
        return Library::instance();
    }

    /// The one item of a new catalogue, or null when it was refused.
    static LibraryItemPtr LoadOne(std::string_view nodes, std::string_view attributes = {}) {
        Library::setInstance(nullptr);
        return Load(Item("thing", nodes, attributes)).getItemById("thing");
    }

    static std::string Ids(const LibraryItemList& items) {
        std::string ids;
        for (const LibraryItemPtr& item : items) {
            ids += (ids.empty() ? "" : " ") + item->id;
        }
        return ids;
    }

    LogGuard log;
};

} // namespace brumvale
