/*
 * Builds the settings dialog from a table of switches and puts the SettingsManager they work on
 * onto the canvas. Each row has a toggle made of two bars in the same place, ON below and OFF
 * above, and only the OFF bar is handed to the switch's OnOffSystem. A tap calls the manager's
 * flip operation, while the on and off operations hang on the system's own events.
 */
#include "content/scenes/frontend/menu_panels.h"
#include "content/widgets/widgets.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/settings_manager.h"
#include "game/services/ad_triggers.h"

namespace tocalune {
namespace {

using Operation = void (SettingsManager::*)();

// Member pointers let addSwitch wire up any switch: `system` picks the state within the manager,
// and the three operations are called on that same manager.
struct Switch {
    const char* name;
    const char* emoji;
    const char* caption;
    OnOffSystem SettingsManager::*system;
    Operation flip;
    Operation on;
    Operation off;
};

// Each entry becomes a row. Three rows of 88 take 264 of the dialog's fixed height of 390, so a
// further entry may need a taller dialog.
constexpr Switch switches[] = {
    {"SoundBtn", "🔊", "Sound", &SettingsManager::sound, &SettingsManager::SoundBtn, &SettingsManager::SoundOn,
     &SettingsManager::SoundOff},
    {"MusicBtn", "🎵", "Music", &SettingsManager::music, &SettingsManager::MusicBtn, &SettingsManager::MusicOn,
     &SettingsManager::MusicOff},
    {"VibrationBtn", "📳", "Vibration", &SettingsManager::vibration, &SettingsManager::VibrationBtn,
     &SettingsManager::VibrationOn, &SettingsManager::VibrationOff},
};

/// One position of a toggle: a track with its knob at the right (`side` 1) or the left (-1).
Object& addTogglePosition(Object& toggle, std::string name, const char* word, Color color, float side) {
    Image& track = addShape(toggle, std::move(name), stretched(), color);
    track.outlineWidth = 3;
    track.outlineColor = color.darker(0.25f);
    // The word keeps clear of the knob: for side 1 it sits 28 left of the centre and the knob 43
    // right, and for -1 they change places.
    addLabel(track.object(), "Word", centred({70, 40}, {-28 * side, 0}), word, 26, Color::white());
    Image& knob = addShape(track.object(), "Knob", centred({50, 50}, {43 * side, 1}), Color::white());
    knob.shadowColor = color.darker(0.3f);
    knob.shadowOffset = {0, -3};
    return track.object();
}

void addSwitch(Object& column, SettingsManager& settings, const Switch& entry) {
    Object& row = addShape(column, entry.caption, centred({480, 88}), palette::path.withAlpha(0.55f), 24).object();
    addIcon(row, "Icon", at(anchor::left, {50, 0}, {56, 56}), entry.emoji);
    addLabel(row, "Caption", at(anchor::left, {196, 0}, {200, 50}), entry.caption, 34).alignment = anchor::left;

    Object& toggle = addRect(row, entry.name, at(anchor::right, {-91, 0}, {150, 64}));
    // The button is on the parent of both bars, so one listener serves both positions.
    toggle.add<Button>().onClick.add(settings, entry.flip);
    addTogglePosition(toggle, "OnBar", "ON", palette::grass.darker(0.08f), 1);

    OnOffSystem& system = settings.*entry.system;
    // Added after the ON bar so that it covers it. With this bar hidden, the toggle reads ON.
    system.OnAndOffBar = addTogglePosition(toggle, "OnAndOffBar", "OFF", palette::elephant, -1);
    system.OnSystemEvent.add(settings, entry.on);
    system.OffSystemEvent.add(settings, entry.off);
}

}  // namespace

void addSettingsPanel(Object& canvas, MainMenuHandler& menu) {
    const Dialog dialog = addDialog(canvas, "SettingPanal", {560, 390}, "Settings", palette::teal);
    dialog.root.add<ShowMediumRectangle>();
    addCloseButton(dialog.card, "SettingCross").onClick.add(menu, &MainMenuHandler::SettingCross);
    menu.SettingPanal = dialog.root;

    // On the canvas, so that the switches apply before the panel has ever been opened.
    auto& settings = canvas.add<SettingsManager>();
    Object& column = addRect(dialog.card, "Switches", stretched({}, {0, -14}));
    column.add<ColumnLayout>();
    for (const Switch& entry : switches) addSwitch(column, settings, entry);
}

}  // namespace tocalune
