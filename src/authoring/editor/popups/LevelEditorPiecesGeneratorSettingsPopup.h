#pragma once

#include "authoring/generators/PiecesGeneratorParams.h"
#include "engine/controls/Slider.h"
#include "engine/text/Text.h"
#include "ui/menus/Popup.h"

namespace authoring {

/// Edits the number and size of the pieces and the chance of a decoy, in the record to which the parameter
/// "generatorParams" points. Every way of closing it applies the values.
class LevelEditorPiecesGeneratorSettingsPopup : public ui::Popup {
private:
    void OnInit() override;
    void OnShow(const ui::Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(std::string_view name) override;
    void ShowValues();
    PiecesGeneratorParams* generatorParams() const {
        return openerParams().Get<PiecesGeneratorParams*>("generatorParams");
    }

    engine::Ref<engine::RangeSlider> m_pieceCountSlider;
    engine::Ref<engine::RangeSlider> m_pieceSizeSlider;
    engine::Ref<engine::Slider> m_fakeSlider;
    engine::Ref<engine::Text> m_pieceCountText;
    engine::Ref<engine::Text> m_pieceSizeText;
    engine::Ref<engine::Text> m_fakeSliderText;
};

} // namespace authoring
