#pragma once

// Consumable in-app purchases, as a phone platform's purchase service offers them. Every listener call
// arrives on the main thread, never inside the call that caused it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace chipstack {

struct Product {
    std::string id;               // the app's product ID
    std::string storeSpecificId;  // the ID the store knows it by
    std::string title;
    std::string priceText;  // what the store shows as the price
    bool availableToPurchase = false;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

std::string_view purchaseFailureName(PurchaseFailureReason reason);
std::string_view initializationFailureName(InitializationFailureReason reason);

// The ready service: its product collection and purchases.
class PurchaseController {
public:
    virtual ~PurchaseController() = default;
    virtual const Product* productWithId(std::string_view id) const = 0;
    virtual void initiatePurchase(const Product& product) = 0;
};

// Store-specific extras. Restoring transactions exists on Apple's platforms only.
class PurchaseExtensions {
public:
    virtual ~PurchaseExtensions() = default;
    virtual void restoreTransactions(std::function<void(bool result)> onDone) = 0;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized(PurchaseController& controller, PurchaseExtensions& extensions) = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A completed purchase. Returning true completes it: the service consumes the transaction. A service
    // keeps a transaction it has not seen completed and delivers it again, at the latest at the next start.
    virtual bool processPurchase(const Product& product, const std::string& transactionId) = 0;
    virtual void onPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

struct ProductDefinition {
    std::string id;
    bool consumable = true;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // Starts the service; the listener hears onInitialized or onInitializeFailed later.
    virtual void initialize(PurchaseListener& listener, std::vector<ProductDefinition> products) = 0;
    // The listener is going away: nothing more is delivered to it.
    virtual void detach(PurchaseListener& listener) = 0;
};

}  // namespace chipstack
