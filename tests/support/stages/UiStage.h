#pragma once

#include "engine/templates/TemplateLibrary.h"
#include "support/stages/Stage.h"
#include "ui/Components.h"

namespace support {

/// A stage whose templates may name the toolkit's components.
class UiStage : public Stage {
public:
    explicit UiStage(const std::filesystem::path& resourceFolder = BuildFolder() / "resources")
        : Stage(resourceFolder) {
        ui::RegisterComponents(runtime().templates().components());
    }

    /// Builds a template, and gives the `T` on its top object.
    template <typename T>
    T& Make(std::string_view description) {
        return Build(description).Require<T>();
    }
};

} // namespace support
