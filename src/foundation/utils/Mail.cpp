/*
 * Opens a mail link, built from address, subject and body, through the platform's shell.
 */
#include "engine/core/Shared.h"
#include "foundation/utils/Text.h"
#include "platform/shell/Shell.h"

namespace foundation::Utils {

void SendEmail(std::string_view to, std::string_view subject, std::string_view body) {
    engine::Shared<platform::Shell>().OpenLink(MailLink(to, subject, body));
}

} // namespace foundation::Utils
