#pragma once

// The app store's in-app review: a request for a review flow, then its launch. Answers arrive later on
// the main thread; an empty error text means success.

#include <functional>
#include <optional>
#include <string>

namespace chipstack {

struct ReviewTicket {
    std::string id;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual void requestReviewFlow(
        std::function<void(std::optional<ReviewTicket>, const std::string& error)> onDone) = 0;
    virtual void launchReviewFlow(const ReviewTicket& ticket,
                                  std::function<void(const std::string& error)> onDone) = 0;
};

}  // namespace chipstack
