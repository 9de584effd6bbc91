/*
 * Checks scene helpers from both sides: Lua scripts call the Utils functions and compare plain
 * tables, while native code builds objects, renderers and templates and inspects the results. The
 * expected lists also fix the order in which trees and arrays are read.
 */
#include "engine/graphics/MeshRenderer.h"
#include "framework/components/GridTransform.h"
#include "framework/components/SkeletonEntity.h"
#include "framework/extension/SceneObjectExtension.h"
#include "support/GameTest.h"

namespace qx::test {

using SceneHelpersTest = GameTest;

TEST_F(SceneHelpersTest, TimestampsAndTheKeyboard) {
    Device(R"({"keyboardHeight": 300.5})");
    // The third stamp lies one second past the signed 32-bit range, so 2^31 wraps to -2^31. Month
    // 257 would pass for 1 if it were cut to a byte, so it has to be refused before any narrowing.
    Lua(R"(
        local stamp = Utils.ToUnixTimestamp
        equal({stamp(2000, 1, 1, 0, 0, 0), stamp(1969, 12, 31, 23, 59, 59), stamp(2038, 1, 19, 3, 14, 8)}, {946684800, -1, -2^31})
        for _, fields in ipairs{{2023, 2, 29, 0}, {0, 1, 1, 0}, {2000, 257, 1, 0}, {2000, 1, 1, 24}} do
            fails("is no date", stamp, fields[1], fields[2], fields[3], fields[4], 0, 0)
        end
    )");
    // A height of 300.5 is cut to 300 on Android, goes up to 301 on IPhonePlayer, and is reported
    // as 0 in the Editor.
    for (const auto& [platform, height] : {std::pair{RuntimePlatform::Android, 300},
                                           {RuntimePlatform::IPhonePlayer, 301},
                                           {RuntimePlatform::Editor, 0}}) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Eval("Utils.GetKeyboardHeight()"), Value(height));
    }
}

TEST_F(SceneHelpersTest, AttachingResetsPlacementAndLayers) {
    // The state function lists child's x, scale and layer, then the layer of leaf. Under a parent
    // scaled by 2, child's scale of 4 becomes a local 2, so its world size stays the same. The
    // leaf is inactive but still takes layer 5 from AddChildAndReset, while SetLayer with false
    // stops at child.
    Lua(R"(
        local New, V = Engine.SceneObject.New, Engine.Vector3.New
        local parent, child, leaf = New("parent"), New("child"), New("leaf")
        parent.layer, parent.transform.localScale, leaf.transform.parent = 5, V(2, 2, 2), child.transform
        leaf:SetActive(false)
        local function state() return {child.transform.localPosition.x, child.transform.localScale.x, child.layer, leaf.layer} end

        child.transform.localPosition, child.transform.localScale = V(3, 0, 0), V(4, 4, 4)
        Utils.StandardizeWithoutScale(child, parent.transform, true)
        equal(state(), {0, 2, 5, 0})
        Utils.Standardize(child, nil, false)
        equal({state(), child.transform.parent}, {{0, 1, 5, 0}})
        child.transform.localPosition = V(3, 0, 0)
        Utils.AddChildAndReset(parent, child)
        equal(state(), {0, 1, 5, 5})
        Utils.SetLayer(child, 7, false)
        equal(state(), {0, 1, 7, 5})
    )");
}

TEST_F(SceneHelpersTest, MaterialsOfATree) {
    Start();
    auto& root = Make<SceneObject>();
    Material &a = Make<Material>(nullptr), &b = Make<Material>(nullptr);
    EXPECT_EQ(SceneObjectExtension::GetMaterial(root), nullptr);
    root.Attach<MeshRenderer>().SetSharedMaterials({a, b});
    for (const bool isActive : {false, true}) {
        auto& child = Make<SceneObject>();
        child.GetTransform().SetParent(&root.GetTransform());
        child.Attach<MeshRenderer>().SetSharedMaterial(&a);
        SceneObjectExtension::ActiveSelfObject(&child, isActive);
    }
    // The child made inactive adds nothing, and the repeated a is kept.
    EXPECT_EQ(SceneObjectExtension::GetAllSharedMaterials(root), (std::vector<Handle<Material>>{a, b, a}));
    // These are copies belonging to the renderer: the first differs from a, and the later
    // GetMaterial returns that same copy instead of making another.
    const auto own = SceneObjectExtension::GetAllMaterials(root);
    ASSERT_EQ(own.size(), 3);
    EXPECT_NE(own[0].Get(), &a);
    EXPECT_EQ(own[0].Get(), SceneObjectExtension::GetMaterial(root));
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent(root, TypeOf<Renderer>()), root.GetComponent<MeshRenderer>());
}

TEST_F(SceneHelpersTest, DataComponentsComeFromATemplate) {
    for (const char* path : {"a.txt", "b.txt", "c.txt"})
        Source(std::string("assets/kit/") + path, path);
    Source("assets/kit/kit.template", R"({"name": "Kit", "components": [
        {"class": "qx.GridTransform", "_cellHeight": 2.5},
        {"class": "SkeletonEntity", "m_ParamInfo": [{"Key": "k", "Value": "a||b"}, {"Key": "k", "Value": "c"}]},
        {"class": "qx.AssetCollection", "AssetArray": [{"$asset": "kit/b.txt"}, null, {"$asset": "kit/a.txt"}, {"$asset": "kit/b.txt"}, {"$asset": "kit/c.txt"}]}]})");
    ExpectEscaped(1);
    // The lookup is built before AssetArray is emptied, so it still answers. Its entries are b and
    // a: the null is passed over, and the second b ends the reading before c. Names drop the
    // extension and are case-sensitive.
    Lua(R"(
        local assets = ManagerFacade.ResManager:LoadAsset("kit/kit.template"):Instantiate():Component(qx.AssetCollection)
        assets.AssetArray = {}
        local all = assets:GetAllObject()
        equal({#all, all[1].text, assets:GetObject("a").text, assets:HasObject("A"), assets:HasObject("c")}, {2, "b.txt", "a.txt", false, false})
        fails("must not be null", assets.GetObject, assets, nil)
    )");
    EXPECT_THAT(Log(), HasSubstr("two objects named 'b'"));
    EXPECT_EQ(SceneObject::FindComponent<GridTransform>()->CellHeight(), 2.5f);

    SkeletonEntity& skeleton = *SceneObject::FindComponent<SkeletonEntity>();
    // Reading takes the first entry for k and keeps the empty piece between the bars; writing
    // changes both k entries, and an unknown key such as K is appended.
    EXPECT_THAT(*skeleton.GetParamValueArray("k"), ElementsAre("a", "", "b"));
    EXPECT_FALSE(skeleton.GetParamValueArray("K"));
    skeleton.SetParamValue("k", "both");
    skeleton.SetParamValue("K", "new");
    EXPECT_THAT(skeleton.GetParams(), ElementsAre(testing::FieldsAre("k", "both"), testing::FieldsAre("k", "both"),
                                                  testing::FieldsAre("K", "new")));
}

} // namespace qx::test
