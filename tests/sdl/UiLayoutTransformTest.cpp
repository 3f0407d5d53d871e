// Interface elements drawn scaled and turned: a beating badge grows about its pivot and takes its
// children along; a turning wheel gets turned corners and bounds that hold them.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/sdl/UiLayout.h"

using namespace engine;
using engine::sdl::UiLayout;

namespace {
struct Lienzo {
    Engine e;
    GameObject* canvas = e.CreateObject("Canvas");
    UiLayout layout;
    Lienzo() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
    }
    // A box centred on `centro` (reference units from the bottom left).
    GameObject* Caja(const std::string& nombre, Vec2 centro, Vec2 tamano, GameObject* padre = nullptr) {
        GameObject* o = e.CreateObject(nombre, padre ? padre : canvas);
        o->AddComponent<RectTransform>()->Place({0, 0}, centro, tamano);
        o->AddComponent<Image>();
        return o;
    }
    const UiLayout::Element& De(GameObject* o) {
        layout.Build(e, 1920, 1080);
        return *layout.ById(o->instanceId());
    }
};

void ExpectRect(const RectTransform::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

TEST(UiLayoutTransform, AScaledBadgeGrowsAboutItsPivotAndTakesItsChildrenAlong) {
    Lienzo l;
    GameObject* insignia = l.Caja("Insignia", {500, 300}, {100, 100});
    GameObject* signo = l.Caja("Signo", {75, 50}, {20, 20}, insignia);  // right of the badge's middle
    signo->AddComponent<Text>()->text = "!";
    ExpectRect(l.De(insignia).rect, 450, 250, 100, 100);
    EXPECT_FLOAT_EQ(l.De(signo).textScale, 1.0f);

    insignia->transform().localScale = {1.5f, 1.5f, 1};
    ExpectRect(l.De(insignia).rect, 425, 225, 150, 150);
    EXPECT_FALSE(l.De(insignia).turned);
    // The child's centre (525, 300) moves away from the badge's centre by the same factor.
    ExpectRect(l.De(signo).rect, 522.5f, 285, 30, 30);
    EXPECT_NEAR(l.De(signo).textScale, 1.5f, 1e-5f);
}

TEST(UiLayoutTransform, ATurnedWheelHasTurnedCornersWithinItsBounds) {
    Lienzo l;
    GameObject* rueda = l.Caja("Rueda", {800, 400}, {200, 100});
    rueda->transform().localRotation = Quaternion::AngleAxis(90, {0, 0, 1});
    const UiLayout::Element& e = l.De(rueda);
    ASSERT_TRUE(e.turned);
    // A quarter turn anticlockwise: the bottom-left corner goes to the bottom right, and so on.
    const Vec2 esperadas[4] = {{850, 300}, {850, 500}, {750, 500}, {750, 300}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(e.corners[k].x, esperadas[k].x, 1e-3f) << k;
        EXPECT_NEAR(e.corners[k].y, esperadas[k].y, 1e-3f) << k;
    }
    ExpectRect(e.rect, 750, 300, 100, 200);
}
