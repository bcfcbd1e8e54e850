#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "foundation/GameMode.h"
#include "foundation/profile/ProfileEntry.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace foundation {

/// The player's balances and counts, and the level last played. Every count saturates at 0 and at the largest int.
class ProfilePlayer : public ProfileEntry {
public:
    struct LastPlayed {
        GameMode mode = GameMode::BASIC;
        std::string world;
        /// The index within the world.
        int level = 0;

        bool operator==(const LastPlayed&) const = default;
    };

    /// Raised with the balance before and after, by every set, also when the two are equal.
    struct Events {
        engine::Event<int, int> OnStarCountChanged;
        engine::Event<int, int> OnCoinCountChanged;
    };
    static Events& events() { return engine::Shared<Events>(); }

    int hintsUsed = 0;
    bool adsRemoved = false;
    bool consentGranted = false;
    LastPlayed lastPlayed;

    /// The store's ids of the purchases whose goods were delivered, so that a purchase the store offers again,
    /// because the game ended before telling it, is not delivered twice. Each is kept until the store has been told,
    /// however many wait; of those it was told of, the last `REMEMBERED_FINISHED` are kept as well.
    static constexpr std::size_t REMEMBERED_FINISHED = 32;
    bool Delivered(std::string_view transactionID) const;
    void RememberDelivery(std::string transactionID);
    /// Whether the rest of the game has heard that the purchase is complete, so that it hears so once.
    bool Announced(std::string_view transactionID) const;
    void RememberAnnouncement(std::string_view transactionID);
    /// Once the store has been told.
    void RememberFinished(std::string_view transactionID);

    /// The reports of delivered purchases that the analytics service has not yet confirmed, each an object of "id" (the
    /// event's id, the same in every run) and "parameters", the oldest first. They are kept apart from what the store
    /// knows, so that a purchase is finished with the store whether or not analytics is reachable; of more than
    /// `REMEMBERED_UNREPORTED`, the oldest are given up.
    static constexpr std::size_t REMEMBERED_UNREPORTED = 200;
    const engine::Json& unreportedPurchases() const { return m_unreportedPurchases; }
    void RememberUnreported(std::string_view id, engine::Json parameters);
    void ForgetUnreported(std::string_view id);

    ProfilePlayer();

    int stars() const { return m_stars.get(); }
    void SetStars(std::int64_t stars);
    void AddStars(std::int64_t count) { SetStars(stars() + count); }
    int coins() const { return m_coins.get(); }
    void SetCoins(std::int64_t coins);
    /// A negative amount spends.
    void AddCoins(std::int64_t amount) { SetCoins(coins() + amount); }
    int levelsCompleted() const { return m_levelsCompleted.get(); }
    void SetLevelsCompleted(std::int64_t count) { m_levelsCompleted.Set(count); }
    void AddLevelCompleted() { SetLevelsCompleted(levelsCompleted() + std::int64_t{1}); }

    std::string_view key() const override { return "player"; }
    void Reset() override;
    void Load(const engine::Json& data) override;
    engine::Json Save(engine::DateTime timestamp) override;

private:
    static constexpr int STARS_KEY = 0x3c5a96e1;
    static constexpr int COINS_KEY = 0x6b1d47a3;
    static constexpr int LEVELS_COMPLETED_KEY = 0x1f83d92c;

    /// A count that a search of the process's memory for its value does not find.
    template <int KEY>
    class MaskedCount {
    public:
        int get() const { return m_masked ^ KEY; }
        void Set(std::int64_t count) {
            m_masked = static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max())) ^ KEY;
        }

    private:
        int m_masked = KEY;
    };

    MaskedCount<STARS_KEY> m_stars;
    MaskedCount<COINS_KEY> m_coins;
    MaskedCount<LEVELS_COMPLETED_KEY> m_levelsCompleted;
    bool Finished(std::string_view transactionID) const;

    /// Not yet finished with the store, and those of them that were announced.
    std::vector<std::string> m_deliveredPurchases;
    std::vector<std::string> m_announcedPurchases;
    /// The last that were finished, the newest last.
    std::vector<std::string> m_finishedPurchases;
    engine::Json m_unreportedPurchases = engine::Json::array();
};

} // namespace foundation
