#pragma once

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/core/roster.h"

namespace tocalune {

class Camera;
class Environment;
class FirstPerson;
class LineRenderer;
class MapMarker;
class MapView;
class MeshRenderer;
class Occluder;
class Outline;
class ParticleSystem;
class WorldLabel;

/// Knows everything that can be seen, for a renderer to draw.
class Graphics : public Current<Graphics> {
public:
    /// In pixels. Whoever runs the engine keeps it up to date.
    glm::ivec2 screenSize{1280, 720};

    /// The running components of one kind.
    template <class T>
    Roster<T>& all() {
        return std::get<Roster<T>>(rosters_);
    }
    /// The one of them that was enabled last.
    template <class T>
    Ref<T> latest() {
        T* last = nullptr;
        all<T>().forEach([&last](T& member) { last = &member; });
        return last;
    }

    /// The camera that draws: of the running ones, the one enabled last.
    Ref<Camera> camera();
    void advanceParticles(float elapsed);

private:
    std::tuple<Roster<Camera>, Roster<Environment>, Roster<FirstPerson>, Roster<LineRenderer>, Roster<MapMarker>,
               Roster<MapView>, Roster<MeshRenderer>, Roster<Occluder>, Roster<Outline>, Roster<ParticleSystem>,
               Roster<WorldLabel>>
        rosters_;
};

inline Graphics& graphics() {
    return Graphics::current();
}

inline glm::ivec2 screenSize() {
    return graphics().screenSize;
}

/// Base of the components that Graphics lists while they run.
template <class Self>
class Visual : public Component {
protected:
    void onEnable() override { graphics().all<Self>().add(static_cast<Self&>(*this)); }
    void onDisable() override { graphics().all<Self>().remove(static_cast<Self&>(*this)); }
};

}  // namespace tocalune
