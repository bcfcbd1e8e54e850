/*
 * A stage compares each task's fingerprint with its stamp, then runs the tasks that differ through
 * RunJobs. The stamps persist between runs, so a task that failed or was cut short is due again
 * next time.
 */
#include "content/core/Stage.h"

#include "content/core/Jobs.h"
#include "content/core/Stamps.h"

#include <fmt/format.h>

#include <stdexcept>

namespace content {

Fingerprint CodeFingerprint(const Project& project, std::string_view folder) {
    const std::filesystem::path code = project.source / "tools/content";
    Fingerprint fingerprint;
    fingerprint.AddFolder(code / "core").AddFolder(code / folder);
    if (const auto lockFile = project.source / "content/package-lock.json"; std::filesystem::exists(lockFile))
        fingerprint.AddFile(lockFile);
    return fingerprint;
}

std::size_t RunStage(const Project& project, std::string_view stage, const std::vector<Task>& tasks) {
    const Stamps stamps(project.output, stage);
    std::set<std::string> names;
    for (const Task& task : tasks)
        names.insert(task.name);
    // This comes before any task runs, as a renamed task may write the same files that its old
    // name is about to lose.
    stamps.KeepOnly(names);

    std::vector<const Task*> due;
    for (const Task& task : tasks) {
        if (!stamps.IsCurrent(task.name, task.inputs))
            due.push_back(&task);
    }
    RunJobs(stage, due.size(), project.threads, [&](std::size_t index) {
        const Task& task = *due[index];
        try {
            stamps.Invalidate(task.name);
            // The task runs before Record is entered, so if it throws, the stamp stays
            // invalidated.
            stamps.Record(task.name, task.inputs, task.run());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", task.name, error.what()));
        }
    });
    return due.size();
}

} // namespace content
