/*
 * Puts together the subject of a support mail and opens the mail. The subject joins the player id,
 * the game's version, a mark for paying customers and the operating system. The id goes through
 * DisplayedUserID, which the settings popup uses too, so the player sees the same spelling that
 * support receives.
 */
#include "services/menus/SupportMail.h"

#include "engine/core/Version.h"
#include "engine/io/Device.h"
#include "engine/text/Locale.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Text.h"
#include "platform/Deployment.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/VIPManager.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

// The markers are in capitals because they are sought in an upper-case copy of the description. A
// level without a row, such as API-20, is not translated.
constexpr std::pair<std::string_view, std::string_view> ANDROID_VERSIONS[] = {
    {"API-16", "4.1"}, {"API-17", "4.2"}, {"API-18", "4.3"},  {"API-19", "4.4"},  {"API-21", "5.0"},
    {"API-22", "5.1"}, {"API-23", "6.0"}, {"API-24", "7.0"},  {"API-25", "7.1"},  {"API-26", "8.0"},
    {"API-27", "8.1"}, {"API-28", "9.0"}, {"API-29", "10.0"}, {"API-30", "11.0"},
};

// Membership is tested first, so a member who has also made purchases gets only the member's mark.
std::string_view CustomerMark() {
    if (VIPManager::member())
        return ", VVV";
    return Profile::instance().segmentation().totalPurchaseCount > 0 ? ", +++" : "";
}

} // namespace

std::string DisplayedUserID() {
    // The "C" locale makes the result independent of the device's language; Turkish rules, for
    // example, would turn "i" into a dotted capital.
    return Locale("C").ToUpper(AnalyticsManager::userID());
}

std::string NameOperatingSystem(const std::string& description) {
    const std::string upperCase = Locale("C").ToUpper(description);
    for (const auto& [marker, version] : ANDROID_VERSIONS) {
        if (upperCase.find(marker) != std::string::npos)
            return fmt::format("Android {}", version);
    }
    return description;
}

void OpenSupportMail() {
    // The mark brings its own comma, so the subject reads "version 1.2, +++, Android 9.0" with one
    // and "version 1.2, Android 9.0" without.
    const std::string subject =
        fmt::format("Lumbrix support request ({}, version {}{}, {})", DisplayedUserID(), APPLICATION_VERSION,
                    CustomerMark(), NameOperatingSystem(Device::OperatingSystem()));
    Utils::SendEmail(Shared<platform::Deployment>().supportAddress, subject, "");
}

} // namespace services
