/*
 * Shared pieces for the scenes before and around the menu: loading screens, a back button, link
 * buttons and interstitials. Each function builds one piece and leaves it to the caller to connect
 * its clicks or store what it returns.
 */
#include "content/scenes/frontend/frontend_parts.h"

#include "content/widgets/widgets.h"
#include "game/frontend/loading_countdown.h"
#include "game/services/ad_triggers.h"

namespace tocalune {

Object& addCountdownScreen(Object& canvas, std::string name, LoadingScreenOwner& owner) {
    const LoadingScreen screen = addLoadingScreen(canvas, std::move(name));
    // Bar and text go straight into the owner, but the root is returned, because each owner keeps
    // it in a field of its own.
    owner.fillBar = screen.fillBar;
    owner.loadingText = screen.loadingText;
    return screen.root;
}

Button& addBackButton(Object& screen, std::string name) {
    Button& button = addButton(screen, std::move(name), at(anchor::topLeft, {66, -62}, {80, 80}),
                               {.icon = Symbol::Left, .color = palette::orange});
    button.key = Key::Escape;
    return button;
}

Object& addLinkRow(Object& screen) {
    // Room for three buttons of 136, which take 408, and 32 of gaps.
    Object& row = addRect(screen, "Links", at(anchor::bottomRight, {-240, 52}, {440, 64}));
    row.add<RowLayout>().alignment = anchor::right;
    return row;
}

Button& addLinkButton(Object& row, std::string name, std::string label, std::string_view link) {
    Button& button =
        addButton(row, std::move(name), centred({136, 64}), {.label = std::move(label), .color = palette::blue});
    // The link decides only whether the button shows; opening it is up to the listener the caller
    // adds.
    button.object().setActive(!link.empty());
    return button;
}

void addInterstitial(Object& panel, bool ShowInterstitialAdsScipt::*placement) {
    // The argument picks which of the component's flags to set.
    panel.add<ShowInterstitialAdsScipt>().*placement = true;
}

}  // namespace tocalune
