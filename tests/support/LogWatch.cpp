/*
 * Listens to GoogleTest's events and takes over the log for the length of each test. Messages are
 * collected as text, and warnings are compared with the fragments announced so far; one without a
 * match fails the test at once. Required fragments that are still outstanding fail it at the end.
 * A mutex guards the list and the text while messages come in.
 */
#include "support/LogWatch.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <mutex>

namespace support {
namespace {

using engine::Log::Level;

class LogWatch : public testing::EmptyTestEventListener {
public:
    void Announce(std::string fragment, bool required) {
        const std::scoped_lock lock(m_mutex);
        m_announced.push_back({std::move(fragment), required});
    }

    std::string text() {
        const std::scoped_lock lock(m_mutex);
        return m_text;
    }

private:
    struct Announcement {
        std::string fragment;
        bool outstanding;
    };

    void OnTestStart(const testing::TestInfo&) override {
        m_announced.clear();
        m_text.clear();
        engine::Log::Redirect([this](Level level, std::string_view message) { Hear(level, message); });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Stop listening first, so that no message changes the list while it is read.
        engine::Log::Redirect({});
        for (const auto& announcement : m_announced)
            EXPECT_FALSE(announcement.outstanding) << "No warning contained: " << announcement.fragment;
    }

    void Hear(Level level, std::string_view message) {
        const std::scoped_lock lock(m_mutex);
        m_text.append(message).append("\n");
        if (level < Level::WARNING)
            return;
        bool announced = false;
        for (auto& announcement : m_announced) {
            if (message.find(announcement.fragment) != std::string_view::npos) {
                // No break here: one message can settle several announcements.
                announcement.outstanding = false;
                announced = true;
            }
        }
        EXPECT_TRUE(announced) << "Unexpected warning: " << message;
    }

    std::mutex m_mutex;
    std::vector<Announcement> m_announced;
    std::string m_text;
};

// Null until InstallLogWatch, which must therefore run before the functions below are used.
LogWatch* watch = nullptr;

} // namespace

void ExpectWarning(std::string fragment) {
    watch->Announce(std::move(fragment), true);
}

void AllowWarning(std::string fragment) {
    watch->Announce(std::move(fragment), false);
}

std::string LoggedText() {
    return watch->text();
}

void InstallLogWatch() {
    watch = new LogWatch; // GoogleTest takes ownership.
    // GoogleTest tells its listeners of a test's end in reverse order, so failures added by this
    // one still come before the default printer's verdict.
    testing::UnitTest::GetInstance()->listeners().Append(watch);
}

} // namespace support
