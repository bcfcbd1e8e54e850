/*
 * Gives the tests a stage with the foundation's components registered and a resource folder that
 * holds only the deployment file with the profile key.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/templates/TemplateLibrary.h"
#include "foundation/Components.h"
#include "foundation/config/Config.h"
#include "support/LogWatch.h"
#include "support/stages/Stage.h"

#include <gmock/gmock.h>

/// A bare runtime whose packed resources are only those that the test puts there.
class FoundationFixture : public testing::Test {
protected:
    static constexpr std::string_view PROFILE_KEY = "000102030405060708090a0b0c0d0e0f";

    FoundationFixture() {
        foundation::RegisterComponents(m_stage.runtime().templates().components());
        Pack("JSON/Deployment.json", engine::WriteJson({{"profileKey", PROFILE_KEY}}));
    }

    void Pack(std::string_view path, std::string_view content) { engine::WriteFile(m_resources / path, content); }
    static foundation::Config& config() { return foundation::Config::instance(); }

    template <typename Manager>
    Manager& Start() {
        // The manager is initialised at once, without waiting for a frame.
        auto& manager = m_stage.root().CreateChild("Manager").AddComponent<Manager>();
        manager.Init();
        return manager;
    }

    // Must stay declared before the stage, which is built from its path and has to be destroyed
    // first.
    engine::TemporaryFolder m_resources;
    support::Stage m_stage{m_resources.path()};
};
