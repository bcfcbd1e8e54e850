#pragma once

#include <string>

namespace services {

/// The player id as it is shown to people.
std::string DisplayedUserID();

/// Such as "Android 9.0" for a description that names a known API level; otherwise the description itself.
std::string NameOperatingSystem(const std::string& description);

/// Starts a mail to the support address, whose subject says who is writing and on what.
void OpenSupportMail();

} // namespace services
