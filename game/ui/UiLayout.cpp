/*
 * Creates UI objects in layers: AddRect makes a named child with a rectangle, AddImage and AddText
 * put a picture or a text on such a child, and AddButton builds on AddImage. New objects go into
 * the current world, so that world must exist before a helper is called. The helpers that make a
 * single element return its component, so a caller can go on to set what the parameters leave out.
 */
#include "game/ui/UiLayout.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Main::Scripts::UiLayout {

engine::UiRect& AddRect(engine::Transform& parent, std::string name, const Placement& placement) {
    engine::SceneObject& object = engine::World::Current().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and the
    // size delta below is its full size.
    rect.SetAnchors(placement.anchor, placement.anchor);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return rect;
}

engine::UiRect& AddStretched(engine::Transform& parent, std::string name) {
    engine::SceneObject& object = engine::World::Current().CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors already span the parent, so a zero size delta keeps the rectangle exactly as
    // large as the parent.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::Image& AddImage(engine::Transform& parent, std::string name, const Placement& placement,
                        glm::vec4 color, std::string sprite) {
    auto& image =
        AddRect(parent, std::move(name), placement).sceneObject().AddComponent<engine::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

engine::Text& AddText(engine::Transform& parent, std::string name, const Placement& placement,
                      std::string text, float fontSize, glm::vec4 color,
                      engine::Text::Alignment alignment) {
    auto& label =
        AddRect(parent, std::move(name), placement).sceneObject().AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

engine::Button& AddButton(engine::Transform& parent, std::string name, const Placement& placement,
                          glm::vec4 color, std::string caption, float fontSize) {
    engine::Image& face = AddImage(parent, std::move(name), placement, color);
    auto& button = face.sceneObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    if (!caption.empty()) {
        // Stretching the caption over the face makes it follow the button's size without a
        // placement of its own.
        auto& label =
            AddStretched(face.transform(), "Caption").sceneObject().AddComponent<engine::Text>();
        label.text = std::move(caption);
        label.fontSize = fontSize;
        label.color = Colors::kWhite;
    }
    return button;
}

void AddVideoBadge(engine::Transform& button) {
    // The pivot stays at the default centre, so the badge straddles the corner: its centre is 10
    // units inside both edges, and it sticks out 55 - 10 = 45 units to the right and 38 - 10 = 28
    // above.
    engine::Image& badge =
        AddImage(button, "VideoBadge",
                 {.anchor = {1.0f, 1.0f}, .position = {-10.0f, -10.0f}, .size = {110.0f, 76.0f}},
                 Colors::kInk);
    badge.raycastTarget = false;
    AddText(badge.transform(), "Text", {.size = {110.0f, 76.0f}}, "AD", 44.0f);
}

}  // namespace Main::Scripts::UiLayout
