#pragma once

#include <deque>
#include <filesystem>
#include <unordered_map>

#include "artgen/pictures/language/node.h"
#include "artgen/pictures/language/parser.h"

namespace brumvale::artgen {

/// Runs description files and collects the pictures that they describe. The pictures' locations point into
/// the interpreter, so it must outlive them.
class Interpreter {
public:
    /// Whether a file's names and templates are its own, or can be used by every file read later.
    enum class Visibility { Local, Shared };

    Interpreter();

    /// Reads every .art file below `folder`: first those of its sub-folder "shared", then the others.
    void ReadFolder(const std::filesystem::path& folder);
    void Read(std::string_view source, std::string fileName, Visibility visibility);

    const std::vector<Node>& pictures() const { return _pictures; }

private:
    struct Scope;
    /// Statements with the scope in which they were written.
    struct Closure {
        const Statement* statement = nullptr;
        const Scope* scope = nullptr;
    };
    struct Scope {
        const Scope* parent = nullptr;
        std::unordered_map<std::string, Value> values;
        std::unordered_map<std::string, Closure> templates;
        /// In a template's outermost scope: the call, whose block `children` stands for.
        Closure call;
    };
    using Nodes = std::vector<Node>;

    void RunBlock(const Block& block, Scope& scope, Nodes& out);
    void RunNested(const Block& block, const Scope& parent, Nodes& out);
    void Run(const Statement& statement, Scope& scope, Nodes& out);
    void RunCommand(const Statement& statement, const Scope& scope, Nodes& out);
    void RunChildren(const Scope& scope, Nodes& out);
    void RunFrames(const Statement& statement, const Scope& scope, Node& moving);
    void CallTemplate(const Closure& callee, const Statement& call, const Scope& scope, Nodes& out);
    Node ReadArguments(const Statement& statement, const Scope& scope,
                       const std::vector<std::string>& positional);
    Value Evaluate(const Expression& expression, const Scope& scope);
    static void Bind(const Statement& statement, const Value& value, Scope& scope);

    std::deque<std::string> _fileNames;
    std::deque<Block> _files;
    Scope _shared;
    Nodes _pictures;
    Random _random;
    int _callDepth = 0;
    /// A picture that a template makes belongs to the line that asked for it.
    Location _outermostCall;
};

} // namespace brumvale::artgen
