#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Random.h"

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
    EXPECT_FALSE(e.physics().Raycast({0, 10, 0}, {0, -1, 0}, 100, hit, 1u << 8))
        << "hidden objects are not hit";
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

TEST(Raycast, AVolumeTheRayStartsInsideIsNotHit) {
    // A box and a ball, one turned, each with a ball 6 units beyond it along +z.
    struct Caso {
        const char* que;
        bool caja;
        float giro_y;
        Vec3 origen;
    };
    const Caso casos[] = {
        {"at the centre of a box", true, 0, {0, 0, 0}},
        {"near a face of a box, heading out", true, 0, {0, 0, 1.9f}},
        {"near the back face of a box, heading through it", true, 0, {0, 0, -1.9f}},
        {"inside a turned box", true, 30, {0, 0, 0.5f}},
        {"inside a ball", false, 0, {0, 0, -0.5f}},
    };
    for (const Caso& caso : casos) {
        Engine e;
        GameObject* inner = e.CreateObject("inner");
        if (caso.caja)
            Collider::AddBox(*inner, {3, 2, 4});
        else
            Collider::AddSphere(*inner, 1.5f);
        inner->transform().SetEulerAngles({0, caso.giro_y, 0});
        GameObject* beyond = e.CreateObject("beyond");
        Collider::AddSphere(*beyond, 1);
        beyond->transform().localPosition = {0, 0, 8};

        RaycastHit hit;
        ASSERT_TRUE(e.physics().Raycast(caso.origen, {0, 0, 1}, 20, hit)) << caso.que;
        EXPECT_EQ(hit.gameObject, beyond) << caso.que;
        EXPECT_NEAR(hit.distance, 7 - caso.origen.z, 1e-4) << caso.que;
        Collider* among[] = {inner->GetComponent<Collider>(), beyond->GetComponent<Collider>()};
        ASSERT_TRUE(e.physics().RaycastAmong(among, caso.origen, {0, 0, 1}, 20, hit)) << caso.que;
        EXPECT_EQ(hit.gameObject, beyond) << caso.que;
        beyond->SetActive(false);
        EXPECT_FALSE(e.physics().Raycast(caso.origen, {0, 0, 1}, 20, hit)) << caso.que;
        EXPECT_TRUE(e.physics().Raycast(caso.origen + Vec3{0, 0, -10}, {0, 0, 1}, 20, hit))
            << caso.que << ": from outside it is hit";
        EXPECT_EQ(hit.gameObject, inner) << caso.que;
    }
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

namespace {
// Ground-plane corners of a box turned about the vertical, in order round it.
std::array<std::array<float, 2>, 4> Corners(const GameObject& o, const Vec3& size) {
    std::array<std::array<float, 2>, 4> out{};
    const float sx[] = {-1, 1, 1, -1}, sz[] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        Vec3 p = o.transform().TransformPoint({sx[k] * size.x / 2, 0, sz[k] * size.z / 2});
        out[static_cast<std::size_t>(k)] = {p.x, p.z};
    }
    return out;
}
float Side(const std::array<float, 2>& a, const std::array<float, 2>& b, const std::array<float, 2>& p) {
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
}
bool Inside(const std::array<std::array<float, 2>, 4>& poly, const std::array<float, 2>& p) {
    for (std::size_t k = 0; k < 4; ++k)
        if (Side(poly[k], poly[(k + 1) % 4], p) < 0) return false;
    return true;
}
bool Crossing(const std::array<float, 2>& a, const std::array<float, 2>& b, const std::array<float, 2>& c,
              const std::array<float, 2>& d) {
    return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}
// Rectangles meet when a corner of one lies in the other or two edges cross.
bool RectanglesMeet(const std::array<std::array<float, 2>, 4>& p,
                    const std::array<std::array<float, 2>, 4>& q) {
    for (std::size_t k = 0; k < 4; ++k)
        if (Inside(p, q[k]) || Inside(q, p[k])) return true;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (Crossing(p[i], p[(i + 1) % 4], q[j], q[(j + 1) % 4])) return true;
    return false;
}
}  // namespace

TEST(Contacts, BoxesTurnedAboutTheVerticalOverlapExactlyWhenTheirFootprintsAndHeightsDo) {
    Engine e;
    GameObject* a = e.CreateObject("a");
    GameObject* b = e.CreateObject("b");
    Random random(5);
    int met = 0, apart = 0;
    for (int k = 0; k < 20000; ++k) {
        Vec3 size_a{random.Real(0.5f, 3), random.Real(0.5f, 2), random.Real(0.5f, 6)};
        Vec3 size_b{random.Real(0.5f, 3), random.Real(0.5f, 2), random.Real(0.5f, 6)};
        Collider* ca = Collider::AddBox(*a, size_a);
        Collider* cb = Collider::AddBox(*b, size_b);
        a->transform().localPosition = {0, 0, 0};
        a->transform().localRotation = Quaternion::Euler(0, random.Real(0, 360), 0);
        float dy = random.Real(-2, 2);
        b->transform().localPosition = {random.Real(-6, 6), dy, random.Real(-6, 6)};
        b->transform().localRotation = Quaternion::Euler(0, random.Real(0, 360), 0);
        bool expected = RectanglesMeet(Corners(*a, size_a), Corners(*b, size_b)) &&
                        std::fabs(dy) <= (size_a.y + size_b.y) / 2;
        EXPECT_EQ(Physics::Overlap(*ca, *cb), expected) << "case " << k;
        (expected ? met : apart)++;
        e.Destroy(ca);
        e.Destroy(cb);
    }
    EXPECT_GT(met, 2000);
    EXPECT_GT(apart, 2000);
}
