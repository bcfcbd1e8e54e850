/*
 * Formats numbers, money, dates and letter case, and sorts text, by handing the work to ICU under
 * one parsed locale name. Text passes between UTF-8 and ICU's own strings through two small
 * helpers, and both number formatters end in one function that sets the rounding. Copies of a
 * locale share one set of rules, so a collator made through one copy serves the others too.
 */
#include "engine/text/Locale.h"

#include <unicode/coll.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/ucurr.h>

#include <cstdlib>

namespace engine {

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// LC_ALL wins over LANG, and a variable set to nothing counts as unset. The view points into the
// environment's own storage, so it must be used before the environment changes.
std::string_view NameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    }
    return {};
}

icu::Locale ParseName(std::string_view name) {
    // The encoding is cut off first, so "C.UTF-8" still counts as "C" below.
    const std::string bare(name.substr(0, name.find_first_of(".@")));
    const icu::Locale locale(bare.c_str());
    return bare.empty() || bare == "C" || bare == "POSIX" || locale.isBogus() ? icu::Locale("en") : locale;
}

std::string Format(const icu::number::LocalizedNumberFormatter& formatter, double value) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU rounds halves to the even neighbour by default; with this mode 2.5 without decimals
    // gives 3, not 2.
    icu::UnicodeString text = formatter.roundingMode(UNUM_ROUND_HALFUP).formatDouble(value, status).toString(status);
    // Few fonts have the narrow no-break space that French groups digits with.
    return ToUtf8(text.findAndReplace(u"\u202f", u"\u00a0"));
}

} // namespace

struct Locale::Rules {
    icu::Locale locale;
    /// Made on first use, since that takes milliseconds.
    std::unique_ptr<icu::Collator> collator;
};

Locale::Locale() : Locale(NameFromEnvironment()) {}

Locale::Locale(std::string_view name) : m_rules(std::make_shared<Rules>(Rules{ParseName(name), nullptr})) {}

std::string Locale::language() const {
    return m_rules->locale.getLanguage();
}

std::string Locale::languageName() const {
    icu::UnicodeString name;
    return ToUtf8(m_rules->locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Locale::country() const {
    return m_rules->locale.getCountry();
}

std::string Locale::decimalMark() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(m_rules->locale, status);
    return ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string Locale::FormatNumber(double value, int decimals) const {
    const auto formatter = icu::number::NumberFormatter::withLocale(m_rules->locale);
    return Format(formatter.precision(icu::number::Precision::fixedFraction(decimals)), value);
}

std::string Locale::FormatCurrency(double amount, std::string_view currency) const {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(m_rules->locale);
    // No precision is set, so ICU takes the currency's own: two decimals for EUR, none for JPY.
    return Format(formatter.unit(icu::CurrencyUnit(icu::StringPiece(currency), status)), amount);
}

std::string Locale::FormatDate(DateTime time, std::string_view pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(FromUtf8(pattern), m_rules->locale, status);
    if (U_FAILURE(status))
        return time.Format();
    // The time is counted from the epoch without a zone, so the device's zone could shift the
    // hours. ICU counts in milliseconds: one day is 86,400 seconds, passed as 86,400,000.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    return ToUtf8(format.format((time - DateTime::UnixEpoch()).totalSeconds() * 1000, text));
}

std::string Locale::ToUpper(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toUpper(m_rules->locale));
}

std::string Locale::ToLower(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toLower(m_rules->locale));
}

std::string Locale::ToTitleCase(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toTitle(nullptr, m_rules->locale));
}

int Locale::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    if (!m_rules->collator)
        m_rules->collator.reset(icu::Collator::createInstance(m_rules->locale, status));
    // Without a collator the order falls back to that of the bytes, and the next call tries again
    // to make one.
    return m_rules->collator ? m_rules->collator->compareUTF8(a, b, status) : a.compare(b);
}

int Locale::CurrencyDecimals(std::string_view currency) {
    UErrorCode status = U_ZERO_ERROR;
    // Root rules keep the result free of the device's language: Turkish ones would turn "idr" into
    // "İDR".
    return ucurr_getDefaultFractionDigits(FromUtf8(currency).toUpper(icu::Locale::getRoot()).getTerminatedBuffer(),
                                          &status);
}

} // namespace engine
