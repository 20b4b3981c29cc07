/*
 * Drives shoes with scripted random draws, so the order of the cards after a shuffle is known in
 * advance. The plain tests check the shuffled list, the draws used, what a deal writes into
 * CustomData and which misuse throws. The CardTable fixture deals into four nodes of a running
 * headless app and follows pictures, sounds and positions frame by frame. Fractions have to be
 * queued before the shuffle that uses them, and a deal then reads on from shuffleCardID, which the
 * shuffle sets back to 0.
 */
#include "table/card_shoe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/headless_app.h"
#include "support/stacked_shoe.h"

namespace chipstack {
namespace {

using support::card;

TEST(CardShoe, ShuffleKeepsEveryIdAsOftenAsThereAreDecks) {
    struct Case {
        ShoeConfig shape;
        int size;
    };
    for (const Case& c : {Case{kSingleDeck, 52}, Case{kFourDeckShoe, 208}}) {
        ScriptedRandom random(11);
        CardShoe shoe(c.shape);
        // A leftover deal position, so the check below proves that shuffling rewinds the shoe.
        shoe.shuffleCardID = 17;
        shoe.shuffleCard(random);
        EXPECT_EQ(shoe.shuffleCardID, 0);
        ASSERT_EQ(shoe.size(), c.size);
        std::map<int, int> seen;
        for (int id : shoe.shuffleCardList) ++seen[id];
        // Together with the count per id this rules out lost or doubled cards: 208 cards over 52
        // ids are 4 of each.
        ASSERT_EQ(seen.size(), 52u);
        for (const auto& [id, times] : seen) EXPECT_EQ(times, c.shape.decks) << "id " << id;
        // A real shuffle, not the ordered fill.
        EXPECT_FALSE(std::is_sorted(shoe.shuffleCardList.begin(), shoe.shuffleCardList.begin() + 52));
    }
}

TEST(CardShoe, StackedFractionsAreExactlyTheShufflesDrawsAndDealTheWantedCards) {
    struct Case {
        ShoeConfig shape;
        std::vector<int> wanted;
    };
    const Case cases[] = {
        {kSingleDeck, {card(8), card(13, 3), card(1), card(10, 2), card(5, 1)}},
        {kFourDeckShoe, {card(1), card(1), card(1), card(1), card(12, 2), card(9, 3)}},  // all four copies
    };
    for (const Case& c : cases) {
        ScriptedRandom random(3);
        support::stackShoe(random, c.wanted, c.shape);
        // The count has to match exactly. A fraction too few would let a real draw in, and one too
        // many would be left for the next shuffle.
        EXPECT_EQ(random.pendingFractions(), static_cast<std::size_t>(2 * c.shape.swaps));
        CardShoe shoe(c.shape);
        shoe.shuffleCard(random);
        EXPECT_EQ(random.pendingFractions(), 0u) << "the shuffle draws two fractions per swap";
        for (std::size_t i = 0; i < c.wanted.size(); ++i) {
            CustomData data;
            shoe.setNextCard(data);
            EXPECT_EQ(data.cardID, c.wanted[i]) << "card " << i;
        }
        EXPECT_EQ(shoe.shuffleCardID, static_cast<int>(c.wanted.size()));
    }
    // One deck holds a single card(1), so asking for it twice throws; four decks hold four of
    // card(2), so the fifth request does.
    EXPECT_THROW(support::stackedShoeFractions({card(1), card(1)}), std::invalid_argument);
    EXPECT_THROW(support::stackedShoeFractions(std::vector<int>(5, card(2)), kFourDeckShoe),
                 std::invalid_argument);
}

TEST(CardShoe, StackingWorksOnAPartOfTheShoe) {
    // A reshuffle of the undealt cards only (positions 5..51), as a game that draws replacements does.
    CardShoe shoe;
    // refill lays the ids in order, which is why positions 0 to 4 still read 0 to 4 at the end.
    shoe.refill();
    std::vector<int> list = shoe.shuffleCardList;
    ScriptedRandom random(5);
    // The helper gets the whole list with first = 5 while the shuffle gets only the span behind
    // it. Both then scale a fraction by the same 47 cards, and the swap count must agree too.
    random.pushFractions(support::swapFractions(list, 5, {card(13, 3), card(7, 2)}, 2000));
    swapShuffle(std::span(list).subspan(5), random, 2000);
    EXPECT_EQ(random.pendingFractions(), 0u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 7),
              (std::vector<int>{0, 1, 2, 3, 4, card(13, 3), card(7, 2)}));
}

TEST(CardShoe, DealingSetsIdAndCountingValueAndNothingElse) {
    struct Case {
        int id;
        int cardNum;
        const char* face;
    };
    // An id is suit * 13 + rank - 1 and the picture's suffix is 4 minus the suit: 20 is suit 1,
    // rank 8, so card_8_3. Jack, queen and king all count 10.
    const Case cases[] = {{0, 1, "card/card_A_4"},   {9, 10, "card/card_10_4"}, {10, 10, "card/card_J_4"},
                          {11, 10, "card/card_Q_4"}, {12, 10, "card/card_K_4"}, {13, 1, "card/card_A_3"},
                          {20, 8, "card/card_8_3"},  {51, 10, "card/card_K_1"}};
    std::vector<int> ids;
    for (const Case& c : cases) ids.push_back(c.id);
    ScriptedRandom random(1);
    // Two stackings queued back to back: the first shuffle uses up one and leaves the other, so
    // both shoes deal the same ids.
    support::stackShoe(random, ids, kCountingSingleDeck);
    support::stackShoe(random, ids, kSingleDeck);
    CardShoe counting(kCountingSingleDeck), plain(kSingleDeck);
    counting.shuffleCard(random);
    plain.shuffleCard(random);
    for (const Case& c : cases) {
        CustomData data;
        // No card counts -1, so a value still at -1 shows that the deal did not write it.
        data.cardNum = -1;
        data.isCover = true;
        counting.setNextCard(data);
        EXPECT_EQ(data.cardID, c.id);
        EXPECT_EQ(data.cardNum, c.cardNum) << c.id;
        EXPECT_TRUE(data.isCover) << "dealing leaves the face-down flag alone";

        Node node("card");
        // The picture follows isCover at the moment of the call, so one dealt card can be shown
        // both ways.
        data.isCover = false;
        data.onCardAnimComplete(node);
        EXPECT_EQ(node.image->shownSprite(), c.face) << c.id;
        data.isCover = true;
        data.onCardAnimComplete(node);
        EXPECT_EQ(node.image->shownSprite(), "card_back") << c.id;

        CustomData untouched;
        untouched.cardNum = -1;
        plain.setNextCard(untouched);
        EXPECT_EQ(untouched.cardID, c.id);
        EXPECT_EQ(untouched.cardNum, -1) << "a game that does not count keeps its own cardNum";
    }
}

TEST(CardShoe, DealingPastTheEndOrABadShapeIsAProgrammerError) {
    CardShoe shoe;
    shoe.refill();
    // One past the last card, as a full single deck has positions 0 to 51.
    shoe.shuffleCardID = 52;
    CustomData data;
    EXPECT_THROW(shoe.setNextCard(data), std::logic_error);
    EXPECT_THROW(CardShoe(ShoeConfig{.decks = 0}), std::logic_error);
}

// Four card nodes on a bare screen of a headless App, so the real "cardAnim" clip and flip sound run.
struct CardTable : ::testing::Test {
    HeadlessApp app;
    Node* table = nullptr;
    std::vector<Node*> cards;
    CardShoe shoe{kCountingSingleDeck};

