/*
 * Runs the world map's scene-editing tools on small trees of objects and checks what they leave
 * behind, such as sorting layers, snapped positions and added floors. A test that needs a tool
 * component calls Place first, which leaves the root in `it` and returns the tool; Add and
 * AddSprite then grow the tree below it. The tests of the static helpers call Start and build
 * their own roots instead. Results are read back from the same objects, or from the log where a
 * tool reports a picture it lacks or a piece it dropped. The last test only loads an asset and
 * reads its fields.
 */
#include "engine/graphics/Layers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/DrawingTest.h"
#include "worldmap/FixedSprite.h"
#include "worldmap/level/Editor_createFloor.h"
#include "worldmap/level/FormatPVEMapOrder.h"
#include "worldmap/level/LevelBlocks.h"

namespace qx::test {
namespace {

class SceneToolsTest : public DrawingTest {
protected:
    /// Instantiates the template as `it`, and gives its tool.
    template <class Tool>
    Tool& Place(std::string_view json) {
        // The object gets its name from the file it.template and is looked up by that name, so a
        // test should not create another `it` beforehand. The class named in json has to be Tool,
        // as the component pointer is dereferenced unchecked.
        Source("assets/it.template", json);
        Lua(R"(load("it.template"):Instantiate())");
        it = &SceneObject::Find("it")->GetTransform();
        return *it->GetSceneObject().GetComponent<Tool>();
    }

    Transform& Add(const std::string& name, Transform* parent, Vector3 position = Vector3(0)) {
        Transform& child = Make<SceneObject>(name).GetTransform();
        child.SetParent(parent);
        child.SetPosition(position);
        return child;
    }

    SpriteRenderer& AddSprite(const std::string& name, Transform* parent, Vector3 position = Vector3(0)) {
        return Add(name, parent, position).GetSceneObject().Attach<SpriteRenderer>();
    }

    // Null until Place has run; passing it to Add before that would create roots instead of
    // children.
    Transform* it = nullptr;
};

TEST_F(SceneToolsTest, FixedSpriteSortsTheLayersThatAreThere) {
    Source("Art/WorldMap2d/MapArt/plant/trees/plant_oak.png", "");
    auto& tool = Place<FixedSprite>(R"({"components": [{"class": "qx.worldMap.FixedSprite"}]})");
    // This first run meets an object without any layers and must get through it.
    tool.Excute();

    std::vector<SpriteRenderer*> sprites;
    // Each sprite sits two levels below its layer, so the tool has to search deeper than direct
    // children. The first six layers map to 14 through 19 in this order, and "other" is no known
    // layer, so its sprite stays on Default.
    for (const char* layer : {"decal", "object", "lake", "plant(back)", "hill", "plant(front)", "other", "hill"})
        sprites.push_back(&AddSprite("oak (2)", &Add("group", &Add(layer, it))));
    // The eighth sprite joins the first hill but is switched off, so it keeps Default where its
    // active neighbour gets 18.
    sprites.back()->GetTransform().SetParent(it->Find("hill"));
    sprites.back()->GetSceneObject().SetActive(false);
    tool.Excute();

    std::string layers;
    for (const SpriteRenderer* sprite : sprites)
        layers += sprite->SortingLayerName() + " ";
    EXPECT_EQ(layers, "14 15 16 17 18 19 Default Default ");
    // The picture name joins the layer and the sprite, both cut at the bracket: "plant(back)" and
    // "oak (2)" give plant_oak.png, which is found although it lies in the subfolder trees.
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("no picture 'hill_oak.png'"), Not(HasSubstr("plant_oak"))));
}

TEST_F(SceneToolsTest, TheArtFolderIsTheLayersNameUpToABracketAfterItsStart) {
    Source("Art/WorldMap2d/MapArt/hill/hill_oak.png", "");
    Source("Art/WorldMap2d/MapArt/(old)hill/(old)hill_elm.png", "");
    Start();
    // "hill(2)" is cut to the folder hill, while "(old)hill" has its bracket at the very start and
    // is kept whole. Each folder holds one of the two pictures asked for, so exactly the other one
    // must be reported.
    for (const char* layer : {"hill(2)", "(old)hill"}) {
        Transform& root = Add(layer, nullptr);
        AddSprite("oak", &root);
        AddSprite("elm", &root);
        FixedSprite::CorrectSprite(&root, "18");
    }
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("no picture 'hill_elm.png' in '"), HasSubstr("/MapArt/hill'"),
                                      HasSubstr("no picture '(old)hill_oak.png' in '"), HasSubstr("/MapArt/(old)hill'"),
                                      Not(HasSubstr("'hill_oak.png'")), Not(HasSubstr("'(old)hill_elm.png'"))));
}

