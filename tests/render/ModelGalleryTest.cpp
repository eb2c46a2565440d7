// The model gallery as the window shows it: a box's blend weight changes the mesh drawn.
#include <algorithm>

#include "ModelGallery.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/graphics/BlendShapeRenderer.h"
#include "render/RenderFixture.h"

namespace {

class ModelGalleryTest : public test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        cashcrop::RegisterModelGallery(*world);
        world->scenes().LoadSceneNow("ModelGallery");
    }
    [[nodiscard]] engine::BlendShapeRenderer& Box(const char* name) const {
        engine::SceneObject* object = world->scenes().activeScene().FindRoot(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::BlendShapeRenderer>();
    }
    // The gallery's blend-shape boxes are lilac: blue and red over green.
    static bool Lilac(glm::ivec4 c) { return c.b > c.g + 50 && c.r > c.g + 20; }
    // The widest lilac run across the picture left of the point between the two boxes: the
    // box that changes, as wide as it shows.
    [[nodiscard]] static int ChangingBoxWidth(const engine::PixelImage& image) {
        const engine::Camera* camera = engine::Camera::main();
        const float between = camera->WorldToViewportPoint({1.2f, 0.5f, 9.4f}).x;
        const int right = static_cast<int>(between * static_cast<float>(image.width));
        int widest = 0;
        for (int y = 0; y < image.height; ++y) {
            int width = 0;
            for (int x = 0; x < right; ++x) {
                width += Lilac(glm::ivec4(image.At(x, y))) ? 1 : 0;
            }
            widest = std::max(widest, width);
        }
        return widest;
    }
};

TEST_F(ModelGalleryTest, ABlendWeightReshapesTheBoxOnScreen) {
    engine::BlendShapeRenderer& box = Box("BlendBox");
    const engine::BlendShapeRenderer& squashed = Box("BlendBoxSquashed");
    EXPECT_EQ(squashed.GetBlendShapeWeight(0), 1.0f);
    const int upright = ChangingBoxWidth(Frame());
    EXPECT_GT(upright, 4);

    // Squashed, the box is half again as wide.
    box.SetBlendShapeWeight(box.GetBlendShapeIndex("Squash"), 1.0f);
    const int flattened = ChangingBoxWidth(Frame());
    EXPECT_NEAR(flattened, upright * 1.5f, upright * 0.2f);

    box.SetBlendShapeWeight(0, 0.0f);
    EXPECT_EQ(ChangingBoxWidth(Frame()), upright);
}

}  // namespace
