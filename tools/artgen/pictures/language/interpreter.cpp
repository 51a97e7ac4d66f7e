/*
 * Runs parsed description files and gathers the pictures they make. Read runs a file's block in
 * the shared scope or in one of its own; Run handles the control words and passes the rest to
 * RunCommand, which builds a node or calls a template. Scopes form a chain of parent pointers, and
 * names are looked up from the innermost outwards. Closures hold bare pointers to statements and
 * scopes, so both must outlive them. The state of _random is shared by all of this, so the order
 * of evaluation affects the result.
 */
#include "artgen/pictures/language/interpreter.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sstream>

#include "artgen/pictures/language/functions.h"
#include "artgen/pictures/language/vocabulary.h"

namespace brumvale::artgen {
namespace {

// Turns endless recursion into a ValueError before the C++ stack runs out; the 101st nested call
// throws.
constexpr int kMaxCallDepth = 100;

bool IsPicture(const Node& node) {
    return node.kind == "picture" || node.kind == "object";
}

void CheckSettings(const Node& node, const std::string& commandName) {
    // The kind must be a known command, as the result of FindCommand is not tested. The name for
    // the message comes separately because CallTemplate changes the kind to group.
    const std::vector<std::string>& known = FindCommand(node.kind)->settings;
    for (const auto& [name, value] : node.settings) {
        if (std::ranges::find(known, name) == known.end()) {
            throw ValueError(fmt::format("{} has no setting {}", commandName, name));
        }
    }
}

} // namespace

Interpreter::Interpreter() {
    // These are ordinary names: a shared file cannot define them again, but an inner scope can
    // hide them.
    _shared.values = {{"true", 1.0}, {"false", 0.0}};
}

void Interpreter::ReadFolder(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order; the sorted set makes the reading order the same on
    // each run.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".art") {
            paths.insert(entry.path());
        }
    }
    // The palette comes before the other shared files, whose values are made from it.
    const auto rank = [&](const std::filesystem::path& path) {
        const std::filesystem::path relative = path.lexically_relative(folder);
        // False sorts first, so shared/palette.art ranks (false, false), other shared files
        // (false, true) and the rest (true, true). The stable sort keeps path order within a rank.
        return std::pair(*relative.begin() != "shared", relative != "shared/palette.art");
    };
    std::vector<std::filesystem::path> ordered(paths.begin(), paths.end());
    std::ranges::stable_sort(ordered, {}, rank);
    for (const auto& path : ordered) {
        std::ostringstream source;
        source << std::ifstream(path).rdbuf();
        Read(source.str(), path.string(), rank(path).first ? Visibility::Local : Visibility::Shared);
    }
}

void Interpreter::Read(std::string_view source, std::string fileName, Visibility visibility) {
    // Both deques keep their elements in place as they grow, so locations and shared templates
    // from earlier files stay valid. A vector would move them.
    const Block& block = _files.emplace_back(Parse(source, _fileNames.emplace_back(std::move(fileName))));
    Scope local{.parent = &_shared};
    Nodes nodes;
    // Each file starts with the same generator, so its chance does not depend on the files read
    // before.
    _random = Random();
    RunBlock(block, visibility == Visibility::Shared ? _shared : local, nodes);
    for (Node& node : nodes) {
        if (!IsPicture(node)) {
            throw ArtError(node.where, node.kind + " must stand inside a picture or an object");
        }
        _pictures.push_back(std::move(node));
    }
}

void Interpreter::RunBlock(const Block& block, Scope& scope, Nodes& out) {
    for (const Statement& statement : block) {
        At(statement.where, [&] { Run(statement, scope, out); });
    }
}

void Interpreter::RunNested(const Block& block, const Scope& parent, Nodes& out) {
    // Names defined in the block vanish with this scope, and the const parent cannot gain any.
    Scope scope{.parent = &parent};
    RunBlock(block, scope, out);
}

void Interpreter::Run(const Statement& statement, Scope& scope, Nodes& out) {
    const std::string& command = statement.command;
    if (command == "let") {
        // The value is computed before the name exists, so an inner block can define x from an
        // outer x.
        Bind(statement, Evaluate(statement.subject, scope), scope);
    } else if (command == "def") {
        const std::string& name = statement.templateName;
        // RunCommand looks for built-in commands first, so a template with such a name could never
        // be reached. The closure lies in the very scope it points to, so the two end together.
        if (FindCommand(name) || !scope.templates.emplace(name, Closure{&statement, &scope}).second) {
            throw ValueError(name + " is already defined");
        }
    } else if (command == "if") {
        RunNested(Evaluate(statement.subject, scope).IsTrue() ? statement.body : statement.otherwise, scope,
                  out);
    } else if (command == "for") {
        const Value items = Evaluate(statement.subject, scope);
        for (const Value& item : items.AsList()) {
            // A new scope for each round is needed, since Bind refuses a name that its scope
            // already has.
            Scope round{.parent = &scope};
            Bind(statement, item, round);
            RunBlock(statement.body, round, out);
        }
    } else if (command == "seed") {
        Hasher hasher;
        ReadArguments(statement, scope, {"value"}).Get("value").AddTo(hasher);
        _random = Random(hasher.value());
    } else if (command == "children") {
        RunChildren(scope, out);
    } else {
        RunCommand(statement, scope, out);
    }
}

