/*
 * Plays each input as the first level of one world. The constructor sets up the managers and a
 * single Level, which all inputs share, so every Feed loads over what the last one left. Feed
 * writes the input to the folder from which the manager reads, loads it, checks that its record
 * can be written and read again, and then plays it with a hint, its tutorial and the pieces
 * dragged home.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "foundation/online/AssetBundleManager.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"
#include "puzzle/level/Level.h"
#include "puzzle/tutorials/Tutorial.h"
#include "puzzle/worlds/LevelManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace fuzz {

using namespace engine;
using namespace foundation;
using namespace puzzle;

namespace {

constexpr std::string_view WORLD = "gettingStarted";

class LevelTarget : public Target {
public:
    LevelTarget() {
        SceneObject& root = m_sandbox.runtime().scene().root();
        SceneObject& managers = root.CreateChild("Managers");
        managers.AddComponent<services::AnalyticsManager>().Init();
        managers.AddComponent<AssetBundleManager>().Init();
        managers.AddComponent<LevelManager>().Init();
        // From here on the manager looks for levels in the sandbox, where Feed puts its input.
        LevelManager::instance().SetSourceRoot(m_sandbox.folder());
        m_level = Instantiate<Level>("Prefabs/Game/Level", root);
        m_level->Init();
    }

    std::vector<Bytes> Samples() override {
        std::vector<Bytes> samples;
        for (const char* id : {"gettingStarted", "gold", "2027-W01"}) {
            const Archive bundle = Archive::FromFile(AssetBundleManager::GetEmbeddedBundlePath(id));
            // Parsing and writing again gives the sample the same layout as a text from the JSON
            // mutator.
            for (const int index : {0, 4})
                samples.push_back(WriteJson(ParseJson(bundle.Read(LevelProperties::GetFileName(index)))));
        }
        return samples;
    }

    std::size_t maxLength() const override { return AssetBundleManager::MAX_JSON_SIZE; }

    bool Feed(std::string_view input) override {
        const WorldProperties& world = *LevelManager::instance().GetWorld(GameMode::BASIC, WORLD);
        WriteFile(m_sandbox.folder() / world.sourcePath / LevelProperties::GetFileName(0), input);
        const LevelProperties* record = LevelManager::instance().LoadLevel(GameMode::BASIC, WORLD, 0);
        if (!record)
            return false;
        // The comparison starts from the record's own output and not from the input, which may
        // spell the same level differently.
        const Json written = record->Serialize();
        Require(LevelProperties::Deserialize(written).Serialize() == written, "writing and reading change nothing");

        // Loading the level solved, resetting it and loading it again for play also tests that
        // nothing of a finished level gets in the way of the next.
        m_level->Load(*record, {.solved = true}, m_picture);
        m_level->Reset();
        m_level->Load(*record, {}, m_picture);
        const Ref<Tutorial> tutorial = record->tutorial.empty()
                                           ? nullptr
                                           : Tutorial::Load(record->tutorial, *m_level->object().parent(), *m_level);
        m_level->ShowHint(true, true);
        m_sandbox.Hurry(0.1);
        m_sandbox.DragPiecesHome(*m_level);
        // A level that takes no more input after the dragging, as when it is won, gets 2 seconds
        // instead of 0.1, so that what follows has time to run.
        m_sandbox.Hurry(m_level->interactable() ? 0.1 : 2);
        if (tutorial)
            tutorial->object().Destroy();
        // Gives a pending removal of the tutorial time to happen before the next input brings its
        // own.
        m_sandbox.Step();
        Require(LevelManager::instance().hasLevel(), "the level is still the current one");
        return true;
    }

private:
    // Declared first, so that it is built before the level reference and the texture, and
    // destroyed after them.
    Sandbox m_sandbox;
    Ref<Level> m_level;
    std::shared_ptr<Texture> m_picture = std::make_shared<Texture>(Bitmap(4, 4));
};

} // namespace

std::unique_ptr<Target> MakeLevelTarget() {
    return std::make_unique<LevelTarget>();
}

} // namespace fuzz
