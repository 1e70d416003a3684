/*
 * Builds the open list from scratch each time it is shown and destroys it when it closes, so later
 * changes to the options appear at the next opening. The list is one object under the root canvas,
 * holding a full-size blocker button and a panel with one button per option. Clicks on these call
 * back into the dropdown, which closes the list and then sets the value. The reference to that
 * list object is the only open or closed state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Dropdown) {}

namespace {

constexpr Color kPanel{0xFF / 255.0f, 0xF6 / 255.0f, 0xE8 / 255.0f, 1};       // cream
constexpr Color kChosen{0x5A / 255.0f, 0xA9 / 255.0f, 0xE6 / 255.0f, 0.35f};  // sky, faint
constexpr Color kClear{1, 1, 1, 0};

// With the anchors on the parent's opposite corners, the size delta is added to the parent's size:
// zero fills the parent, while the -48 given to item labels makes them 48 units narrower than
// their item.
RectTransform& Stretched(SceneObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return *rect;
}

Button& AddButton(SceneObject& object, Color color) {
    auto* image = object.AddComponent<Image>();
    image->color = color;
    auto* button = object.AddComponent<Button>();
    button->targetGraphic = image;
    return *button;
}

}  // namespace

void Dropdown::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("options", options);
    visitor.Field("value", value_);
    visitor.Field("captionText", captionText);
    visitor.Field("itemHeight", itemHeight);
}

void Dropdown::Awake() {
    Selectable::Awake();
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::RefreshCaption() {
    if (!captionText) return;
    // A value read from a layout is not clamped, so it can lie outside the options; the caption is
    // then blank instead of reading past the end.
    const bool inRange = value_ >= 0 && value_ < static_cast<int>(options.size());
    captionText->SetText(inRange ? options[static_cast<std::size_t>(value_)] : std::string());
}

void Dropdown::SetValueWithoutNotify(int value) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is handled first because
    // std::clamp needs an upper bound not below the lower one, and here it would be -1.
    value_ = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshCaption();
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and value 2, setting 9 gives 2 again and raises
    // nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::Pick(int index) {
    // Closing first means that listeners of the change find the list already closed, and may open
    // it again without it being closed after them.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    // Drops any list still open, so that there is at most one, built from the current options.
    Hide();
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = own ? own->RootCanvas() : nullptr;
    if (!canvas) return;
    Engine& engine = Engine::Current();
    SceneObject& root = canvas->gameObject();
    SceneObject& list = engine.CreateObject("Dropdown List", &root);
    list_ = &list;
    Stretched(list);

    // Created before the panel, so it is the earlier sibling and the panel lies over it: item
    // presses reach the items, and presses elsewhere reach the blocker.
    SceneObject& blocker = engine.CreateObject("Blocker", &list);
    Stretched(blocker);
    AddButton(blocker, kClear).onClick.Subscribe(*this, [this] { Hide(); });

    // Below the dropdown, as wide as it.
    Vec2 corner;
    // The panel hangs by its top left pivot from this corner, in canvas coordinates, or from the
    // zero point when the conversion fails. Five options of height 96 make it 480 units tall.
    if (!canvas->CanvasRect().ScreenToLocal(own->ScreenCorners()[0], corner)) corner = {};
    SceneObject& panel = engine.CreateObject("Panel", &list);
    auto* panelRect = panel.AddComponent<RectTransform>();
    panelRect->SetPivot({0, 1});
    panelRect->SetSizeDelta({own->Size().x, itemHeight * static_cast<float>(options.size())});
    panelRect->SetAnchoredPosition(corner);
    panel.AddComponent<Image>()->color = kPanel;
    auto* column = panel.AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;

    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = engine.CreateObject("Item " + std::to_string(i), &panel);
        item.AddComponent<RectTransform>()->SetSizeDelta({own->Size().x, itemHeight});
        const int index = static_cast<int>(i);
        AddButton(item, index == value_ ? kChosen : kClear).onClick.Subscribe(*this, [this, index] {
            Pick(index);
        });
        SceneObject& label = engine.CreateObject("Label", &item);
        Stretched(label).SetSizeDelta({-48, 0});
        auto* text = label.AddComponent<Text>();
        text->SetText(options[i]);
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
        if (captionText) {
            text->font = captionText->font;
            text->fontSize = captionText->fontSize;
        }
    }
    // Lays the new objects out at once, so their rectangles are usable as soon as this returns.
    Canvas::ForceUpdateCanvases();
}

void Dropdown::Hide() {
    // This also runs while things are torn down, when the engine may be gone or the list already
    // on its way out with its canvas; then only the reference is dropped.
    Engine* engine = Engine::CurrentOrNull();
    if (engine && list_ && !list_->IsDestroying()) engine->Destroy(list_.Get());
    list_.Reset();
}

std::vector<Button*> Dropdown::Items() const {
    std::vector<Button*> items;
    if (!list_) return items;
    // Found by the name given in Show, so the two must match.
    if (SceneObject* panel = list_->FindChild("Panel")) {
        for (const auto& child : panel->Children()) {
            if (Button* button = child->GetComponent<Button>()) items.push_back(button);
        }
    }
    return items;
}

void Dropdown::Click() {
    if (!IsInteractable()) return;
    Select();
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnUiClick(const UiPointer&) {
    Click();
}

}  // namespace engine
