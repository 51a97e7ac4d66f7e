/*
 * Builds a tree of statements by recursive descent over the lexer's tokens. Statements hold
 * blocks, which hold statements again, and expressions go from ParseList through ParseBinary and
 * ParseUnary down to ParsePrimary. The methods share the position _next, which only moves forward,
 * and the first mismatch throws an ArtError. The Spacing passed down decides whether a space
 * before an operator ends the expression.
 */
#include "artgen/pictures/language/parser.h"

#include <fmt/format.h>
#include <map>

#include "artgen/pictures/language/lexer.h"

namespace brumvale::artgen {
namespace {

using Kind = Token::Kind;

/// Whether spaces may stand inside the expression, or end it as they do between arguments.
enum class Spacing { Free, Tight };

/// How tightly a binary operator binds; 0 for any other token.
int Precedence(const Token& token) {
    static const std::map<std::string, int> kLevels{{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 3},
                                                    {">", 3},  {"<=", 3}, {">=", 3}, {"..", 4}, {"+", 5},
                                                    {"-", 5},  {"*", 6},  {"/", 6},  {"%", 6}};
    const auto found = kLevels.find(token.text);
    // The kind is checked too, since a quoted text may hold "+" and must not act as an operator.
    return token.kind == Kind::Symbol && found != kLevels.end() ? found->second : 0;
}

Expression Literal(Value value) {
    return {.literal = std::move(value)};
}

Expression Call(std::string function, std::vector<Expression> operands) {
    return {.kind = Expression::Kind::Call, .name = std::move(function), .operands = std::move(operands)};
}

class Parser {
public:
    Parser(std::string_view source, Location start) : _tokens(Tokenize(source, start)), _file(start.file) {}

    Block ParseFile() {
        Block block = ParseStatements();
        // ParseStatements also stops at a }, so one that is left over here closes nothing and is
        // an error.
        if (Peek().kind != Kind::EndOfFile) {
            Fail("a command");
        }
        return block;
    }

private:
    Block ParseStatements() {
        Block block;
        while (Peek().kind != Kind::EndOfFile && !Sees("}")) {
            if (Peek().kind == Kind::EndOfStatement) {
                Next();
            } else {
                block.push_back(ParseStatement());
            }
        }
        return block;
    }

    Block ParseBlock() {
        // The brace must follow on the same line, because a line break before it would arrive as
        // an EndOfStatement token.
        Expect("{");
        Block block = ParseStatements();
        Expect("}");
        return block;
    }

    Statement ParseStatement() {
        Statement statement{.where = Here()};
        statement.command = ExpectName();
        if (statement.command == "let") {
            ParseBinding(statement, "=");
        } else if (statement.command == "for") {
            ParseBinding(statement, "in");
            statement.body = ParseBlock();
        } else if (statement.command == "if") {
            ParseCondition(statement);
        } else if (statement.command == "def") {
            ParseTemplate(statement);
        } else {
            ParseCommand(statement);
        }
        return statement;
    }

    // Serves both let and for. With let x, y = 1, 2 the two names become arguments without values,
    // and the list 1, 2 becomes the subject.
    void ParseBinding(Statement& statement, std::string_view separator) {
        do {
            statement.arguments.push_back({ExpectName()});
        } while (Accept(","));
        Expect(separator);
        statement.subject = ParseList(Spacing::Free);
    }

    void ParseCondition(Statement& statement) {
        statement.subject = ParseBinary(Spacing::Free);
        statement.body = ParseBlock();
        // The else must stand on the line of the closing brace; after a line break it would be
        // read as a command of its own. An else if becomes a block that holds one nested
        // statement.
        if (Accept("else")) {
            statement.otherwise = Sees("if") ? Block{ParseStatement()} : ParseBlock();
        }
    }

    void ParseTemplate(Statement& statement) {
        statement.templateName = ExpectName();
        while (!Sees("{")) {
            Argument parameter{ExpectName()};
            if (Accept("=")) {
                parameter.value = ParseList(Spacing::Tight);
            }
            statement.arguments.push_back(std::move(parameter));
        }
        statement.body = ParseBlock();
    }

    void ParseCommand(Statement& statement) {
        while (Peek().kind != Kind::EndOfStatement && Peek().kind != Kind::EndOfFile && !Sees("{") &&
               !Sees("}")) {
            Argument argument;
            // Looking one token ahead stays in range, because a name is never the last token:
            // Tokenize ends the list with EndOfFile.
            if (Peek().kind == Kind::Name && _tokens[_next + 1].kind == Kind::Symbol &&
                _tokens[_next + 1].text == "=") {
                argument.name = Next().text;
                Next();
            }
            argument.value = ParseList(Spacing::Tight);
            statement.arguments.push_back(std::move(argument));
        }
        if (Sees("{")) {
            statement.body = ParseBlock();
        }
    }

