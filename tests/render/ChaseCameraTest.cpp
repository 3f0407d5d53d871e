#include <gtest/gtest.h>

#include "platform/ChaseCamera.h"
#include "platform/Engine.h"

using namespace engine;

namespace {
struct Rig {
    Engine e;
    GameObject* car = e.CreateObject("Coche");
    GameObject* rear = e.CreateObject("ObjetivoCamaraTrasera", car);
    GameObject* front = e.CreateObject("ObjetivoCamara", car);
    ChaseCamera* chase = nullptr;
    Rig() {
        e.SetDrawsFrames(true);
        front->transform().localRotation = Quaternion::Euler(0, 180, 0);
        chase = e.CreateObject("CamaraExterior")->AddComponent<ChaseCamera>();
        chase->targets = {front, rear};
        chase->targetIndex = 1;
        chase->distance = 10;
        chase->height = 4;
    }
};
}  // namespace

TEST(ChaseCamera, RestsBehindAndAboveTheTargetLookingAtIt) {
    Rig r;
    r.e.Step();
    Vec3 cam = r.chase->transform().position();
    EXPECT_NEAR(cam.x, 0, 1e-3);
    EXPECT_NEAR(cam.y, 4, 1e-3);
    EXPECT_NEAR(cam.z, -10, 1e-3);
    Vec3 to_target = (Vec3{0, 1, 0} - cam).Normalized();
    EXPECT_NEAR(Vec3::Dot(r.chase->transform().forward(), to_target), 1.0f, 1e-4);
}

TEST(ChaseCamera, TurnsAfterTheCarGraduallyAndSwitchesTargets) {
    Rig r;
    r.e.Step();
    r.car->transform().SetEulerAngles({0, 90, 0});  // car now faces +x
    r.e.Step();
    Vec3 cam = r.chase->transform().position();
    // One frame of damping: the camera has started to swing round, but is far from behind the car.
    EXPECT_LT(cam.x, -0.1f);
    EXPECT_GT(cam.x, -5.0f);
    for (int i = 0; i < 300; ++i) r.e.Step();
    cam = r.chase->transform().position();
    EXPECT_NEAR(cam.x, -10, 0.05);
    EXPECT_NEAR(cam.z, 0, 0.05);

    r.chase->SetTarget(0);  // front view: behind the reversed target, i.e. ahead of the car
    for (int i = 0; i < 300; ++i) r.e.Step();
    EXPECT_NEAR(r.chase->transform().position().x, 10, 0.05);
    r.chase->SetTarget(7);  // no such target: ignored
    EXPECT_EQ(r.chase->targetIndex, 0);
}

TEST(ChaseCamera, StandsStillWhileTheGameIsPaused) {
    Rig r;
    r.e.Step();
    r.car->transform().SetEulerAngles({0, 90, 0});
    r.e.clock().SetTimeScale(0);
    Vec3 before = r.chase->transform().position();
    for (int i = 0; i < 10; ++i) r.e.Step();
    EXPECT_NEAR(Vec3::Distance(before, r.chase->transform().position()), 0, 1e-4);
}

TEST(ChaseCamera, WaitsWhileNoFrameIsDrawnAndSnapsBehindWhenDrawingStarts) {
    Rig r;
    r.e.SetDrawsFrames(false);
    r.e.Step();
    Vec3 rest = r.chase->transform().position();
    r.car->transform().SetEulerAngles({0, 90, 0});
    for (int i = 0; i < 30; ++i) r.e.Step();
    EXPECT_NEAR(Vec3::Distance(rest, r.chase->transform().position()), 0, 1e-4) << "nobody sees it move";
    r.e.SetDrawsFrames(true);
    r.e.Step();
    Vec3 cam = r.chase->transform().position();
    EXPECT_NEAR(cam.x, -10, 1e-3) << "at once behind the turned car, not swinging round";
    EXPECT_NEAR(cam.z, 0, 1e-3);
}
