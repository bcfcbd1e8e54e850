#pragma once

#include "ui/menus/ButtonHost.h"

#include <functional>
#include <string>

namespace puzzle {

/// Offers a video that multiplies coins which are already paid, and pays the rest when it was watched.
/// Its template is "Prefabs/Game/MultiplierOffer". Template key: "formatID", the claim's text with the multiplier.
class MultiplierOffer : public ui::ButtonHost {
public:
    /// A panel ignores Escape for so long, so that one meant to skip its animation does not also close it.
    static constexpr float ESCAPE_DELAY = 0.5f;

    struct Terms {
        /// Of the video and of the transaction.
        std::string name;
        int coins = 0;
        int multiplier = 0;
    };
    using Callback = std::function<void(bool multiplied)>;

    void Init();
    /// Hides the buttons. Once they are shown again, they do nothing until `Open`.
    void Prepare(Terms terms);
    /// Shows the buttons and waits for the choice. The callback comes once, with the buttons hidden again.
    void Open(Callback onDecided);
    int multipliedCoins() const;

private:
    void Configure(engine::Properties& properties) override;
    void OnEnabled() override;
    void Update(const engine::FrameTime& time) override;
    void OnButtonClicked(std::string_view name) override;
    bool IsInputEnabled() const override;

    void RefreshTexts();
    void RefreshClaimButton();
    void Decide(bool multiplied);

    std::string m_formatID;
    Terms m_terms;
    /// Set while the offer is open.
    Callback m_onDecided;
    float m_openTime = 0;
    engine::Ref<engine::SceneObject> m_confirmButton;
    engine::Ref<engine::SceneObject> m_disabledButton;
};

} // namespace puzzle
