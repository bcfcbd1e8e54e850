#pragma once

#include "content/core/Files.h"
#include "content/core/Fingerprint.h"

#include <set>
#include <string>

namespace content {

/// Remembers, in `<output>/stamps/<stage>/`, what each task of a stage was last made from and which files it wrote.
/// Different tasks may be handled on different threads.
class Stamps {
public:
    Stamps(const std::filesystem::path& output, std::string_view stage);

    /// True if the task was last run on these inputs and its files are still there, at their sizes.
    bool IsCurrent(const std::string& task, Fingerprint inputs) const;
    /// Call before running a task, so that what an interrupted run leaves behind is never taken as current.
    void Invalidate(const std::string& task) const;
    /// Also removes the files that the task wrote last time but not this time.
    void Record(const std::string& task, Fingerprint inputs, const Paths& outputs) const;
    /// Removes the files and stamps of every other task.
    void KeepOnly(const std::set<std::string>& tasks) const;

private:
    std::filesystem::path FileOf(const std::string& task) const { return m_folder / (task + ".json"); }
    void RemoveOutputs(const std::string& task, const engine::Json& kept) const;

    std::filesystem::path m_output;
    std::filesystem::path m_folder;
};

} // namespace content
