/*
 * Plays the part of a shop, with answers that arrive some frames later through the stage's timers
 * and not inside the call that asked. A purchase goes from initiatePurchase to the checkout panel,
 * and on confirmation through complete, which saves it as a pending entry in the prefs, to
 * deliver, which hands it to the listener. The entry goes for good when the listener accepts it;
 * otherwise deliverPending offers it again after the next initialize. inCheckout_ and confirming_
 * limit this to one checkout at a time, and closeCheckout resets both.
 */
#include <algorithm>

#include "platform/sandbox/sandbox.h"
#include "platform/text.h"

namespace chipstack {

// The switch has no default, so a value outside the enumerators also ends at the last return and
// reads as "Unknown".
std::string_view purchaseFailureName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view initializationFailureName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            break;
    }
    return "AppNotKnown";
}

namespace {

// "com.x.2200coins" -> "2,200 chips"; other IDs are shown as they are.
std::string titleFor(const std::string& id) {
    constexpr std::string_view kSuffix = "coins";
    // The length test comes first so that the subtraction after it can't wrap around; a bare
    // "coins" is returned as it is.
    if (id.size() <= kSuffix.size() || id.compare(id.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return id;
    // start walks back from the suffix over the digits. In "com.x.2200coins" it goes from 10 to 6,
    // which leaves "2200".
    std::size_t start = id.size() - kSuffix.size();
    while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
    std::string digits = id.substr(start, id.size() - kSuffix.size() - start);
    if (digits.empty()) return id;
    // Thousands separated by commas, built front to back.
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: in "2200" that
        // is at i = 1, with three left. The test for i > 0 keeps "220" from becoming ",220".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return concat(grouped, " chips");
}

}  // namespace

SandboxPurchases::SandboxPurchases(SandboxStage& stage, Prefs& prefs, Log& log,
                                   const SandboxSettings& settings)
    : stage_(stage), prefs_(prefs), log_(log), settings_(settings) {}

// Keeps a plain pointer to the listener, so the listener must call detach before it goes away. The
// timers capture this object, which must outlive those still queued.
void SandboxPurchases::initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) {
    listener_ = &listener;
    stage_.after(settings_.answerFrames, [this, products = std::move(products)] {
        // The listener may have detached during the wait.
        if (!listener_) return;
        if (settings_.purchasesUnavailable) {
            listener_->onInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        // A second initialize replaces the catalogue instead of doubling it. Pointers obtained
        // earlier from productWithId are invalid after this.
        products_.clear();
        for (const ProductDefinition& d : products)
            products_.push_back({d.id, concat("sandbox:", d.id), titleFor(d.id), "SANDBOX", true});
        // Set before the listener is told, so that it can start a purchase from within
        // onInitialized.
        ready_ = true;
        bindCheckout();
        listener_->onInitialized(*this, *this);
        // Comes after onInitialized, so the listener has its controller before purchases left from
        // an earlier run reach it.
        deliverPending();
    });
}

// A listener that has already been replaced changes nothing here, so its late detach can't cut off
// the newer one.
void SandboxPurchases::detach(PurchaseListener& listener) {
    if (listener_ == &listener) listener_ = nullptr;
}

const Product* SandboxPurchases::productWithId(std::string_view id) const {
    auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

void SandboxPurchases::initiatePurchase(const Product& product) {
    // The answer comes frames later, when the caller's product may be gone or products_ rebuilt,
    // so the closures carry a copy.
    const Product copy = product;
    auto fail = [this, copy](PurchaseFailureReason reason) {
        stage_.after(settings_.answerFrames, [this, copy, reason] {
            if (listener_) listener_->onPurchaseFailed(copy, reason);
        });
    };
    if (!ready_) return fail(PurchaseFailureReason::PurchasingUnavailable);
    if (inCheckout_) return fail(PurchaseFailureReason::ExistingPurchasePending);
    const Product* known = productWithId(product.id);
    if (!known || !known->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
    // Taken now and not when the panel opens, so a second request during the wait fails with
    // ExistingPurchasePending.
    inCheckout_ = product.id;
    stage_.after(settings_.answerFrames, [this, copy] { openCheckout(copy); });
}

void SandboxPurchases::restoreTransactions(std::function<void(bool)> onDone) {
    // Consumables are never restored; the answer says whether the request went through.
    stage_.after(settings_.answerFrames, [onDone = std::move(onDone)] {
        if (onDone) onDone(true);
    });
}

// Does nothing without an overlay, which is why openCheckout binds again before it shows the
// panel.
void SandboxPurchases::bindCheckout() {
    if (!stage_.root()) return;
    stage_.part("btnCheckoutConfirm").button->onClick = [this](Node&) { confirm(); };
    stage_.part("btnCheckoutCancel").button->onClick = [this](Node&) { cancel(); };
}

void SandboxPurchases::openCheckout(const Product& product) {
    if (!stage_.root()) {  // no overlay to ask the player with: treat as a cancel
        // Released before the listener is called, so it can ask for another purchase from its
        // handler.
        inCheckout_.reset();
        if (listener_) listener_->onPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        return;
    }
    bindCheckout();
    stage_.part("txtCheckoutProduct").label->text = product.title;
    stage_.part("txtCheckoutPrice").label->text = product.priceText;
    stage_.part("txtCheckoutStatus").label->text = "Confirm to add the chips. Nothing is paid.";
    // The pack's picture when the product is one of the coin packs.
    std::string digits;
    // Keeps just the digits, so the comma drops out: "2,200 chips" gives "store/pack_2200".
    for (char ch : product.title)
        if (ch >= '0' && ch <= '9') digits += ch;
    stage_.part("imgCheckoutPack").image->sprite =
        digits.empty() ? "store/free_chips" : "store/pack_" + digits;
    // confirm switches both buttons off and closeCheckout leaves them so. They are switched on
    // again before showPanel, because focus calls a button's onHover only when it is clickable.
    stage_.part("btnCheckoutConfirm").button->interactable = true;
    stage_.part("btnCheckoutCancel").button->interactable = true;
    confirming_ = false;
    stage_.showPanel("sandboxCheckout", "btnCheckoutConfirm");
}

void SandboxPurchases::closeCheckout() {
    if (stage_.root()) stage_.hidePanel("sandboxCheckout");
    inCheckout_.reset();
    confirming_ = false;
}

void SandboxPurchases::confirm() {
    // Ignores clicks outside a checkout and repeated ones while the answer is on its way;
    // otherwise one checkout could be completed twice. cancel has the same guard, so a confirmed
    // purchase can't be cancelled.
    if (!inCheckout_ || confirming_) return;
    confirming_ = true;
    stage_.part("txtCheckoutStatus").label->text = "Processing...";
    stage_.part("btnCheckoutConfirm").button->interactable = false;
    stage_.part("btnCheckoutCancel").button->interactable = false;
    // A copy, because closeCheckout empties inCheckout_ before the ID is used for the last time.
    const std::string id = *inCheckout_;
    stage_.after(settings_.answerFrames, [this, id] {
        if (settings_.declinePayments) {
            closeCheckout();
            if (const Product* p = productWithId(id); p && listener_)
                listener_->onPurchaseFailed(*p, PurchaseFailureReason::PaymentDeclined);
            return;
        }
        complete(id);
    });
}

void SandboxPurchases::cancel() {
    if (!inCheckout_ || confirming_) return;
    const std::string id = *inCheckout_;
    closeCheckout();
    // A third of the usual wait in whole frames: 20 gives 6, and 2 gives 0, which the stage raises
    // to 1.
    stage_.after(settings_.answerFrames / 3, [this, id] {
        if (const Product* p = productWithId(id); p && listener_)
            listener_->onPurchaseFailed(*p, PurchaseFailureReason::UserCancelled);
    });
}

// Reads one entry per line, as transaction, tab, product. A line with no tab or with an empty side
// is skipped, and a last line without its newline still counts.
std::vector<std::pair<std::string, std::string>> SandboxPurchases::pending() const {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string text = prefs_.getString(kPendingKey);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        if (const auto tab = line.find('\t'); tab != std::string::npos && tab > 0 && tab + 1 < line.size())
            out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        pos = end + 1;
    }
    return out;
}

// Changes the prefs without saving them, so the caller decides what is committed together. A
// product ID must not contain a newline, or pending would read it back as two lines.
void SandboxPurchases::writePending(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text;
    for (const auto& [txn, product] : entries) text += txn + '\t' + product + '\n';
    if (text.empty())
        prefs_.deleteKey(kPendingKey);
    else
        prefs_.setString(kPendingKey, text);
}

void SandboxPurchases::complete(const std::string& productId) {
    // The counter and the new entry go out in the same save, so a recorded transaction can't have
    // its number handed out again.
    const int number = prefs_.getInt(kCountKey) + 1;
    const std::string txn = "sandbox-" + std::to_string(number);
    auto entries = pending();
    entries.emplace_back(txn, productId);
    prefs_.setInt(kCountKey, number);
    writePending(entries);
    prefs_.save();  // durable before anyone hears of it
    // Called between recording and delivery: a run that ends here leaves the entry for
    // deliverPending.
    if (settings_.faultPoint) settings_.faultPoint("recorded");
    closeCheckout();
    deliver(txn, productId);
}

void SandboxPurchases::deliverPending() {
    // The loop runs over its own copy of the list, so deliver can rewrite the stored one on each
    // pass.
    for (const auto& [txn, product] : pending()) {
        log_.info("sandbox purchases: delivering unconsumed transaction " + txn);
        deliver(txn, product);
    }
}

void SandboxPurchases::deliver(const std::string& transactionId, const std::string& productId) {
    const Product* product = productWithId(productId);
    if (!listener_ || !product) return;  // stays pending for a later start
    auto entries = pending();
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == transactionId; });
    if (it == entries.end()) return;  // already consumed
    entries.erase(it);
    // Staged, not saved: the listener's save of its credit commits the consumption with it.
    writePending(entries);
    if (!listener_->processPurchase(*product, transactionId)) {
        // A refused entry goes to the end: with A and B stored, refusing A leaves B, A.
        entries.emplace_back(transactionId, productId);
        writePending(entries);
    }
    // Commits the removal when the listener has not saved by itself, and the entry put back after
    // a refusal.
    prefs_.save();
}

}  // namespace chipstack
