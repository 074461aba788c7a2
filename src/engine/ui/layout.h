#pragma once

#include "engine/ui/ui_rect.h"

namespace tocalune {

/// Places its object's active children in lines, left to right and top to bottom. They keep their own sizes.
class Layout : public Component {
public:
    Vec2 spacing{12, 12};
    Vec2 alignment = anchor::centre;  ///< where in the object's rectangle the children gather

    /// The height that the children and the spaces between them take.
    float preferredHeight() const;
    /// The engine calls it before the interface is drawn or touched.
    void arrange();

protected:
    explicit Layout(int columns) : columns_(columns) {}

private:
    int columns_;
};

class RowLayout : public Layout {
public:
    RowLayout();
};

class ColumnLayout : public Layout {
public:
    ColumnLayout() : Layout(1) {}
};

class GridLayout : public Layout {
public:
    explicit GridLayout(int columns) : Layout(columns) {}
};

}  // namespace tocalune