    void SetUp() override {
        // Starting comes before any test queues fractions, so nothing drawn at startup can use
        // them up.
        app.start();
        table = app.scene().addScreen(makeNode("cardTable", {}, {1920, 1080}));
        for (int i = 0; i < 4; ++i) {
            Node& c = table->addChild(makeNode("card" + std::to_string(i), {}, {150, 210}));
            c.image = Image{.sprite = "card_back"};
            c.setRecord<CustomData>(&app.app());
            resetCard(c);
            cards.push_back(&c);
        }
    }
    // Reads what each node shows, not its data, so a card that is dealt but not yet turned counts
    // as face down.
    std::vector<bool> faceUp() const {
        std::vector<bool> out;
        for (Node* c : cards) out.push_back(c->image->shownSprite() != "card_back");
        return out;
    }
};

TEST_F(CardTable, ADealTurnsOverCardAfterCardWithTheFlipSound) {
    support::stackShoe(app.random(), {card(1), card(2), card(3), card(4)});
    shoe.shuffleCard(app.random());
    // Cards leave the shoe in node order but turn in this order: node 2 waits one flip and node 1
    // two, so node 2 shows its face first.
    const int order[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i) dealCard(*cards[static_cast<std::size_t>(i)], shoe, order[i]);
    for (Node* c : cards) EXPECT_TRUE(c->image->enabled);
    EXPECT_EQ(faceUp(), (std::vector<bool>{false, false, false, false}))
        << "faces appear only as each card turns";

    // 0.2 s a flip, the face at its half: after 0.1 s, 0.3 s, 0.5 s and 0.7 s.
    std::vector<std::vector<bool>> seen;
    // 48 frames are 0.8 s, the length of four flips. Only changes are recorded, so the check does
    // not depend on the exact frame of a turn.
    for (int f = 0; f < 48; ++f) {
        app.frames(1);
        if (seen.empty() || seen.back() != faceUp()) seen.push_back(faceUp());
    }
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{{false, false, false, false},
                                                    {true, false, false, false},
                                                    {true, false, true, false},
                                                    {true, true, true, false},
                                                    {true, true, true, true}}));
    EXPECT_EQ(app.sprite("card1"), "card/card_2_4");
    EXPECT_EQ(app.audio().count("sound/card_flip"), 4u);
    for (Node* c : cards) EXPECT_EQ(c->scale.x, c->scale.y) << "each flip ends at full width";
}

