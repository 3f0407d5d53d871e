#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Screen.h"

using namespace engine;

TEST(Camera, ProjectsPointsInFrontOntoTheViewportAndBack) {
    Engine e;
    Screen::Set(1280, 720);
    GameObject* o = e.CreateObject("Cam");
    auto* cam = o->AddComponent<Camera>();
    o->transform().SetPosition({0, 10, -20});
    o->transform().LookAt({0, 0, 0});
    Vec3 ndc = (cam->ProjectionMatrix() * cam->ViewMatrix()).MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(ndc.x, 0, 1e-4);
    EXPECT_NEAR(ndc.y, 0, 1e-4);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    // A point to the right of the camera lands right of centre (left-handed frame).
    EXPECT_GT((cam->ProjectionMatrix() * cam->ViewMatrix()).MultiplyPoint({5, 0, 0}).x, 0);

    Vec3 origin, dir;
    cam->ScreenPointToRay(640, 360, origin, dir);
    Vec3 expected = (Vec3{0, 0, 0} - o->transform().position()).Normalized();
    EXPECT_NEAR(Vec3::Dot(dir, expected), 1.0f, 1e-4);
    Screen::Set(1920, 1080);
}

TEST(Camera, OrthographicSizeIsHalfTheVisibleHeightAndPixelRectsRoundTrip) {
    Engine e;
    Screen::Set(1920, 1080);
    GameObject* o = e.CreateObject("Minimap");
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 900;
    cam->SetPixelRect(364.8f, 580.8f, 384, 384);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    auto px = cam->pixelRect();
    EXPECT_NEAR(px.x, 364.8f, 1e-3);
    EXPECT_NEAR(px.height, 384, 1e-3);
    o->transform().SetPosition({0, 100, 0});
    o->transform().SetEulerAngles({90, 0, 0});
    Mat4 vp = cam->ProjectionMatrix() * cam->ViewMatrix();
    EXPECT_NEAR(vp.MultiplyPoint({0, 0, 900}).y, 1.0f, 1e-3);  // world +z is up on a top-down map
    EXPECT_NEAR(vp.MultiplyPoint({900, 0, 0}).x, 1.0f, 1e-3);
}

TEST(Camera, CullingMaskAndDrawOrder) {
    Engine e;
    auto* a = e.CreateObject("A")->AddComponent<Camera>();
    auto* b = e.CreateObject("B")->AddComponent<Camera>();
    a->depth = 5;
    b->depth = -1;
    b->cullingMask = Camera::LayerBit(9);
    EXPECT_TRUE(b->DrawsLayer(9));
    EXPECT_FALSE(b->DrawsLayer(0));
    EXPECT_FALSE(b->DrawsLayer(40));
    auto order = Camera::AllInDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], b);
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::AllInDrawOrder().size(), 1u);
}
