#pragma once

#include "engine/time/DateTime.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A language and country, and how they write numbers, dates and letters. It works whether or not the system has that
/// locale installed. Texts are UTF-8. The device's is `Shared<Locale>()`.
class Locale {
public:
    /// The device's, from LC_ALL or else LANG.
    Locale();
    /// From a name such as "de_AT.UTF-8". "C", "POSIX" and the empty name are English without a country.
    explicit Locale(std::string_view name);

    /// Such as "de".
    std::string language() const;
    /// In English, such as "German".
    std::string languageName() const;
    /// Such as "AT"; empty if the name has none.
    std::string country() const;

    /// Such as ",".
    std::string decimalMark() const;
    /// With group separators and exactly that many decimals.
    std::string FormatNumber(double value, int decimals = 0) const;
    /// `currency` is an ISO 4217 code.
    std::string FormatCurrency(double amount, std::string_view currency) const;
    /// By an ICU pattern, such as "MMM d".
    std::string FormatDate(DateTime time, std::string_view pattern) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// The first letter of each word in upper case, the others in lower case.
    std::string ToTitleCase(std::string_view text) const;

    /// Negative, zero or positive as `a` sorts before, with or after `b` in a dictionary.
    int Compare(std::string_view a, std::string_view b) const;

    /// The decimals of a currency's minor unit: 2 for "EUR", 0 for "JPY".
    static int CurrencyDecimals(std::string_view currency);

private:
    struct Rules;

    std::shared_ptr<Rules> m_rules;
};

} // namespace engine
