#pragma once

#include <string>

namespace support {

/// Any warning or error that is logged fails the running test, unless it contains a text announced here.
/// The test also fails if no such message comes.
void ExpectWarning(std::string fragment);

/// The same for a message that may or may not come.
void AllowWarning(std::string fragment);

/// Everything logged so far in the running test, at any level, one message a line.
std::string LoggedText();

/// Starts watching the log in every test.
void InstallLogWatch();

} // namespace support
