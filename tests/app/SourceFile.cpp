/*
 * Splits C++ source into a flat list of tokens and answers questions by scanning that list,
 * without parsing the language. The constructor drops comments, single spaces and newlines and
 * marks string literals, so a search for a word cannot match text in quotes. CallsOf finds where a
 * call opens and leaves its arguments to ReadArguments.
 */
#include "SourceFile.h"

#include "engine/io/Files.h"
#include "support/Folders.h"

#include <algorithm>
#include <cctype>

namespace support {

namespace {

// The cast matters because isalnum is undefined for negative values, which a plain char may hold.
bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// The length of the comment, literal, word or sign that the code starts with.
std::size_t TokenLength(std::string_view code) {
    // An end that is missing gives a length beyond the code, which substr in the constructor cuts
    // back: "// x" without a newline gives 4 + 1 = 5 and yields four characters.
    const auto through = [&](std::string_view end) { return std::min(code.find(end), code.size()) + end.size(); };
    if (code.starts_with("//"))
        return through("\n");
    if (code.starts_with("/*"))
        return through("*/");
    if (code.starts_with("R\"("))
        return through(")\"");
    // The code must not be empty. Taking at least one character keeps the constructor's loop
    // moving.
    std::size_t length = 1;
    if (code.front() == '"' || code.front() == '\'') {
        // A backslash skips the next character too, so an escaped quote does not end the literal.
        while (length < code.size() && code[length] != code.front())
            length += code[length] == '\\' ? 2 : 1;
        return length + 1;
    }
    // An apostrophe within a word separates digits.
    while (IsWordCharacter(code.front()) && length < code.size() &&
           (IsWordCharacter(code[length]) || (code[length] == '\'' && std::isdigit(code.front()))))
        ++length;
    return length;
}

} // namespace

std::vector<SourceFile> SourceFile::ReadAll() {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            files.emplace_back(entry.path().lexically_relative(SourceFolder()), engine::ReadFile(entry.path()));
    }
    return files;
}

SourceFile::SourceFile(std::string name, std::string_view code) : m_name(std::move(name)) {
    while (!code.empty()) {
        const std::string_view token = code.substr(0, TokenLength(code));
        code.remove_prefix(token.size());
        // Only a token that opens with a double quote becomes a literal and loses its quotes.
        // Escapes stay as spelled.
        if (token.front() == '"')
            m_tokens.push_back({std::string(token.substr(1, token.size() - 2)), true});
        else if (!token.starts_with("//") && !token.starts_with("/*") && token != " " && token != "\n")
            m_tokens.push_back({std::string(token)});
    }
}

bool SourceFile::Mentions(std::string_view word) const {
    return std::ranges::any_of(m_tokens, [&](const Token& token) { return token.Is(word); });
}

std::vector<std::string> SourceFile::Literals() const {
    std::vector<std::string> literals;
    for (const Token& token : m_tokens) {
        if (token.literal)
            literals.push_back(token.text);
    }
    return literals;
}

std::vector<SourceFile::Call> SourceFile::CallsOf(const std::set<std::string_view>& functions) const {
    std::vector<Call> calls;
    // The scan goes on with the next token after a match, so calls nested in arguments are found
    // as well.
    for (std::size_t i = 0; i + 1 < m_tokens.size(); ++i) {
        if (m_tokens[i].literal || !functions.contains(m_tokens[i].text))
            continue;
        std::size_t opening = i + 1;
        // Template arguments are skipped up to the first opening parenthesis.
        if (m_tokens[opening].Is("<")) {
            while (opening < m_tokens.size() && !m_tokens[opening].Is("("))
                ++opening;
        }
        if (opening < m_tokens.size() && m_tokens[opening].Is("("))
            calls.push_back(ReadArguments(opening));
    }
    return calls;
}

std::vector<std::string> SourceFile::ConstantsNamed(std::string_view word) const {
    std::vector<std::string> literals;
    bool within = false;
    // For the word "ID", WORLD_IDS{"a", "b"}; gives a and b, and the semicolon ends the search.
    for (std::size_t i = 1; i < m_tokens.size(); ++i) {
        const Token& token = m_tokens[i];
        const Token& before = m_tokens[i - 1];
        if ((token.Is("=") || token.Is("{")) && !before.literal && before.text.find(word) != std::string::npos)
            within = true;
        else if (token.Is(";"))
            within = false;
        else if (within && token.literal)
            literals.push_back(token.text);
    }
    return literals;
}

// Starts at the index of the opening parenthesis. For f("a", g("b"), "c" + x) the result is
// {{"a"}, {}, {}}, and a call without arguments still has one empty entry.
SourceFile::Call SourceFile::ReadArguments(std::size_t opening) const {
    Call call{.arguments = {{}}};
    int depth = 1;
    for (std::size_t i = opening + 1; i < m_tokens.size() && depth > 0; ++i) {
        const Token& token = m_tokens[i];
        // Braces nest like parentheses, so commas within them do not start a new argument.
        depth += (token.Is("(") || token.Is("{")) - (token.Is(")") || token.Is("}"));
        if (depth == 1 && token.Is(","))
            call.arguments.emplace_back();
        else if (depth == 1 && token.literal && !m_tokens[i - 1].Is("+") && !m_tokens.at(i + 1).Is("+"))
            call.arguments.back().push_back(token.text);
    }
    return call;
}

} // namespace support
