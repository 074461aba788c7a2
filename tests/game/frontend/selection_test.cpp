/*
 * Plays the doll selection screen through its buttons and checks what is on show, what a doll
 * costs and what reaches the stored preferences. The screen opens with a showcase that presents
 * the dolls one after another, so tests that need it finished begin with enterWithCoins(), which
 * sets the coins before entering and then waits. forSale() ties the buttons to the lock of the
 * current doll.
 */
#include "game/frontend/front_end_fixture.h"
#include "game/frontend/selection_manager.h"

namespace tocalune {
namespace {

class CharacterSelection : public FrontEndTest {
protected:
    void enterWithCoins(int coins) {
        preferences().setInt("Coins", coins);
        enter("Character Selection");
        run.wait(2.5f);
    }

    static SelectionManager& selection() { return *SelectionManager::instance; }
    static bool forSale() {
        // The showcase hides both of these buttons and would fail this check, so call forSale()
        // when a doll has been chosen or the showcase is over.
        EXPECT_NE(shown("PlayerBuy"), shown("Selectbtn"));
        EXPECT_EQ(shown("PlayerBuy"), shown("WatchVideo"));
        EXPECT_EQ(shown("PlayerBuy"), selection().Lock.at(selection().dollno)->active());
        return shown("PlayerBuy");
    }
};

TEST_F(CharacterSelection, ShowsEachDollOnceAndRestsOnTheFreeOne) {
    enter("Character Selection");
    EXPECT_EQ(textOf("coinsText"), "$100");
    const Vec3 fullScale = selection().DollModels[3]->localScale();
    for (const Ref<Object>& doll : selection().DollModels) {
        EXPECT_TRUE(run.waitUntil([&] { return doll->active(); }, 0.6f));
        // A doll is still growing when it first appears, at under half of its final size.
        EXPECT_LT(doll->localScale().x, fullScale.x / 2);
        EXPECT_FALSE(shown("Selectbtn") || shown("PlayerBuy"));
    }
    run.wait(0.6f);
    EXPECT_EQ(selection().DollModels[3]->localScale(), fullScale);
    EXPECT_TRUE(selection().DollModels[0]->active());
    EXPECT_FALSE(forSale());

    // Stepping back from doll 0 wraps round to doll 3.
    click("PreviousDoll");
    EXPECT_EQ(selection().dollno, 3);
    EXPECT_TRUE(forSale());
    click("NextDoll");
    EXPECT_EQ(textOf("CashRequired"), "$0");
}

TEST_F(CharacterSelection, ADollChosenDuringTheShowcaseIsForSaleOnlyWhileItShows) {
    enter("Character Selection");
    click("Doll3");
    EXPECT_TRUE(forSale());
    ASSERT_TRUE(run.waitUntil([] { return selection().DollModels[1]->active(); }, 0.6f));
    EXPECT_FALSE(shown("PlayerBuy") || shown("WatchVideo"));
}

TEST_F(CharacterSelection, APurchaseIsStoredInOneWriteWithItsPrice) {
    enterWithCoins(2520);
    click("Doll2");
    EXPECT_EQ(textOf("CashRequired"), "$2500");
    // Coins and doll must go out together, so that the store never holds a payment without its
    // doll; 2520 - 2500 leaves 20.
    const int writesBefore = run.store.writes;
    click("PlayerBuy");
    run.frame();

    EXPECT_FALSE(forSale());
    EXPECT_EQ(textOf("coinsText"), "$20");
    EXPECT_EQ(run.store.writes, writesBefore + 1);
    EXPECT_EQ(std::get<int>(run.store.stored.at("Coins")), 20);
    EXPECT_EQ(std::get<int>(run.store.stored.at("Doll2")), 1);
}

TEST_F(CharacterSelection, TooFewCoinsShowANoticeForThreeSeconds) {
    enterWithCoins(999);
    click("Doll1");
    click("PlayerBuy");
    // The two waits end 2.9 s and 3.1 s after the click, on either side of the three seconds.
    run.wait(2.9f);
    EXPECT_TRUE(shown("LowCashText"));
    run.wait(0.2f);
    EXPECT_FALSE(shown("LowCashText"));
    EXPECT_TRUE(forSale());
    EXPECT_EQ(textOf("coinsText"), "$999");
}

TEST_F(CharacterSelection, AVideoUnlocksADollForOneVisit) {
    enterWithCoins(0);
    click("Doll3");
    selection().WatchUnlock();
    EXPECT_FALSE(forSale());
    click("Selectbtn");
    EXPECT_TRUE(reaches("Tocalune"));
    EXPECT_EQ(preferences().getInt("DollSelect"), 3);

    enterWithCoins(0);
    click("Doll3");
    EXPECT_TRUE(forSale());
}

}  // namespace
}  // namespace tocalune
