#pragma once

#include "engine/text/Locale.h"
#include "platform/Deployment.h"
#include "support/EventFiles.h"
#include "support/TestGame.h"

/// The whole game on its built-in server, whatever the locale of the machine that runs the tests.
class ServedGame : public support::TestGame {
public:
    /// `remote` is the text of the server's "remote-config.json".
    explicit ServedGame(const std::string& remote = "{}", support::GameSetup setup = {},
                        const std::string& locale = "en_US")
        : TestGame(Served(std::move(setup), remote, locale)) {}

    /// The parameters of the analytics events of that name, once everything reported has arrived.
    nlohmann::json Received(const std::string& name) {
        Step(3);
        return support::ReadEvents(profileFolder() / "analytics.jsonl", name);
    }

private:
    static support::GameSetup Served(support::GameSetup setup, const std::string& remote, const std::string& locale) {
        setup.prepare = [=, prepare = setup.prepare](engine::Runtime& runtime) {
            engine::WriteFile(runtime.dataFolder() / "remote-config.json", remote);
            engine::Provide(std::make_shared<engine::Locale>(locale));
            if (prepare)
                prepare(runtime);
        };
        return setup;
    }
};