void Interpreter::RunCommand(const Statement& statement, const Scope& scope, Nodes& out) {
    const Command* command = FindCommand(statement.command);
    if (!command) {
        for (const Scope* outer = &scope; outer; outer = outer->parent) {
            if (const auto found = outer->templates.find(statement.command);
                found != outer->templates.end()) {
                CallTemplate(found->second, statement, scope, out);
                return;
            }
        }
        throw ValueError("unknown command " + statement.command);
    }
    Node node = ReadArguments(statement, scope, command->positional);
    CheckSettings(node, statement.command);
    if (IsPicture(node)) {
        node.where = _callDepth > 0 ? _outermostCall : statement.where;
        // Chance in one picture must not depend on the pictures before it.
        Hasher hasher;
        hasher.AddText(node.Get("path").AsText());
        _random = Random(hasher.value());
    }
    if (node.kind == "moving") {
        RunFrames(statement, scope, node);
    } else {
        RunNested(statement.body, scope, node.children);
    }
    out.push_back(std::move(node));
}

// Finds the nearest enclosing template call and runs the call's block in the caller's scope, so
// the block sees the names where it was written, not the template's. A children command inside
// that block therefore refers to the caller's own template.
void Interpreter::RunChildren(const Scope& scope, Nodes& out) {
    for (const Scope* outer = &scope; outer; outer = outer->parent) {
        if (outer->call.statement) {
            RunNested(outer->call.statement->body, *outer->call.scope, out);
            return;
        }
    }
    throw ValueError("children must stand inside a def");
}

void Interpreter::RunFrames(const Statement& statement, const Scope& scope, Node& moving) {
    const int frames = static_cast<int>(moving.Number("frames"));
    const Random start = _random;
    for (int frame = 0; frame < frames; ++frame) {
        // Every frame draws the same random numbers, so only what depends on phase changes. Four
        // frames have the phases 0, 0.25, 0.5 and 0.75; 1 is left out, so that a cycle does not
        // show its first moment twice.
        _random = start;
        Scope inner{.parent = &scope, .values = {{"phase", static_cast<double>(frame) / frames}}};
        RunBlock(statement.body, inner,
                 moving.children.emplace_back(Node{"group", statement.where}).children);
    }
}

void Interpreter::CallTemplate(const Closure& callee, const Statement& call, const Scope& scope, Nodes& out) {
    std::vector<std::string> names;
    for (const Argument& parameter : callee.statement->arguments) {
        names.push_back(parameter.name);
    }
    Node given = ReadArguments(call, scope, names);
    // The parent is the scope of the definition, so the body cannot see the caller's names; the
    // call is kept for RunChildren.
    Scope inner{.parent = callee.scope, .call = {&call, &scope}};
    for (const auto& [name, fallback] : callee.statement->arguments) {
        // Defaults are evaluated in the new scope, so they can use the parameters before them.
        inner.values[name] = given.Has(name) || !fallback ? given.Get(name) : Evaluate(*fallback, inner);
    }
    // Settings that are no parameters place the whole result, as those of a group do.
    std::erase_if(given.settings, [&](const auto& setting) { return inner.values.contains(setting.first); });
    given.kind = "group";
    // Must follow the removal of the parameters, which a group may not know as settings.
    CheckSettings(given, call.command);
    if (_callDepth == 0) {
        _outermostCall = call.where;
    }
    if (++_callDepth > kMaxCallDepth) {
        throw ValueError(call.command + " calls itself without end");
    }
    // Without extra settings the nodes go straight into the caller's list, which lets a template
    // make whole pictures. Otherwise they become children of a new group; the reference to it
    // stays valid because the body adds to that group and not to out.
    RunBlock(callee.statement->body, inner,
             given.settings.empty() ? out : out.emplace_back(std::move(given)).children);
    --_callDepth;
}

Node Interpreter::ReadArguments(const Statement& statement, const Scope& scope,
                                const std::vector<std::string>& positional) {
    Node node{statement.command, statement.where};
    std::size_t position = 0;
    for (const Argument& argument : statement.arguments) {
        if (argument.name.empty() && position == positional.size()) {
            throw ValueError("too many values for " + statement.command);
        }
        // Only unnamed values move the position on. With the positional names x and y, an unnamed
        // 1, a named y and an unnamed 3 fail, because the 3 goes to y as well.
        const std::string& name = argument.name.empty() ? positional[position++] : argument.name;
        if (node.Has(name)) {
            throw ValueError(name + " is given twice");
        }
        node.settings.emplace_back(name, Evaluate(*argument.value, scope));
    }
    return node;
}

Value Interpreter::Evaluate(const Expression& expression, const Scope& scope) {
    if (expression.kind == Expression::Kind::Literal) {
        return expression.literal;
    }
    if (expression.kind == Expression::Kind::Name) {
        for (const Scope* outer = &scope; outer; outer = outer->parent) {
            if (const auto found = outer->values.find(expression.name); found != outer->values.end()) {
                return found->second;
            }
        }
        throw ValueError("unknown name " + expression.name);
    }
    Value::List operands;
    operands.reserve(expression.operands.size());
    // Operands are evaluated from left to right, which keeps the order of random draws fixed.
    for (const Expression& operand : expression.operands) {
        operands.push_back(Evaluate(operand, scope));
    }
    return CallFunction(expression.name, std::move(operands), _random);
}

void Interpreter::Bind(const Statement& statement, const Value& value, Scope& scope) {
    const std::vector<Argument>& names = statement.arguments;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A single name takes the whole value, even a list; several names take one element each,
        // so a and b bound to the list 3, 4 become 3 and 4.
        if (!scope.values.emplace(names[i].name, names.size() == 1 ? value : value.Item(i)).second) {
            throw ValueError(names[i].name + " is already defined");
        }
    }
}

} // namespace brumvale::artgen