    Expression ParseList(Spacing spacing) {
        std::vector<Expression> items;
        do {
            items.push_back(ParseBinary(spacing));
        } while (Accept(","));
        // A single item is returned bare, so 1 stays a number while 1, 2 becomes a call of list.
        // Commas join items in Tight spacing too, so 1, 2 is one argument.
        return items.size() == 1 ? std::move(items.front()) : Call("list", std::move(items));
    }

    Expression ParseBinary(Spacing spacing, int above = 0) {
        Expression left = ParseUnary();
        // In Tight spacing a space before the operator ends the expression: 1 -2 is two arguments,
        // 1-2 is one.
        while (Precedence(Peek()) > above && (spacing == Spacing::Free || !Peek().afterSpace)) {
            const Token& symbol = Next();
            // The right side takes only operators that bind tighter than this one, so equal ones
            // group from the left: 1-2-3 is (1-2)-3, while 1+2*3 keeps 2*3 together.
            left = Call(symbol.text, {std::move(left), ParseBinary(spacing, Precedence(symbol))});
        }
        return left;
    }

    Expression ParseUnary() {
        if (Accept("-")) {
            // Negation is a subtraction from zero and binds tighter than the binary operators,
            // while an index binds tighter still: -a[0] negates the element.
            return Call("-", {Literal(0.0), ParseUnary()});
        }
        if (Accept("!")) {
            return Call("!", {ParseUnary()});
        }
        Expression operand = ParsePrimary();
        while (Accept("[")) {
            operand = Call("[]", {std::move(operand), ParseBinary(Spacing::Free)});
            Expect("]");
        }
        return operand;
    }

    Expression ParsePrimary() {
        if (Peek().kind == Kind::Literal) {
            return Literal(Next().literal);
        }
        if (Peek().kind == Kind::Text) {
            return ParseText();
        }
        if (Accept("(")) {
            Expression inner = ParseList(Spacing::Free);
            Expect(")");
            return inner;
        }
        if (Peek().kind != Kind::Name) {
            Fail("a value");
        }
        std::string name = Next().text;
        // A call needs its bracket right after the name: f(1) calls f, while among a command's
        // arguments f (1) is a name and then a second value.
        if (Peek().afterSpace || !Accept("(")) {
            return {.kind = Expression::Kind::Name, .name = std::move(name)};
        }
        std::vector<Expression> operands;
        while (!Accept(")")) {
            if (!operands.empty()) {
                Expect(",");
            }
            operands.push_back(ParseBinary(Spacing::Free));
        }
        return Call(std::move(name), std::move(operands));
    }

    /// A text, with the expressions between braces filled in.
    Expression ParseText() {
        const Location where = Here();
        std::string_view rest = Next().text;
        std::vector<Expression> pieces;
        // The text a{n}b becomes a join of "a", n and "b". Each pair of braces gets a Parser of
        // its own, which counts lines from the one where the text starts.
        for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
            const std::size_t close = rest.find('}', open);
            if (close == std::string_view::npos) {
                throw ArtError(where, "a { in a text is not closed");
            }
            pieces.push_back(Literal(std::string(rest.substr(0, open))));
            pieces.push_back(Parser(rest.substr(open + 1, close - open - 1), where).ParseList(Spacing::Free));
            rest.remove_prefix(close + 1);
        }
        pieces.push_back(Literal(std::string(rest)));
        return Call("join", std::move(pieces));
    }

    // Reading without a bounds check relies on EndOfFile never being consumed: callers of Next
    // look at the kind first, and Accept matches only symbols and names.
    const Token& Peek() const { return _tokens[_next]; }
    const Token& Next() { return _tokens[_next++]; }
    Location Here() const { return {_file, Peek().line}; }

    bool Sees(std::string_view word) const {
        return (Peek().kind == Kind::Symbol || Peek().kind == Kind::Name) && Peek().text == word;
    }

    bool Accept(std::string_view word) {
        const bool seen = Sees(word);
        _next += seen;
        return seen;
    }

    void Expect(std::string_view word) {
        if (!Accept(word)) {
            Fail(word);
        }
    }

    std::string ExpectName() {
        if (Peek().kind != Kind::Name) {
            Fail("a name");
        }
        return Next().text;
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw ArtError(Here(), fmt::format("expected {}, found {}", expected, Peek().text));
    }

    std::vector<Token> _tokens;
    std::string_view _file;
    std::size_t _next = 0;
};

} // namespace

Block Parse(std::string_view source, std::string_view fileName) {
    return Parser(source, {fileName, 1}).ParseFile();
}

} // namespace brumvale::artgen
