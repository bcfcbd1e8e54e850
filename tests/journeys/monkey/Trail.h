#pragma once

#include <deque>
#include <string>

namespace journeys {

/// A monkey's last steps. While it lives, they are printed if the process crashes or a sanitizer reports.
class Trail {
public:
    /// The title says how to repeat the run.
    explicit Trail(std::string title);
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    void Add(std::string step);
    /// To standard error. Allocates nothing.
    void Print() const;

private:
    std::string m_title;
    std::deque<std::string> m_steps;
};

} // namespace journeys
