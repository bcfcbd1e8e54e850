/*
 * Copies a generator record into sliders on showing and back on any button, with texts that follow
 * the sliders in between. The record belongs to the opener and is changed in place, so it must
 * outlive the popup. Without a record the sliders still work, but nothing is stored.
 */
#include "authoring/editor/popups/LevelEditorPiecesGeneratorSettingsPopup.h"

namespace authoring {

using namespace engine;

namespace {

constexpr float MAX_PIECE_COUNT = 16;
/// The decoy slider counts in tenths.
constexpr float FAKE_SLIDER_STEPS = 10;

// The casts drop any fraction, so 3.9 would count as 3. The texts and the record share this, and
// so agree.
std::pair<int, int> ReadRange(const RangeSlider& slider) {
    return {static_cast<int>(slider.low()), static_cast<int>(slider.high())};
}

// Equal ends show as one number: 3 and 3 give "3", 2 and 5 give "2–5".
std::string FormatRange(const RangeSlider& slider) {
    const auto [low, high] = ReadRange(slider);
    return low == high ? std::to_string(low) : fmt::format("{}–{}", low, high);
}

} // namespace

void LevelEditorPiecesGeneratorSettingsPopup::OnInit() {
    Bind(m_pieceCountSlider, "PieceCountSlider");
    Bind(m_pieceSizeSlider, "PieceSizeSlider");
    Bind(m_fakeSlider, "FakeSlider");
    Bind(m_pieceCountText, "PieceCountText");
    Bind(m_pieceSizeText, "PieceSizeText");
    Bind(m_fakeSliderText, "FakeSliderText");
    // Set before OnShow puts values in. The other two sliders get no limits here.
    m_pieceCountSlider->SetLimits(1, MAX_PIECE_COUNT);
    Listen(m_pieceCountSlider->OnValueChanged, [this](float, float) { ShowValues(); });
    Listen(m_pieceSizeSlider->OnValueChanged, [this](float, float) { ShowValues(); });
    Listen(m_fakeSlider->OnValueChanged, [this](float) { ShowValues(); });
}

void LevelEditorPiecesGeneratorSettingsPopup::OnShow(const ui::Params&) {
    if (const PiecesGeneratorParams* params = generatorParams()) {
        m_pieceCountSlider->SetValues(static_cast<float>(params->pieceCountMin),
                                      static_cast<float>(params->pieceCountMax));
        m_pieceSizeSlider->SetValues(static_cast<float>(params->pieceSizeMin),
                                     static_cast<float>(params->pieceSizeMax));
        // A chance of 0.3 stands at 3 on the slider.
        m_fakeSlider->SetValue(params->fakePiece * FAKE_SLIDER_STEPS);
    }
    // Called directly, so that the texts are right even when no value was set.
    ShowValues();
}

void LevelEditorPiecesGeneratorSettingsPopup::ShowValues() {
    m_pieceCountText->SetText(FormatRange(*m_pieceCountSlider));
    m_pieceSizeText->SetText(FormatRange(*m_pieceSizeSlider));
    // Slider value 3 gives 3 * 100 / 10, shown as "30%".
    m_fakeSliderText->SetText(fmt::format("{}%", RoundToInt(m_fakeSlider->value() * 100 / FAKE_SLIDER_STEPS)));
}

void LevelEditorPiecesGeneratorSettingsPopup::OnUpdate() {
    if (!MapKey(Key::RETURN, Stroke::RELEASE, "ButtonConfirm"))
        MapEscape(Stroke::PRESS, "ButtonClose");
}

// The name is ignored, so the close button and Escape store the values as well.
void LevelEditorPiecesGeneratorSettingsPopup::OnButtonClicked(std::string_view) {
    if (PiecesGeneratorParams* params = generatorParams()) {
        std::tie(params->pieceCountMin, params->pieceCountMax) = ReadRange(*m_pieceCountSlider);
        std::tie(params->pieceSizeMin, params->pieceSizeMax) = ReadRange(*m_pieceSizeSlider);
        // The reverse of OnShow: 3 becomes 0.3 again.
        params->fakePiece = m_fakeSlider->value() / FAKE_SLIDER_STEPS;
    }
    Close(false);
}

} // namespace authoring
