#pragma once

#include <optional>

#include "artgen/pictures/language/value.h"

namespace brumvale::artgen {

/// A literal, a name, or a function applied to operands. Operators are functions named by their symbol.
struct Expression {
    enum class Kind { Literal, Name, Call };

    Kind kind = Kind::Literal;
    std::string name;
    Value literal;
    std::vector<Expression> operands;
};

/// An argument of a command (unnamed when given by position), a template's parameter with its default, or a
/// name that `let` or `for` binds.
struct Argument {
    std::string name;
    std::optional<Expression> value;
};

/// A command, or one of the keywords `let`, `def`, `for` and `if`.
struct Statement {
    std::string command;
    Location where;
    std::string templateName;
    std::vector<Argument> arguments;
    /// The value of `let`, the list of `for`, the condition of `if`.
    Expression subject;
    std::vector<Statement> body;
    std::vector<Statement> otherwise;
};

using Block = std::vector<Statement>;

/// Parses a description. `fileName` must outlive the result and everything made from it.
Block Parse(std::string_view source, std::string_view fileName);

} // namespace brumvale::artgen