TEST_F(CardTable, FaceDownCardShowsItsBackUntilRevealedAndResetCancelsAPendingFlip) {
    support::stackShoe(app.random(), {card(13, 3), card(7)});
    shoe.shuffleCard(app.random());
    dealCard(*cards[0], shoe, 0, /*faceDown=*/true);
    // Order 5 means a wait of five flips, 1.0 s, so this card is still waiting after the 12 frames
    // (0.2 s) below.
    dealCard(*cards[1], shoe, 5);
    app.frames(12);
    EXPECT_EQ(app.sprite("card0"), "card_back");
    EXPECT_EQ(dataOf(*cards[0]).cardID, card(13, 3));
    EXPECT_EQ(app.audio().count("sound/card_flip"), 1u) << "a face-down deal still turns over";

    revealCard(*cards[0]);
    resetCard(*cards[1]);  // its flip was still waiting
    // That makes 72 frames, 1.2 s, by when the cancelled flip would have sounded and turned. The
    // second sound is therefore the reveal's alone.
    app.frames(60);
    EXPECT_EQ(app.sprite("card0"), "card/card_K_1");
    EXPECT_EQ(app.sprite("card1"), "card_back");
    EXPECT_FALSE(cards[1]->image->enabled);
    EXPECT_EQ(app.audio().count("sound/card_flip"), 2u);
}

TEST_F(CardTable, ACardSlidesInFromTheShoeAfterItsWaitAndEndsOnItsPlace) {
    // Order 1 waits 12 frames and then slides for 12. The checks fall at frame 11, still at the
    // shoe, at frame 17, under way, and at frame 29, after the end.
    slideCardIn(*cards[0], {500, 200, 0}, 1);
    EXPECT_EQ(cards[0]->position.x, 500);
    app.frames(11);  // held at the shoe for one slide length, 0.2 s
    EXPECT_EQ(cards[0]->position.x, 500);
    EXPECT_EQ(cards[0]->position.y, 200);
    app.frames(6);
    EXPECT_GT(cards[0]->position.x, 0);
    EXPECT_LT(cards[0]->position.x, 500);
    app.frames(12);
    EXPECT_EQ(cards[0]->position.x, 0);
    EXPECT_EQ(cards[0]->position.y, 0);
}

}  // namespace
}  // namespace chipstack
