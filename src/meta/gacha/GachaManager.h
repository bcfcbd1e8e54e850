#pragma once

#include "foundation/managers/ManagerBase.h"
#include "meta/gacha/GachaPack.h"

#include <map>

namespace meta {

/// Knows the packs of gift-box prizes, and pays a prize.
class GachaManager : public foundation::Manager<GachaManager> {
public:
    static constexpr std::string_view PATH = "JSON/Gacha.json";

    struct Events {
        engine::Event<const GachaItem&> OnItemAwarded;
    };
    static Events& events() { return engine::Shared<Events>(); }

    void Init() override;
    /// Adds the packs of a catalogue such as the one at `PATH`.
    void ReadPacks(const engine::Json& catalog);
    /// Null when there is no such pack.
    const GachaPack* GetPack(std::string_view id) const;
    /// The transaction is reported under the pack's id.
    void Award(const GachaItem& item, std::string_view packID);

private:
    std::map<std::string, GachaPack, std::less<>> m_packs;
};

} // namespace meta
