/*
 * Reads a texts document with expat and passes its rows to a callback. The parser's handlers share
 * the row being built, the pending characters and the option flag: characters gather until another
 * event ends the text, and a closing row tag files the row. The whole document is parsed first;
 * only then does the callback run, and a fault is thrown last of all.
 */
#include "content/texts/texts_reader.h"

#include "foundation/util/string_utils.h"

#include <expat.h>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace brumvale {
namespace {

/// Collects rows from a streaming parser, which unlike a document tree keeps what came before a fault.
class RowCollector {
public:
    RowCollector() {
        if (!_parser) {
            throw std::bad_alloc();
        }
        // The parser keeps this address for its handlers, so a collector must not be moved once it
        // is constructed.
        XML_SetUserData(parser(), this);
        XML_SetElementHandler(
            parser(),
            [](void* self, const char* name, const char** attributes) { Of(self).OnStart(name, attributes); },
            [](void* self, const char* name) { Of(self).OnEnd(name); });
        XML_SetCharacterDataHandler(parser(), [](void* self, const char* text, int length) {
            Of(self)._pending.append(text, length);
        });
        XML_SetCommentHandler(parser(), [](void* self, const char*) { Of(self).EndText(); });
        XML_SetProcessingInstructionHandler(parser(),
                                            [](void* self, const char*, const char*) { Of(self).EndText(); });
        // The start files the text before the section, and the end throws away what the section
        // held: a row with "a" and then a section "b" keeps "a".
        XML_SetCdataSectionHandler(
            parser(), [](void* self) { Of(self).EndText(); }, [](void* self) { Of(self)._pending.clear(); });
    }

    /// Returns whether the document is well-formed.
    bool Parse(std::string_view xml) {
        // The last argument marks the input as complete, so an element left open at the end counts
        // as a fault.
        return XML_Parse(parser(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
    }

    std::string Fault() const {
        return fmt::format("Malformed texts at line {}: {}", XML_GetCurrentLineNumber(parser()),
                           XML_ErrorString(XML_GetErrorCode(parser())));
    }

    const std::vector<TextRow>& rows() const { return _rows; }

private:
    static RowCollector& Of(void* self) { return *static_cast<RowCollector*>(self); }
    XML_Parser parser() const { return _parser.get(); }

    void OnStart(std::string_view name, const char** attributes) {
        EndText();
        if (name == "row") {
            _row = {};
            for (; *attributes; attributes += 2) {
                if (std::string_view(attributes[0]) == "id") {
                    _row.id = attributes[1];
                }
            }
        } else if (name == "option") {
            _inOption = true;
        }
    }

    void OnEnd(std::string_view name) {
        EndText();
        if (name == "option") {
            _inOption = false;
        } else if (name == "row") {
            // The end of a self-closing element takes up no bytes of its own.
            if (!_row.id.empty() && XML_GetCurrentByteCount(parser()) > 0) {
                _rows.push_back(std::move(_row));
            }
            // With the id gone, EndText drops whatever stands between two rows.
            _row = {};
        }
    }

    /// The parser delivers one text in pieces; it is whole when something else begins.
    void EndText() {
        // Taken out even when it is then dropped, or the indentation between tags would run into
        // the next text.
        std::string text = std::exchange(_pending, {});
        if (_row.id.empty() || StringUtils::Trim(text).empty()) {
            return;
        }
        if (_inOption) {
            _row.options.push_back(std::move(text));
        } else {
            // A comment inside a row splits its text, and the later piece replaces the earlier
            // one.
            _row.text = std::move(text);
        }
    }

    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> _parser{XML_ParserCreate("UTF-8"),
                                                                    &XML_ParserFree};
    std::vector<TextRow> _rows;
    TextRow _row;
    std::string _pending;
    bool _inOption = false;
};

} // namespace

void ReadTextRows(std::string_view xml, const std::function<void(const TextRow&)>& onRow) {
    RowCollector collector;
    const bool wellFormed = collector.Parse(xml);
    // A row still open at the fault has not been collected, so no half-read row is passed on.
    for (const TextRow& row : collector.rows()) {
        onRow(row);
    }
    if (!wellFormed) {
        throw std::runtime_error(collector.Fault());
    }
}

} // namespace brumvale
