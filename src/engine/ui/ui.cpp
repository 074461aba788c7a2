/*
 * Lays out the interface, lists what to draw, and turns fingers and keys into presses, drags and
 * clicks. Drawing and hit tests both start from layOut, which flattens the canvases into one list
 * from back to front; hit tests read it backwards. A press adds an entry to holds_, which ties the
 * finger or key to its control until it goes up or the control stops being usable. dispatchInput
 * keeps a fixed order: lapsed holds, finger events, then keys.
 */
#include "engine/ui/ui.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_pose.h"

namespace tocalune {
namespace {

/// An object that is shown.
struct Node {
    Object* object;
    UiFrame frame;
    float opacity;
};
using Nodes = std::vector<Node>;

void addNodes(Object& object, const UiFrame& frame, float opacity, Nodes& nodes) {
    if (const Ref<UiRect> rect = object.get<UiRect>()) opacity *= rect->opacity;
    // The layout moves the children, so it must run before their poses are read below.
    if (const Ref<Layout> layout = object.get<Layout>(); layout && layout->running()) layout->arrange();
    nodes.push_back({&object, frame, opacity});
    for (const auto& child : object.children()) {
        // A nested canvas is a root of its own in the roster; following it here would list it
        // twice.
        if (!child->active() || child->get<Canvas>()) continue;
        addNodes(*child, uiPose(*child, frame.size).within(frame), opacity, nodes);
    }
}

/// From back to front.
Nodes layOut(Roster<Canvas>& roster) {
    std::vector<Canvas*> canvases;
    roster.forEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so canvases with the same sortOrder keep their roster order.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);

    Nodes nodes;
    for (const Canvas* canvas : canvases) addNodes(canvas->object(), {canvasSize()}, 1, nodes);
    return nodes;
}

Component* controlOn(const Object& object) {
    for (const auto& component : object.components()) {
        if (!component->running()) continue;
        if (dynamic_cast<Button*>(component.get()) || dynamic_cast<PointerHandler*>(component.get())) {
            return component.get();
        }
    }
    return nullptr;
}

bool takesTouches(const Object& object) {
    const Ref<Graphic> graphic = object.get<Graphic>();
    // A graphic that blocks touches counts even without a control, so it shields whatever lies
    // behind it.
    return (graphic && graphic->running() && graphic->blocksTouches) || controlOn(object);
}

Object* topmost(const Nodes& nodes, Vec2 point) {
    if (!UiFrame{canvasSize()}.contains(point)) return nullptr;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->frame.contains(point) && takesTouches(*node->object)) return node->object;
    }
    return nullptr;
}

Button* asButton(Component* control) {
    return dynamic_cast<Button*>(control);
}

void notify(Component* control, void (PointerHandler::*callback)(const Pointer&), const Pointer& pointer) {
    if (auto* handler = dynamic_cast<PointerHandler*>(control)) {
        guarded(typeid(*control), [&] { (handler->*callback)(pointer); });
    }
}

bool usable(Component* control) {
    const Button* button = asButton(control);
    // Accepts null. Being interactable matters only for buttons; other handlers just have to be
    // running.
    return control && control->running() && (!button || button->interactable);
}

}  // namespace

void Ui::dispatchInput() {
    releaseLapsedHolds();
    // Iterates over a copy, as callbacks run inside the loop.
    for (const FingerEvent& event : std::vector(input().fingerEvents())) handleFinger(event);
    pressKeys();
}

std::vector<UiItem> Ui::drawList() {
    std::vector<UiItem> items;
    for (const Node& node : layOut(canvases_)) {
        for (const auto& component : node.object->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            // What has faded out entirely is not drawn, though it can still take touches, since
            // hit tests ignore opacity.
            if (graphic && graphic->running() && graphic->color.a * node.opacity > 0) {
                items.push_back({graphic, node.frame, node.opacity});
            }
        }
    }
    return items;
}

Ref<Object> Ui::topmostAt(Vec2 pixel) {
    return topmost(layOut(canvases_), pixel / canvasScale());
}

Vec2 Ui::screenCentre(const Object& object) {
    // Called for its side effect: the layouts must have placed the object before its frame is
    // read.
    layOut(canvases_);
    return uiFrame(object).centre() * canvasScale();
}

