/*
 * Turns a description's characters into a flat list of tokens in one pass. Run calls Step until
 * the source is used up; Step picks a reader by the next character or two, the reader cuts its
 * piece off the front with Take, and Emit copies that piece into the list with the current line.
 * Bracket depth and the last token carry over between steps and decide whether a line break ends
 * the statement.
 */
#include "artgen/pictures/language/lexer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace brumvale::artgen {
namespace {

constexpr std::array<std::string_view, 7> kTwoLetterSymbols{"..", "==", "!=", "<=", ">=", "&&", "||"};

bool IsDigit(char letter) {
    return std::isdigit(static_cast<unsigned char>(letter)) != 0;
}

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

class Lexer {
public:
    Lexer(std::string_view source, Location start) : _rest(source), _where(start) {}

    std::vector<Token> Run() {
        while (!_rest.empty()) {
            Step();
        }
        Emit(Token::Kind::EndOfFile, "the end of the file");
        return std::move(_tokens);
    }

private:
    void Step() {
        const char first = _rest.front();
        if (_rest.starts_with("//")) {
            // Stops before the line break, so that EndLine still handles it. On a last line
            // without one, find gives npos and Take cuts that down to what is left.
            Take(_rest.find('\n'));
        } else if (first == '\n') {
            EndLine();
        } else if (first == ' ' || first == '\t' || first == '\r') {
            Take(1);
            _afterSpace = true;
        } else if (first == ';') {
            Emit(Token::Kind::EndOfStatement, Take(1));
        } else if (first == '"') {
            ReadText();
        } else if (first == '#') {
            ReadColor();
        } else if (IsDigit(first) || (first == '.' && _rest.size() > 1 && IsDigit(_rest[1]))) {
            ReadNumber();
        } else if (IsNameLetter(first)) {
            Emit(Token::Kind::Name, TakeWord());
        } else {
            ReadSymbol();
        }
    }

    void EndLine() {
        Take(1);
        // A trailing backslash is dropped and joins the next line to this one. An open bracket or
        // a trailing comma also lets the statement run on.
        if (LastSymbolIs("\\")) {
            _tokens.pop_back();
        } else if (_openBrackets == 0 && !LastSymbolIs(",")) {
            Emit(Token::Kind::EndOfStatement, "the end of the line");
        }
        _afterSpace = true;
        ++_where.line;
    }

    void ReadText() {
        Take(1);
        const std::size_t end = _rest.find('"');
        if (end == std::string_view::npos) {
            throw ArtError(_where, "a text is not closed");
        }
        const std::string_view text = Take(end);
        Take(1);
        // Emitted before the count below, so a text of several lines carries the line on which it
        // starts.
        Emit(Token::Kind::Text, text);
        _where.line += static_cast<int>(std::ranges::count(text, '\n'));
    }

    void ReadColor() {
        Take(1);
        const std::string_view word = TakeWord();
        std::string digits;
        for (const char digit : word) {
            // Up to four digits are each doubled, and a missing alpha becomes ff: f80 grows to
            // ff8800 and then to ff8800ff.
            digits.append(word.size() <= 4 ? 2 : 1, digit);
        }
        if (digits.size() == 6) {
            digits += "ff";
        }
        std::uint32_t bits = 0;
        const char* end = digits.data() + digits.size();
        if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
            throw ArtError(_where, "#" + std::string(word) + " is not a colour");
        }
        Emit(Token::Kind::Literal, word,
             Color(bits >> 24, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255) / 255.0f);
    }

    void ReadNumber() {
        std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789."));
        // Keeps a range apart from a decimal point: of 1..5 only the 1 is read here, where
        // from_chars alone would take "1." and leave .5 as the next number.
        digits = digits.substr(0, digits.find(".."));
        double number = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        Emit(Token::Kind::Literal, Take(end - digits.data()), number);
    }

    void ReadSymbol() {
        // The two-letter symbols are tried first, or <= would split into < and =.
        const std::string_view symbol =
            Take(std::ranges::count(kTwoLetterSymbols, _rest.substr(0, 2)) > 0 ? 2 : 1);
        _openBrackets += (symbol == "(") - (symbol == ")");
        Emit(Token::Kind::Symbol, symbol);
    }

    bool LastSymbolIs(std::string_view symbol) const {
        return !_tokens.empty() && _tokens.back().kind == Token::Kind::Symbol &&
               _tokens.back().text == symbol;
    }

    std::string_view TakeWord() {
        return Take(std::ranges::find_if_not(_rest, IsNameLetter) - _rest.begin());
    }

    std::string_view Take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void Emit(Token::Kind kind, std::string_view text, Value literal = {}) {
        _tokens.push_back({kind, std::string(text), std::move(literal), _where.line, _afterSpace});
        _afterSpace = false;
    }

    std::string_view _rest;
    Location _where;
    std::vector<Token> _tokens;
    int _openBrackets = 0;
    bool _afterSpace = false;
};

} // namespace

std::vector<Token> Tokenize(std::string_view source, Location start) {
    return Lexer(source, start).Run();
}

} // namespace brumvale::artgen
