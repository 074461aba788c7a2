/*
 * Builds the notices about ads and the connection out of the common widgets. Three of them hand
 * back the object to switch on and off, while the offline reminder is a template that builds its
 * canvas when instantiated. Buttons are bound here to the component or object that acts on them,
 * so showing a notice needs no further wiring.
 */
#include "content/ads/ad_notices.h"

#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "game/services/connectivity.h"

namespace tocalune {
namespace {

// A canvas of its own gives a notice its place in the sorting order, whatever its parent's is.
Object& addNoticeCanvas(Object& parent, std::string name) {
    Object& canvas = parent.addChild(std::move(name));
    canvas.add<Canvas>().sortOrder = canvas_order::notices;
    return canvas;
}

Object& addToast(Object& canvas, const Placement& placement, const char* emoji) {
    Object& toast = addPanel(canvas, "Toast", placement).object();
    toast.add<PopIn>();
    addIcon(toast, "Picture", at(anchor::left, {50, 0}, {56, 56}), emoji);
    return toast;
}

void buildOfflineReminder(Object& canvas) {
    // The reminder sorts with the banners, not with the other notices, and uses the template's own
    // object as its canvas.
    canvas.add<Canvas>().sortOrder = canvas_order::banners;
    Object& toast = addToast(canvas, at(anchor::bottom, {0, 118}, {440, 92}), "📡");
    // Across the 440 units of the toast the label runs from -131 to 19 and the Wi-Fi button from
    // 29 to 179, which leaves about 41 at the right for the close button.
    addLabel(toast, "Message", centred({150, 70}, {-56, 0}), "No internet", 26);
    addButton(toast, "OpenWiFiSettings", centred({150, 64}, {104, 2}), {.label = "Wi-Fi", .color = palette::blue})
        .onClick.add(canvas.add<OpenWifiSettings>(), &OpenWifiSettings::OpenWiFiSettings);
    // Hides the whole canvas, not just the toast, and destroys nothing.
    addCloseButton(toast, "CloseReminder").onClick.add(canvas, &Object::setActive, false);
}

}  // namespace

Object& addAdBreakWarning(Object& parent, std::string name) {
    Object& warning = addPanel(parent, std::move(name), at(anchor::topRight, {-146, -190}, {260, 72})).object();
    // Hidden before the rest is added, so that it does not show until the caller activates it.
    warning.setActive(false).add<PopIn>();
    addIcon(warning, "Picture", at(anchor::left, {40, 0}, {46, 46}), "📺");
    // The label ends 68 right of the centre and the panel at 130, so 62 units stay free for the
    // count.
    addLabel(warning, "Message", centred({128, 40}, {4, 0}), "Ad break", 27);
    return warning;
}

Object& addNoVideoNotice(Object& parent) {
    // The canvas is what gets hidden and returned; activating it brings the toast along.
    Object& notice = addNoticeCanvas(parent, "NoAdLoaded").setActive(false);
    Object& toast = addToast(notice, at(anchor::top, {0, -70}, {400, 92}), "📺");
    addLabel(toast, "Message", stretched({56, 8}, {34, 0}), "No video right now.\nTry again soon!", 26);
    return notice;
}

Object& addOfflinePanel(InternetManager& manager) {
    constexpr Vec2 buttonSize{250, 76};
    const Dialog dialog = addDialog(addNoticeCanvas(manager.object(), "OfflineCanvas"), "noInternetPanel", {600, 380},
                                    "No internet", palette::coral);
    addEmblem(dialog.card, "📡", 84);
    addLabel(dialog.card, "Message", centred({520, 76}, {0, -22}),
             "The zoo needs a connection.\nIt will wait right here until you are back.", 26);
    addButton(dialog.card, "OpenInternetSettings", centred(buttonSize, {-136, -122}),
              {.icon = "📶", .label = "Wi-Fi", .color = palette::blue})
        .onClick.add(manager, &InternetManager::OpenInternetSettings);
    addButton(dialog.card, "RetryConnection", centred(buttonSize, {136, -122}),
              {.icon = "🔄", .label = "Retry", .key = Key::Enter})
        .onClick.add(manager, &InternetManager::RetryConnection);
    // The caller switches the dialog's root, not the canvas around it, which stays as it is.
    return dialog.root;
}

Template offlineReminder() {
    return {"OfflineReminder", buildOfflineReminder};
}

}  // namespace tocalune
