#pragma once

#include "content/core/Files.h"
#include "content/core/Fingerprint.h"
#include "content/core/Project.h"

#include <functional>
#include <string>
#include <vector>

namespace content {

/// A piece of work that is done again only when its inputs change.
struct Task {
    /// Unique within its stage, and usable as a relative path.
    std::string name;
    Fingerprint inputs;
    /// Returns the files it wrote, as paths that begin with `Project::output`. May run on any thread.
    std::function<Paths()> run;
};

/// The start of a task's inputs: the builder's own code in `tools/content/<folder>` and in core, and the version of the
/// picture set. The executable would not do, as it changes with every edit to the game.
Fingerprint CodeFingerprint(const Project& project, std::string_view folder);

/// Runs the tasks that are out of date, in parallel, and removes what tasks that no longer exist once wrote. Returns
/// how many ran. An error is rethrown with the name of its task.
std::size_t RunStage(const Project& project, std::string_view stage, const std::vector<Task>& tasks);

} // namespace content
