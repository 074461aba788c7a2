/*
 * Makes people from the visitor templates and compares them by appearance. lookOf reduces a person
 * to a Look, so that two can be compared with one operator. The tests use this to show that copies
 * differ, that chosen features stay the same, and that the seed decides the outcome.
 */
#include "content/templates/slapstick.h"
#include "content/templates/visitors.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_label.h"
#include "game/tasks/task_data.h"
#include "game/visitors/visitor_task_tag.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

/// What tells one person from another at a glance: their height and the colours of every part.
struct Look {
    float stature = 0;
    std::vector<std::vector<Color>> parts;
    // Compares exactly and in order, so the same colours on parts in another order count as a
    // different look.
    bool operator==(const Look&) const = default;
};

Look lookOf(const Object& person) {
    const Ref<Object> figure = person.child("Figure");
    Look look{figure->localScale().y, {}};
    // Hidden parts are included, so whether a part happens to be showing does not affect the
    // comparison. The colours are copied, which leaves the look independent of the person.
    for (const Ref<MeshRenderer>& part : figure->getAllInChildren<MeshRenderer>(Among::All)) {
        look.parts.push_back(part->mesh->colors);
    }
    return look;
}

std::vector<Object*> copiesOf(const Template& recipe, int count) {
    std::vector<Object*> copies;
    for (int i = 0; i < count; ++i) copies.push_back(&instantiate(recipe, Vec3(static_cast<float>(i), 0, 0)));
    return copies;
}

struct VisitorLooks : testing::Test {
    TestRun run;
};

TEST_F(VisitorLooks, CopiesOfATaskVisitorAreNoTwinsButAllWearTheErrandsBadge) {
    const Template& capVisitor = visitors::taskVisitors()[1];
    const std::vector<Object*> crowd = copiesOf(capVisitor, 6);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_EQ(crowd[i]->get<VisitorTaskTag>()->relatedTaskID, task_id::cap);
        EXPECT_EQ(crowd[i]->get<Slapstick>()->badge->get<WorldLabel>()->text, "🧢");
        // Compares each copy with those before it, 15 pairs for six copies.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(lookOf(*crowd[i]), lookOf(*crowd[j])) << i << " and " << j;
    }
}

TEST_F(VisitorLooks, NaughtyOnesKeepTheirBlackAndRedWhileTheRestVaries) {
    const std::vector<Object*> gang = copiesOf(visitors::naughtyOnes()[0], 2);
    const Look first = lookOf(*gang[0]);
    const Look second = lookOf(*gang[1]);
    EXPECT_NE(first, second);
    const auto shirtOf = [](const Object& person) { return person.descendant("chest")->get<MeshRenderer>()->mesh; };
    // The looks as a whole must differ, yet the chest's colours must match, so the variation has
    // to come from elsewhere.
    EXPECT_EQ(shirtOf(*gang[0])->colors, shirtOf(*gang[1])->colors);
}

TEST_F(VisitorLooks, TheSameSeedBringsTheSameCrowd) {
    const auto crowdFrom = [](std::uint64_t seed) {
        // Replaces the shared generator before anyone is made. People from earlier calls stay in
        // the scene, but lookOf reads only the one it is given.
        random() = Random(seed);
        std::vector<Look> looks;
        for (const Template& recipe : visitors::dayTrippers()) looks.push_back(lookOf(instantiate(recipe)));
        return looks;
    };
    EXPECT_EQ(crowdFrom(3), crowdFrom(3));
    EXPECT_NE(crowdFrom(3), crowdFrom(4));
}

}  // namespace
}  // namespace tocalune
