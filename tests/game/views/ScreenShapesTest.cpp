// The pop-ups and the widget gallery drawn into windows of the shapes players have: 16:9, a 4:3
// tablet, a 20:9 phone and a portrait window. Coarse properties of the frame, never exact pixels:
// every pop-up and panel lies whole inside the game area, the gallery's panels do not overlap and its
// list rows show their words, and a portrait window shows bars instead of cropping the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/device/GameArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/views/ViewController.h"
#include "tests/support/FramePixels.h"
#include "tests/support/OffscreenWindow.h"

namespace Brisolo {
namespace {

using engine::Rect;
using engine::Rgba8;

struct Shape {
    const char* name;
    engine::WindowSize size;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.size.width << "x" << shape.size.height;
}

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        if (!window.Ready()) GTEST_SKIP() << "no SDL video: " << window.Problem();
        frame = engine::GameAreaOf(GetParam().size.width, GetParam().size.height);
    }

    // Inside the game area, to a pixel.
    void ExpectWhole(const Rect& r, const std::string& what) const {
        EXPECT_GE(r.x, frame.x - 1.0f) << what;
        EXPECT_GE(r.y, frame.y - 1.0f) << what;
        EXPECT_LE(r.x + r.width, frame.x + frame.width + 1.0f) << what;
        EXPECT_LE(r.y + r.height, frame.y + frame.height + 1.0f) << what;
        EXPECT_GT(r.width, 0) << what;
    }
    // Screen rectangles are relative to the game area; the captured frame is the whole window.
    Rect InWindow(Rect r) const {
        r.x += static_cast<float>(frame.x);
        r.y += static_cast<float>(frame.y);
        return r;
    }
    Rect ScreenRectOf(const engine::SceneObject& object) const {
        return InWindow(object.GetComponent<engine::RectTransform>()->ScreenRect());
    }

    test_support::OffscreenWindow window{GetParam().size};
    engine::GameArea frame;
};

bool IsInk(const Rgba8& p) {
    return p.r < 110 && p.g < 100 && p.b < 90;
}

TEST_P(ScreenShapesTest, PopupsStayWhole) {
    const char* layouts[] = {"ui/VideoOfferPopup",    "ui/VideoRewardPopup", "ui/VideoGiveupPopup",
                             "ui/GenericErrorPopup",  "ui/InformationPopUp", "ui/SetLocalization",
                             "ui/PrivacyConsent",     "ui/LocalAdVideo",     "ui/PauseScreen",
                             "ui/StageOverviewScreen"};
    engine::DocumentSource& documents = *window.Engine().Service<engine::DocumentSource>();
    for (const char* key : layouts) {
        SCOPED_TRACE(key);
        std::string error;
        auto layout = documents.LoadDocument(key, error);
        ASSERT_TRUE(layout) << error;
        engine::SceneObject* root = engine::InstantiatePrefab(*layout);
        ASSERT_NE(root, nullptr);
        engine::SceneObject* content = root;
        if (auto* view = root->GetComponent<ViewController>()) {
            view->animated = false;
            view->OpenView();
            content = view->viewContent.Get();
        } else if (engine::SceneObject* panel = root->FindChild("Content")) {
            content = panel;
        } else if (engine::SceneObject* screen = root->FindChild("Screen")) {
            content = screen;
        }
        ASSERT_NE(content, nullptr);
        window.Frames(60);  // past any fade-in
        const engine::Bitmap shot = window.Capture();

        const Rect panel = ScreenRectOf(*content);
        ExpectWhole(panel, content->Path());
        for (engine::Text* text : content->GetComponentsInChildren<engine::Text>()) {
            if (!text->text().empty())
                ExpectWhole(ScreenRectOf(text->gameObject()), text->gameObject().Path());
        }
        // The panel is drawn where its rectangle is: near each corner (inside the rounding) and in the
        // middle the pixels are the panel's, not the backdrop's around it.
        const Rgba8 outside =
            shot.At(std::max(0, static_cast<int>(panel.x) - 4), static_cast<int>(panel.y + panel.height / 2));
        const float inset = std::min(panel.width, panel.height) * 0.12f;
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{
                 {panel.x + inset, panel.y + inset},
                 {panel.x + panel.width - inset, panel.y + inset},
                 {panel.x + inset, panel.y + panel.height - inset},
                 {panel.x + panel.width - inset, panel.y + panel.height - inset}}) {
            const Rect spot{x - 2, y - 2, 4, 4};
            EXPECT_LT(test_support::Share(shot, spot,
                                          [&](const Rgba8& p) { return test_support::Near(p, outside, 6); }),
                      0.5)
                << "at " << x << "," << y;
        }
        window.Engine().DestroyImmediate(root);
    }
}

TEST_P(ScreenShapesTest, TheGallerysPanelsStayApartAndItsRowsShowTheirWords) {
    auto load = window.Engine().Service<engine::SceneSystem>()->LoadSceneAsync("gallery",
                                                                               engine::LoadSceneMode::Single);
    window.Frames(30);
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    const engine::Bitmap shot = window.Capture();

    std::vector<std::pair<std::string, Rect>> panels;
    for (const char* path :
         {"Showcase/Gallery/Panel", "Showcase/GalleryHud/Title", "Showcase/GalleryHud/RichText"}) {
        engine::SceneObject* object = window.Engine().Find(path);
        ASSERT_NE(object, nullptr) << path;
        panels.emplace_back(path, ScreenRectOf(*object));
        ExpectWhole(panels.back().second, path);
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        for (std::size_t j = i + 1; j < panels.size(); ++j) {
            const Rect& a = panels[i].second;
            const Rect& b = panels[j].second;
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << panels[i].first << " overlaps " << panels[j].first;
        }
    }
    // The rows in view show dark words on their full width, not a squeezed sliver.
    engine::SceneObject* list = window.Engine().Find("Showcase/Gallery/Panel/List/Viewport/Content");
    ASSERT_NE(list, nullptr);
    const Rect viewport = ScreenRectOf(*window.Engine().Find("Showcase/Gallery/Panel/List/Viewport"));
    int shown = 0;
    for (const auto& row : list->Children()) {
        const Rect label = ScreenRectOf(*row->FindChild("Label"));
        if (label.y < viewport.y || label.y + label.height > viewport.y + viewport.height) continue;
        ++shown;
        EXPECT_GT(label.width, viewport.width * 0.5f) << row->Path();
        EXPECT_GT(test_support::Share(shot, label, IsInk), 0.01) << row->Path();
    }
    EXPECT_GE(shown, 2);
    // A portrait window: black bars above and below the game, the game itself whole between them.
    if (frame.y > 0) {
        const auto black = [](const Rgba8& p) { return p.r < 8 && p.g < 8 && p.b < 8; };
        EXPECT_GT(test_support::Share(
                      shot, {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.y)}, black),
                  0.99);
        EXPECT_LT(
            test_support::Share(
                shot, InWindow({0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)}),
                black),
            0.2);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Shape{"Wide16x9", {960, 540}}, Shape{"Tablet4x3", {720, 540}},
                                           Shape{"Phone20x9", {1200, 540}}, Shape{"Portrait", {720, 1280}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Brisolo
