/*
 * Arranges active children by first breaking them into lines, then placing each line by the
 * alignment. preferredHeight and arrange share the same line breaking and height sum, so they
 * agree on the space taken. A row is a grid with a practically unlimited number of columns, and a
 * column is a grid with one.
 */
#include "engine/ui/layout.h"

#include <limits>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_pose.h"

namespace tocalune {
namespace {

struct Cell {
    Object* object;
    UiPose pose;
};

struct Line {
    std::vector<Cell> cells;
    Vec2 size;
};

std::vector<Line> breakIntoLines(const Object& parent, Vec2 room, std::size_t columns, float gap) {
    std::vector<Line> lines;
    for (const auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        if (lines.empty() || lines.back().cells.size() == columns) lines.emplace_back();
        Line& line = lines.back();
        const UiPose pose = uiPose(*child, room);
        line.size.x += pose.size.x + (line.cells.empty() ? 0 : gap);
        line.size.y = std::max(line.size.y, pose.size.y);
        line.cells.push_back({child.get(), pose});
    }
    return lines;
}

float heightOf(const std::vector<Line>& lines, float gap) {
    // Starting at -gap cancels the gap added after the last line: three lines of 50 with a gap of
    // 12 give -12 + 3 * 62 = 174.
    float height = lines.empty() ? 0 : -gap;
    for (const Line& line : lines) height += line.size.y + gap;
    return height;
}

void moveCornerTo(const Cell& cell, Vec2 corner) {
    // Shifts by the difference instead of setting the position, so the child's own anchoring stays
    // in effect.
    const Vec2 shift = corner + cell.pose.pivot - cell.pose.position;
    cell.object->setLocalPosition(cell.object->localPosition() + Vec3(shift, 0));
}

}  // namespace

RowLayout::RowLayout() : Layout(std::numeric_limits<int>::max()) {}

float Layout::preferredHeight() const {
    return heightOf(breakIntoLines(object(), uiFrame(object()).size, columns_, spacing.x), spacing.y);
}

void Layout::arrange() {
    const Vec2 room = uiFrame(object()).size;
    const std::vector<Line> lines = breakIntoLines(object(), room, columns_, spacing.x);
    const float height = heightOf(lines, spacing.y);

    // The y axis points up, so this is the upper edge: a room of 400 and a height of 174, centred,
    // give 113 + 174 = 287.
    float top = (room.y - height) * alignment.y + height;
    for (const Line& line : lines) {
        float left = (room.x - line.size.x) * alignment.x;
        for (const Cell& cell : line.cells) {
            // A cell lower than its line is aligned within it.
            moveCornerTo(cell, {left, top - line.size.y + (line.size.y - cell.pose.size.y) * alignment.y});
            left += cell.pose.size.x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace tocalune
