#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One of the game's own C++ files, read just well enough to find the ids and names it spells out.
class SourceFile {
public:
    struct Call {
        /// For each argument, the string literals that may be its value: not those in a further call or in a sum.
        std::vector<std::vector<std::string>> arguments;
    };

    /// Every file under src/.
    static std::vector<SourceFile> ReadAll();

    SourceFile(std::string name, std::string_view code);

    const std::string& name() const { return m_name; }
    bool Mentions(std::string_view word) const;
    std::vector<std::string> Literals() const;
    std::vector<Call> CallsOf(const std::set<std::string_view>& functions) const;
    /// The literals that initialise the constants which have this word in their names.
    std::vector<std::string> ConstantsNamed(std::string_view word) const;

private:
    struct Token {
        std::string text;
        bool literal = false;

        bool Is(std::string_view sign) const { return !literal && text == sign; }
    };

    Call ReadArguments(std::size_t opening) const;

    std::string m_name;
    std::vector<Token> m_tokens;
};

} // namespace support
