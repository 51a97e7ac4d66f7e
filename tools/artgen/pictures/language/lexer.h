#pragma once

#include "artgen/pictures/language/value.h"

namespace brumvale::artgen {

/// One word of a description.
struct Token {
    enum class Kind { Name, Literal, Text, Symbol, EndOfStatement, EndOfFile };

    Kind kind;
    std::string text;
    Value literal;
    int line = 0;
    /// Outside brackets a space ends an argument, so the parser must know where spaces stood.
    bool afterSpace = false;
};

/// Splits `source`, which begins at `start`, into tokens; the last is the end of the file.
std::vector<Token> Tokenize(std::string_view source, Location start);

} // namespace brumvale::artgen
