/*
 * Keeps a short list of recent steps and prints it when the process dies. The constructor makes
 * its trail the current one and installs the signal handlers, and the destructor undoes both.
 * Signals and sanitizer callbacks reach the trail through that one pointer, so the newest trail is
 * the one printed.
 */
#include "Trail.h"

#include <csignal>
#include <cstdio>

namespace journeys {
namespace {

constexpr std::size_t LENGTH = 40;
#ifdef __SANITIZE_ADDRESS__
// Memory faults are left to the sanitizer, which calls __asan_on_error below.
constexpr int FATAL_SIGNALS[] = {SIGABRT, SIGTERM};
#else
constexpr int FATAL_SIGNALS[] = {SIGABRT, SIGTERM, SIGSEGV, SIGFPE, SIGILL, SIGBUS};
#endif

const Trail* current = nullptr;

void PrintCurrent() {
    if (current)
        current->Print();
}

void OnFatalSignal(int signal) {
    // With the default action back in place, the raise below ends the process instead of coming
    // here again.
    std::signal(signal, SIG_DFL);
    PrintCurrent();
    std::raise(signal);
}

} // namespace

Trail::Trail(std::string title) : m_title(std::move(title)) {
    current = this;
    for (const int signal : FATAL_SIGNALS)
        std::signal(signal, OnFatalSignal);
}

Trail::~Trail() {
    for (const int signal : FATAL_SIGNALS)
        std::signal(signal, SIG_DFL);
    current = nullptr;
}

void Trail::Add(std::string step) {
    if (m_steps.size() == LENGTH)
        m_steps.pop_front();
    m_steps.push_back(std::move(step));
}

void Trail::Print() const {
    std::fprintf(stderr, "The last steps of %s:\n", m_title.c_str());
    for (const std::string& step : m_steps)
        std::fprintf(stderr, "  %s\n", step.c_str());
}

} // namespace journeys

// The sanitizers call these before they report.
extern "C" void __asan_on_error() { // NOLINT
    journeys::PrintCurrent();
}
extern "C" void __ubsan_on_report() { // NOLINT
    journeys::PrintCurrent();
}
