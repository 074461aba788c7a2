/*
 * Checks that a small trigger on a turning wheel is noticed by a fixed needle even when it jumps
 * past between two frames. The fixture places four pegs on a wheel and a recorder on the needle;
 * turnWheelTo sets an angle and runs one frame, in which the engine compares the old and new
 * places. The recorder appends the name of each peg it meets, so its text shows both order and
 * repeats.
 */
#include "engine/ui/flat_trigger.h"

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

class EntryRecorder : public Behaviour {
public:
    std::string entered;

private:
    void onFlatTriggerEnter(FlatTrigger& other) override { entered += other.object().name; }
};

/// A wheel with the pegs "a" to "d", of which "a" reaches the needle after a clockwise turn of 45 degrees.
class FlatTriggerTest : public testing::Test {
protected:
    FlatTriggerTest() {
        canvas.add<Canvas>();
        float angle = 45;
        for (const char* name : {"a", "b", "c", "d"}) {
            addRect(wheel, name, centred({}, turned({0, 250}, angle))).add<FlatTrigger>().radius = 5;
            angle += 90;
        }
        // A first frame with the wheel at rest gives the triggers a starting place before the
        // first turn.
        run.frame();
    }

    void turnWheelTo(float degrees) {
        wheel.setLocalEuler({0, 0, degrees});
        run.frame();
    }

    TestRun run;
    Object& canvas = createObject("Canvas");
    Object& wheel = addRect(canvas, "Wheel", centred({500, 500}));
    FlatTrigger& needle = addRect(canvas, "Needle", centred({}, {0, 255})).add<FlatTrigger>();
    EntryRecorder& recorder = needle.object().add<EntryRecorder>();
};

TEST_F(FlatTriggerTest, ReportsEveryPegOnceAndInOrderAtAnySpeed) {
    float angle = 0;
    for (const float step : {1.0f, 45.0f, 120.0f, 270.0f}) {
        // Three full turns at each speed. The steps divide 1080 evenly into 1080, 24, 9 and 4
        // frames, so the next speed starts from the same position. At 270 degrees a frame, three
        // pegs pass within one frame.
        for (const float end = angle - 1080; angle > end;) turnWheelTo(angle -= step);
        EXPECT_EQ(std::exchange(recorder.entered, {}), "abcdabcdabcd") << step << " degrees a frame";
    }
}

TEST_F(FlatTriggerTest, MissesWhatPassesWhileItIsDisabled) {
    needle.setEnabled(false);
    // Peg "a" passes at 45 degrees while the needle is off, and "b" stops right under it at 135.
    // After the needle is switched on, "b" is therefore reported, once in three frames, and "a" is
    // lost.
    turnWheelTo(-135);
    needle.setEnabled(true);
    run.frame(3);
    EXPECT_EQ(recorder.entered, "b");
}

}  // namespace
}  // namespace tocalune
