#pragma once

#include "services/store/popups/StorePopupElement.h"

// The kinds of row in the store.
namespace services {

/// A coin pack. Template key: "discount", the percentage on its badge.
class StorePopupElementCoins : public StorePopupElement {
public:
    void Init(ClickCallback clickCallback) override;
    void Refresh() override;
    Type type() const override { return Type::COINS; }

private:
    void Configure(engine::Properties& properties) override;

    int m_discountPercent = 0;
    engine::Ref<engine::SceneObject> m_discountContainer;
    engine::Ref<engine::Text> m_discountValue;
};

/// Ad removal, which shows as owned once there is no reason to buy it.
class StorePopupElementRemoveAds : public StorePopupElement {
public:
    void Init(ClickCallback clickCallback) override;
    void Refresh() override;
    Type type() const override { return Type::REMOVE_ADS; }
    const platform::Product* product() const override;

private:
    engine::Ref<engine::SceneObject> m_buttonOwned;
};

/// Free coins for watching a video, greyed out while there is none.
class StorePopupElementRewardedVideo : public StorePopupElement {
public:
    static int coinReward();

    void Init(ClickCallback clickCallback) override;
    void Refresh() override;
    Type type() const override { return Type::REWARDED_VIDEO; }
    void SetAvailable(bool available) override;

private:
    void Update(const engine::FrameTime&) override { FollowAvailability(); }
    void FollowAvailability();

    engine::Ref<engine::Graphic> m_icon;
};

/// The way to the membership offer, for those who are not members.
class StorePopupElementVIP : public StorePopupElement {
public:
    void Refresh() override;
    Type type() const override { return Type::VIP; }
};

/// The way to the offer wall, if the configuration has one.
class StorePopupElementOfferWall : public StorePopupElement {
public:
    void Refresh() override;
    Type type() const override { return Type::OFFER_WALL; }
};

} // namespace services
