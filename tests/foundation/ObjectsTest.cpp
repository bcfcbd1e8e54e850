/*
 * Checks the search for scene objects by name or path and the binding of fields to what is found,
 * on a small tree with repeated names and an inactive branch.
 */
#include "foundation/utils/Objects.h"

#include "engine/canvas/Image.h"
#include "support/stages/Stage.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace foundation::Utils;

namespace {

constexpr const char* TREE = R"({"name": "Top", "Image": {}, "children": [
    {"name": "Row", "active": false, "children": [{"name": "Top"}, {"name": "Écho"}]},
    {"name": "Row", "children": [{"name": "Cell"}]}]})";

} // namespace

TEST(Utils, FindsObjectsByNameOrPath) {
    support::Stage stage;
    SceneObject& top = stage.Build(TREE);
    EXPECT_EQ(FindSceneObject("Top"), &top);
    // The starting object bears the name too but is passed over, and the inactive branch is
    // searched.
    EXPECT_EQ(FindTransformIgnoreParent(&top, &top, "Top"), &top.Get("Row/Top"));
    EXPECT_EQ(FindSceneObject(&top, "row/écho", Case::IGNORED), &top.Get("Écho"));
    EXPECT_EQ(FindSceneObjects(&top, "ROW", Case::IGNORED).size(), 2u);
    EXPECT_FALSE(FindSceneObject(&top, "row"));
    // The second "Row" does have a "Cell", but the path stops at the first one.
    for (const char* path : {"Row/Cell", "Top/Cell", "Row/", "/Row", ""})
        EXPECT_FALSE(FindSceneObject(&top, path, Case::IGNORED)) << path;
}

TEST(Utils, AMissingObjectEmptiesAnObjectFieldButNotAComponentField) {
    support::Stage stage;
    Ref<SceneObject> object = stage.Build(TREE);
    Ref<Image> image;
    BindComponent(image, "Top", nullptr);
    BindComponent(image, "Absent", image.get());
    BindSceneObject(object, "Absent", image.get());
    EXPECT_TRUE(image);
    EXPECT_FALSE(object);
    // "Cell" exists but has no Image, and that does empty the field.
    BindComponent(image, "Cell", image.get());
    EXPECT_FALSE(image);
}
