#include "FoundationFixture.h"
#include "foundation/managers/InitializationManager.h"

using namespace engine;
using namespace foundation;

namespace {

/// Writes its object's name into a diary shared by all; the one named "!" then fails.
class Diarist : public ManagerBase {
public:
    void Init() override {
        Shared<std::string>() += object().name();
        if (object().name() == "!")
            throw std::runtime_error("out of order");
    }
};

class Initialization : public FoundationFixture {
protected:
    Initialization() {
        // The component must be registered before the build below, whose template names it.
        m_stage.runtime().templates().components().Add<Diarist>("Diarist");
        // "c" and "d" share priority 5 and keep their order in the tree. The inactive "off" is not
        // counted, which leaves four managers.
        m_stage.Build(R"({"name": "Managers", "InitializationManager": {}, "children": [
            {"name": "c", "Diarist": {"priority": 5}}, {"name": "a", "Diarist": {"priority": -1}},
            {"name": "b", "Diarist": {"priority": 3}}, {"name": "d", "Diarist": {"priority": 5}},
            {"name": "off", "active": false, "Diarist": {}}]})");
    }

    static InitializationManager& manager() { return InitializationManager::instance(); }
    static const std::string& diary() { return Shared<std::string>(); }
};

TEST_F(Initialization, TakesOneManagerPerFrameByPriority) {
    const Ref<SceneObject> second = m_stage.Build(R"({"name": "Second", "InitializationManager": {}})");
    manager().Init();
    m_stage.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(diary(), "a");
    EXPECT_EQ(manager().progress(), 0.25);
    m_stage.Step(3);
    EXPECT_EQ(diary(), "abcd");
    EXPECT_FALSE(manager().done());
    // The four managers took four frames; being done shows only a frame later.
    m_stage.Step();
    EXPECT_TRUE(manager().done());

    // Starting again must not initialise anyone twice.
    manager().Init();
    manager().InitAll();
    m_stage.Step();
    EXPECT_EQ(diary(), "abcd");
}

TEST_F(Initialization, GoesOnPastAManagerThatFailsOrIsGone) {
    support::ExpectWarning("out of order");
    m_stage.Get("a").SetName("!");
    manager().Init();
    // Destroyed after Init but before its turn, so it is skipped.
    m_stage.Get("c").Destroy();
    m_stage.Step(5);
    EXPECT_EQ(diary(), "!bd");
    EXPECT_TRUE(manager().done());
}

} // namespace