bool Ui::reachable(const Object& object) {
    const Ref<Object> met = topmostAt(screenCentre(object));
    return met && met->isWithin(object);
}

std::vector<Ref<Button>> Ui::pressableButtons() {
    const Nodes nodes = layOut(canvases_);
    std::vector<Ref<Button>> buttons;
    for (const Node& node : nodes) {
        const Ref<Button> button = node.object->get<Button>();
        // A button counts only if a touch at its centre would reach it.
        if (usable(button.get()) && topmost(nodes, node.frame.centre()) == node.object) buttons.push_back(button);
    }
    return buttons;
}

void Ui::handleFinger(const FingerEvent& event) {
    const Vec2 position = event.position / canvasScale();
    if (event.phase == FingerEvent::Phase::Down) return pressFinger({event.finger, position});

    const auto found = std::ranges::find_if(
        holds_, [&](const Hold& hold) { return hold.key == Key::None && hold.pointer.id == event.finger; });
    if (found == holds_.end()) return;
    // The delta is worked out from the old position before the assignment replaces it.
    found->pointer = {event.finger, position, position - found->pointer.position};
    // A copy, because the entry is erased below and callbacks may change holds_.
    const Hold hold = *found;

    if (event.phase == FingerEvent::Phase::Move) {
        if (usable(hold.control.get())) notify(hold.control.get(), &PointerHandler::onPointerDrag, hold.pointer);
        return;
    }
    holds_.erase(found);
    Button* button = asButton(hold.control.get());
    // Decided before release() runs callbacks that could move or hide the button. Only a finger
    // lifted over the button taps; other endings just release it.
    const bool tapped = event.phase == FingerEvent::Phase::Up && usable(button) &&
                        topmost(layOut(canvases_), position) == &button->object();
    release(hold);
    // With two fingers on a button, only the last one lifted can click.
    if (tapped && !button->held()) button->onClick.raise();
}

void Ui::pressFinger(const Pointer& pointer) {
    const Object* met = topmost(layOut(canvases_), pointer.position);
    Component* control = met ? controlOn(*met) : nullptr;
    // If the topmost object has no usable control the touch ends here; it does not fall through to
    // what lies behind.
    if (!usable(control)) return;

    holds_.push_back({control, pointer});
    if (Button* button = asButton(control)) button->press();
    notify(control, &PointerHandler::onPointerDown, pointer);
}

void Ui::pressKeys() {
    for (std::size_t index = 1; index < keyCount; ++index) {
        const auto key = static_cast<Key>(index);
        if (!input().keyboardPressed(key)) continue;

        // Built anew for each key, as the click of an earlier one may have changed the interface.
        const std::vector<Ref<Button>> buttons = pressableButtons();
        // The list runs from back to front, so the search from its end finds the topmost.
        const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& b) { return b->key == key; });
        // A button already held by a finger or another key is not pressed or clicked again.
        if (found == buttons.rend() || (*found)->held()) continue;

        Button& button = **found;
        holds_.push_back({.control = button, .key = key});
        button.press();
        button.onClick.raise();
    }
}

void Ui::releaseLapsedHolds() {
    std::vector<Hold> lapsed;
    std::erase_if(holds_, [&](const Hold& hold) {
        // A key that is pressed anew must have gone up since the hold began, even if it is down
        // now. Ending the old hold lets pressKeys start another in the same frame.
        const bool keyIsUp =
            hold.key != Key::None && (!input().keyboardHeld(hold.key) || input().keyboardPressed(hold.key));
        if (usable(hold.control.get()) && !keyIsUp) return false;
        lapsed.push_back(hold);
        return true;
    });
    // Released only after erase_if has finished, since the callbacks could change holds_ while it
    // runs.
    for (const Hold& hold : lapsed) release(hold);
}

void Ui::release(const Hold& hold) {
    // Does not ask whether the control is usable, so a button disabled while held still gets its
    // release.
    if (Button* button = asButton(hold.control.get())) button->release();
    notify(hold.control.get(), &PointerHandler::onPointerUp, hold.pointer);
}

}  // namespace tocalune