TEST_F(SceneToolsTest, SnappingKeepsTheFirstPieceOfEachGrid) {
    Start();
    Transform &hills = Add("hills", nullptr), &lakes = Add("lakes", nullptr);
    // Both 2.5 and the twin's 2.8 snap to x 2.6, and 0.1 and -0.1 to y 0, so the twin falls on a
    // taken point and is removed. The z of 4 is reset to 0.
    const Transform& first = Add("first", &hills, {2.5f, 0.1f, 4});
    Add("twin", &hills, {2.8f, -0.1f, 0});
    Add("latecomer", &lakes, {2.6f, -0.7f, 0});
    const Transform& pond = Add("pond", &lakes, {0.1f, -0.8f, 0});

    std::set<GridPoint> taken;
    // A null root is accepted and takes no points.
    FixedSprite::CorrectStaticObjects(nullptr, taken, false);
    FixedSprite::CorrectStaticObjects(&hills, taken, false);
    // The set carries over from the hills, so the order of the calls decides who stays. With the
    // flag set, pieces rest 0.65 lower yet share the same grid: the latecomer at y -0.7 collides
    // with `first` at y 0.
    FixedSprite::CorrectStaticObjects(&lakes, taken, true);
    EXPECT_EQ(hills.ChildCount() + lakes.ChildCount(), 2);
    EXPECT_EQ(first.Position(), Vector3(2.6f, 0, 0));
    EXPECT_EQ(pond.Position(), Vector3(0, -0.65f, 0));
    EXPECT_THAT(Log(), HasSubstr("twin\nlatecomer\n"));
}

TEST_F(SceneToolsTest, FormatOrderPutsWhatIsHigherBehind) {
    auto& tool = Place<FormatPVEMapOrder>(R"({"position": [9, 9, 9], "components": [{"class": "FormatPVEMapOrder"}],
        "children": [{"name": "bare", "position": [3, 7, 0], "children": [{"name": "deep"}]}]})");
    SpriteRenderer& sprite = AddSprite("sprite", it);
    sprite.SetSortingOrder(5);
    tool.FormatOrder();
    // The y of 7 is copied into z, which puts higher objects farther back.
    EXPECT_EQ(it->Find("bare")->Position(), Vector3(3, 7, 7));
    EXPECT_EQ(it->Find("bare/deep")->GetSceneObject().Layer(), Layers::FromName("ProgramerUsage_PVE"));
    EXPECT_EQ(sprite.SortingLayerName(), "48");
    EXPECT_EQ(sprite.SortingOrder(), 0);
}

TEST_F(SceneToolsTest, FloorsAreAddedAndTheirBlocksEmptied) {
    auto& tool = Place<Editor_createFloor>(R"({"position": [5, 0, 0],
        "components": [{"class": "Editor_createFloor", "FloorCount": 3}],
        "children": [{"name": "ground", "children": [{"name": "bare"},
            {"name": "block", "children": [{"name": "wall"}, {"name": "out_root", "children": [{}, {}]}]}]}]})");
    // The existing ground counts as the first floor, so a count of 3 adds only "2" and "3".
    tool.ReFreshFloorCount();
    // Lowering the count removes nothing; both added floors are still in the list below.
    tool.FloorCount = 1;
    tool.ReFreshFloorCount();
    // Only the children of out_root go: the wall beside it stays, and the block without an
    // out_root is passed over.
    tool.RemoveAllRoad();
    std::string names;
    for (const SceneObject* object : it->GetSceneObject().Subtree())
        names += object->Name() + " ";
    EXPECT_EQ(names, "it ground bare block wall out_root 2 3 ");
    EXPECT_EQ(it->Find("3")->Position(), Vector3(5, 0, 0));
}

TEST_F(SceneToolsTest, LevelBlocksLoadAsAnAsset) {
    Source("assets/bridge.template", "{}");
    Source("assets/blocks.asset",
           R"({"class": "LevelBlocks",
        "Blocks": [{"Name": "Bridge", "Template": {"$asset": "bridge.template"}, "Size": 3}]})");
    const auto* asset = dynamic_cast<LevelBlocks*>(Eval("load 'blocks.asset'").GetObject());
    ASSERT_TRUE(asset);
    // The binding follows the declaration order of the members, so reordering them breaks this
    // line. The object is called "bridge" after its template file, independently of the entry's
    // Name.
    const auto& [name, object, size] = asset->Blocks.at(0);
    EXPECT_EQ(std::tuple(name, object->Name(), size), std::tuple("Bridge", "bridge", 3));
}

} // namespace
} // namespace qx::test
