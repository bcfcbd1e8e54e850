#pragma once

#include "engine/core/Json.h"
#include "services/store/StoreManager.h"

#include <string>
#include <vector>

namespace services {

/// Turns a purchase's payouts into coins, ad removal or a world, and reports the purchase once its goods are saved. A
/// purchase whose goods a restart lost is delivered again at a later start, and is then reported only there.
class StorePurchaseHandler : public engine::Component, public StoreManager::IPurchaseHandler {
public:
    void Apply(const platform::Product& product) override;
    void Report(const platform::Product& saved) override;

private:
    struct Unsent {
        std::string transactionID;
        /// As they stood when the goods were given.
        engine::Json parameters;
    };

    std::vector<Unsent> m_unsaved;
};

} // namespace services
