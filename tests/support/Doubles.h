#pragma once

#include "engine/io/Files.h"
#include "platform/ads/HouseAds.h"
#include "platform/billing/BillingService.h"

#include <fcntl.h>

namespace support {

/// House ads whose videos can run out or break.
struct UnreliableAds : platform::HouseAds {
    bool videoReady = true;
    bool videoFails = false;
    int readinessQueries = 0;

    bool IsRewardedVideoReady() override {
        ++readinessQueries;
        return videoReady;
    }
    void ShowRewardedVideo(std::string_view placement) override {
        if (videoFails)
            OnRewardedVideoFailed.Raise();
        else
            HouseAds::ShowRewardedVideo(placement);
    }
};

/// A disk on which no file can be made while `error` is set, such as ENOSPC or EROFS.
struct RefusingDisk : engine::FileOperations {
    int error = 0;

    explicit RefusingDisk(int error) : error(error) {}
    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        if (error != 0 && (flags & O_CREAT) != 0) {
            errno = error;
            return -1;
        }
        return FileOperations::Open(path, flags, mode);
    }
};

/// A store that answers only when told to, and then has nothing in stock.
struct SoldOutBilling : platform::BillingService {
    platform::ProductCollection products;

    void Initialize(const std::vector<platform::ProductDefinition>& catalog) override {
        for (const auto& definition : catalog)
            products.all.emplace_back().definition = definition;
    }
    void Purchase(const platform::Product&) override {}
    void DeliverPending() override {}
    bool Acknowledge(const platform::Product&) override { return true; }
    void Connect() { OnInitialized.Raise(products); }
};

} // namespace support
