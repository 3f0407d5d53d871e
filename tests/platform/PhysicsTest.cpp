#include <gtest/gtest.h>

#include "platform/Collider.h"
#include "platform/Engine.h"

using namespace engine;

namespace {
struct ContactCounter : Component {
    int entries = 0;
    void OnTriggerEnter(Collider&) override { ++entries; }
};
}  // namespace

TEST(Raycast, HitsTheNearestVolumeOnTheMaskedLayers) {
    Engine e;
    GameObject* road = e.CreateObject("road");
    road->layer = 8;
    Collider::AddBox(*road, {100, 1, 100});
    road->transform().localPosition = {0, -0.5f, 0};
    GameObject* ball = e.CreateObject("ball");
    Collider::AddSphere(*ball, 1);
    ball->transform().localPosition = {0, 5, 0};
    e.Step();

    RaycastHit hit;
    ASSERT_TRUE(e.physics().Raycast({0, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.gameObject, ball);
    EXPECT_NEAR(hit.point.y, 6, 1e-4);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);

    ASSERT_TRUE(e.physics().Raycast({0, 10, 0}, {0, -1, 0}, 100, hit, 1u << 8));
    EXPECT_EQ(hit.gameObject, road) << "the mask skips the ball's layer";
    EXPECT_NEAR(hit.distance, 10, 1e-4);

    EXPECT_FALSE(e.physics().Raycast({0, 10, 0}, {0, -1, 0}, 5, hit, 1u << 8)) << "too short to reach";
    EXPECT_FALSE(e.physics().Raycast({0, 10, 0}, {0, 1, 0}, 100, hit)) << "pointing away";
    road->SetActive(false);
    EXPECT_FALSE(e.physics().Raycast({0, 10, 0}, {0, -1, 0}, 100, hit, 1u << 8)) << "hidden objects are not hit";
}

TEST(Raycast, RotatedBoxesAreHitOnTheirOwnFaces) {
    Engine e;
    GameObject* wall = e.CreateObject("wall");
    Collider::AddBox(*wall, {2, 2, 2});
    wall->transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(e.physics().Raycast({-10, 0, 0}, {1, 0, 0}, 100, hit));
    EXPECT_NEAR(hit.point.x, -1.41421f, 1e-3) << "a corner of the turned box faces the ray";
}

TEST(Raycast, AmongCandidatesKeepsTheFullCastsRules) {
    // Two spheres at the same distance (the later one wins, as in the full cast), a nearer box that
    // is not a candidate, and a candidate on another layer.
    Engine e;
    GameObject* first = e.CreateObject("first");
    Collider* a = Collider::AddSphere(*first, 1);
    first->transform().localPosition = {0, 0, 5};
    GameObject* second = e.CreateObject("second");
    Collider* b = Collider::AddSphere(*second, 1);
    second->transform().localPosition = {0, 0, 5};
    GameObject* near = e.CreateObject("near");
    Collider::AddBox(*near, {1, 1, 1});
    near->transform().localPosition = {0, 0, 2};
    GameObject* other = e.CreateObject("other");
    other->layer = 3;
    Collider* c = Collider::AddSphere(*other, 1);
    other->transform().localPosition = {0, 0, 3};

    RaycastHit full, among;
    near->SetActive(false);
    ASSERT_TRUE(e.physics().Raycast({0, 0, 0}, {0, 0, 1}, 20, full, 1u << 0));
    Collider* backwards[] = {b, c, a};
    ASSERT_TRUE(e.physics().RaycastAmong(backwards, {0, 0, 0}, {0, 0, 1}, 20, among, 1u << 0));
    EXPECT_EQ(among.gameObject, full.gameObject) << "candidates are tried in the order the full cast uses";
    EXPECT_FLOAT_EQ(among.distance, 4.0f);

    near->SetActive(true);
    ASSERT_TRUE(e.physics().RaycastAmong(backwards, {0, 0, 0}, {0, 0, 1}, 20, among));
    EXPECT_EQ(among.gameObject, other) << "a volume that is not a candidate is not seen";
    first->SetActive(false);
    second->SetActive(false);
    EXPECT_FALSE(e.physics().RaycastAmong(backwards, {0, 0, 0}, {0, 0, 1}, 20, among, 1u << 0));
    EXPECT_FALSE(e.physics().RaycastAmong({}, {0, 0, 0}, {0, 0, 1}, 20, among));
}

TEST(Contacts, OneEntryPerOverlapAndNoneWhenSwitchedOff) {
    Engine e;
    GameObject* a = e.CreateObject("a");
    GameObject* b = e.CreateObject("b");
    Collider* ca = Collider::AddBox(*a, {2, 2, 4});
    Collider* cb = Collider::AddBox(*b, {2, 2, 4});
    ca->contacts = cb->contacts = true;
    auto* count_a = a->AddComponent<ContactCounter>();
    auto* count_b = b->AddComponent<ContactCounter>();
    b->transform().localPosition = {10, 0, 0};
    e.Step();
    EXPECT_EQ(count_a->entries, 0);

    b->transform().localPosition = {1.5f, 0, 0};
    for (int i = 0; i < 10; ++i) e.Step();
    EXPECT_EQ(count_a->entries, 1) << "a lasting overlap is one entry";
    EXPECT_EQ(count_b->entries, 1);

    b->transform().localPosition = {10, 0, 0};
    e.Step();
    b->transform().localPosition = {1.5f, 0, 0};
    e.Step();
    EXPECT_EQ(count_a->entries, 2) << "leaving and coming back is a new entry";

    cb->SetEnabled(false);
    b->transform().localPosition = {10, 0, 0};
    e.Step();
    b->transform().localPosition = {1.5f, 0, 0};
    e.Step();
    EXPECT_EQ(count_a->entries, 2) << "a switched-off volume reports nothing";
}
