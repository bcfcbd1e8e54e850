/*
 * Runs the tests under GoogleMock, with the log watch installed before the first begins.
 */
#include "support/LogWatch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    support::InstallLogWatch();
    return RUN_ALL_TESTS();
}
