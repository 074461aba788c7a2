/*
 * Sets up the motor park: the grounds, then a car and a motorbike that can be unlocked, driven and
 * parked again. Each vehicle exists twice, as a parked object and as an inactive driven one, and
 * UI_Manager is handed both, along with the driving controls. When the driven one comes on, its
 * Outing hides the parked one and takes its place; the exit button ends the Outing, which calls
 * the swap-back method of UI_Manager. What differs between the two vehicles is held in a Kind, and
 * addVehicle builds the rest alike.
 */
#include "content/scenes/zoo/motor_park/motor_park.h"

#include "content/animations/turn_to_player.h"
#include "content/models/kit.h"
#include "content/models/liveries.h"
#include "content/palette.h"
#include "content/scenery/skid_mesh.h"
#include "content/scenes/zoo/motor_park/driven_vehicles.h"
#include "content/scenes/zoo/motor_park/driving_screen.h"
#include "content/scenes/zoo/motor_park/grounds.h"
#include "content/scenes/zoo/motor_park/outing.h"
#include "content/scenes/zoo/offers.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/player/ui_manager.h"
#include "game/vehicles/unlock_zones.h"
#include "game/vehicles/vehicle_skins.h"

namespace tocalune {
namespace {

using namespace motor_park;
using Swap = void (UI_Manager::*)();

/// What the car and the bike each have of their own.
struct Kind {
    // The start of the names given to the objects made for this vehicle.
    std::string name;
    int number;
    Bay bay;
    Vec3 solid;  ///< the parked one's size
    // Dresses the parked object, whereas makeDriven dresses the one that is driven. Both return
    // the renderers that a change of livery has to reach.
    Coachwork (*addCoachwork)(Object&);
    Coachwork (*makeDriven)(Object&);
    const char* drivenName;
    const char* controlsName;
    // The method of UI_Manager that Outing::end calls to give control back to the monkey.
    Swap swapBack;
};

struct Vehicle {
    Ref<Object> zone;
    Ref<Object> parked;
    Ref<Object> driven;
    Ref<Object> controls;
    // The parked one comes first and the driven one last; addCar relies on that order.
    std::vector<Ref<MeshRenderer>> paintwork;  ///< of the parked and the driven one
};

/// Puts up a notice in the bay while its vehicle is away and not being driven.
class Attendant : public Behaviour {
public:
    // This and the notice are used in each update without a check, so both have to be set when the
    // attendant is added.
    Ref<Outing> outing;
    Ref<Object> absenceNotice;

private:
    // With the parked vehicle in its bay, or its outing under way, the notice is hidden. It shows
    // when neither holds.
    void onUpdate() override { absenceNotice->setActive(!outing->parked->active() && !outing->running()); }
};

Object& addBayTrigger(Scene& scene, std::string name, const Bay& bay) {
    constexpr float height = 3;
    Object& zone = scene.add(std::move(name), bay.centre).setLayer(Layer::Zone);
    // Raised by half its height so that the box stands on the ground. As a trigger it reports who
    // enters and blocks nobody.
    zone.add<BoxCollider>(Vec3{bayLength, height, bay.width}, worldUp * (height / 2)).setTrigger(true);
    return zone;
}

Object& addUnlockZone(Scene& scene, const Kind& kind) {
    // This trigger covers the same space as the attendant's. It is a separate object, to which the
    // caller adds the behaviour that handles unlocking.
    Object& zone = addBayTrigger(scene, kind.name + "Zone", kind.bay);
    addUnlockHint(zone, 1.8f);
    return zone;
}

kit::Shape noticeBoard() {
    return kit::roundedBox({1.3f, 0.5f, 0.06f}, 0.03f, palette::banana).at(0, 0.85f, 0) +
           kit::cylinder(0.03f, 0.65f, palette::steel, 6) + kit::frustum(0.24f, 0.18f, 0.1f, palette::steel);
}

Object& addAbsenceNotice(Object& bay, Object& reader) {
    Object& notice = kit::addPart(bay, "Notice", kit::meshOf<noticeBoard>()).setActive(false);
    // The text lies 0.01 in front of the board's +z face, and the half turn makes it readable from
    // that side, the one that is turned to the reader.
    notice.addChild("Text", {0, 0.85f, 0.04f})
        .setLocalEuler({0, 180, 0})
        .add<WorldLabel>("🔧 Back soon!", 0.3f, palette::ink)
        .maxWidth = 1.15f;
    notice.add<TurnToPlayer>().player = reader;
    return notice;
}

void addAttendant(Zoo& zoo, const Kind& kind, Outing& outing) {
    Object& bay = addBayTrigger(zoo.scene, kind.name + "Bay", kind.bay);
    auto& attendant = bay.add<Attendant>();
    attendant.outing = outing;
    attendant.absenceNotice = addAbsenceNotice(bay, *zoo.player);
}

Vehicle addVehicle(Zoo& zoo, const Kind& kind) {
    Object& parked = zoo.scene.add(kind.name + "playerObject", kind.bay.centre).setLocalEuler({0, bayHeading, 0});
    parked.add<BoxCollider>(kind.solid, worldUp * (kind.solid.y / 2));
    // It has to be inactive while it is put together: Outing::onEnable uses `parked`, which is set
    // further down.
    Object& driven = zoo.scene.add(kind.drivenName, kind.bay.centre).setActive(false);
    // A braced list is evaluated from left to right, so the parked one's paintwork is the first
    // entry.
    const std::vector paintwork{kind.addCoachwork(parked).paintwork, kind.makeDriven(driven).paintwork};

    auto& index = driven.add<CarIndex>();
    index.myVehicalIndex = kind.number;
    index.VehicleParent = driven;

    auto& outing = driven.add<Outing>();
    outing.hub = zoo.hud.hub;
    outing.swapBack = kind.swapBack;
    outing.parked = parked;
    addAttendant(zoo, kind, outing);

    // The camera made here follows the driven object, so the parked one needs none.
    const DrivingScreen screen =
        addDrivingScreen(zoo.hud, driven, kind.controlsName, kind.name + "PlayertToMonkeyChanged");
    // The button leaves through the same path as a plunge into the pond, so both ways of ending a
    // drive behave alike.
    screen.exit->onClick.add(outing, &Outing::end);
    return {addUnlockZone(zoo.scene, kind), parked, driven, screen.controls, paintwork};
}

void addCar(Zoo& zoo) {
    UI_Manager& hub = *zoo.hud.hub;
    const Kind kind{.name = "Car",
                    .number = 0,
                    .bay = carBay,
                    .solid = {1.55f, 0.95f, 2.6f},
                    .addCoachwork = addCarCoachwork,
                    .makeDriven = makeDrivenCar,
                    .drivenName = "Carplayer",
                    .controlsName = "CarcontrollerController",
                    .swapBack = &UI_Manager::CarPlayertToMonkeyChanged};
    const Vehicle car = addVehicle(zoo, kind);
    car.zone->add<CarTrigger>();
    // The hub gets its references after addVehicle has made the objects, and the zone's trigger is
    // added here because its type differs between car and bike.
    hub.CarplayerObject = car.parked;
    hub.Carplayer = car.driven;
    hub.CarcontrollerController = car.controls;

    auto& skin = car.parked->add<TextureSetVehicles>();
    skin.type = TextureSetVehicles::VehicleType::Flycar;
    skin.Flycar = liveries();
    // Read from right to left: the driven car takes the parked one's material, and the skin
    // changer is given the same one, so that the car looks alike in the bay and on the road.
    skin.Main = car.paintwork.back()->material = car.paintwork.front()->material;
}

void addBike(Zoo& zoo) {
    UI_Manager& hub = *zoo.hud.hub;
    const Kind kind{.name = "Bike",
                    .number = 1,
                    .bay = bikeBay,
                    .solid = {0.5f, 0.95f, 2},
                    .addCoachwork = addBikeCoachwork,
                    .makeDriven = makeDrivenBike,
                    .drivenName = "BikeplayerContrller",
                    .controlsName = "BikeplayerContrllercf2",
                    .swapBack = &UI_Manager::BikePlayertToMonkeyChanged};
    const Vehicle bike = addVehicle(zoo, kind);
    bike.zone->add<BikeforTrigger>();
    hub.BikeplayerObject = bike.parked;
    hub.BikeplayerContrller = bike.driven;
    hub.BikeplayerContrllercf2 = bike.controls;

    auto& skin = bike.parked->add<BikeTextureChanger>();
    skin.bikeRenderer = bike.paintwork;
    // There has to be at least one livery for the + 1 to be valid, and the separate calls have to
    // refer to the same list for the two iterators to match.
    skin.bikeTextures.assign(liveries().begin() + 1, liveries().end());  // the first is the car's
}

}  // namespace

// The HUD's hub and the player have to exist by now, since the vehicles and their notices are
// wired to them.
void addMotorPark(Zoo& zoo) {
    addGarage(zoo);
    addLoopRoad(zoo);
    addCar(zoo);
    addBike(zoo);
    addSkidMesh(zoo.scene, 0.22f);
}

}  // namespace tocalune
