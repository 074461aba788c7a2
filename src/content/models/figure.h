#pragma once

#include <string>
#include <vector>

#include "content/models/kit_shape.h"

namespace tocalune {

class AnimationClip;
class Object;

/// The plan of a jointed model: its joints, each with the piece of the body that turns on it.
class Figure {
public:
    /// `parent` has been added before, or is empty for the figure itself.
    void add(std::string name, std::string parent, Vec3 offset, kit::Shape piece = {});
    /// Adds "nameL" as given and "nameR" as its mirror image. A `parent` that is a pair is named without its side.
    void addPair(const std::string& name, const std::string& parent, Vec3 leftOffset, const kit::Shape& leftPiece = {});

    bool empty() const { return joints_.empty(); }
    /// Makes the joints below that object.
    void build(Object& figure) const;
    /// All in one piece, held in the first pose of a clip.
    kit::Shape posed(const AnimationClip& clip) const { return posedBelow("", clip); }

private:
    struct Joint {
        std::string name;
        std::string parent;
        Vec3 offset;
        kit::Shape piece;
        MeshPtr mesh = piece.build();
    };

    kit::Shape posedBelow(const std::string& parent, const AnimationClip& clip) const;

    std::vector<Joint> joints_;
};

}  // namespace tocalune
