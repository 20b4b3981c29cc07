#pragma once

#include <functional>
#include <string>

namespace chipstack {

struct HttpResponse {
    bool ok = false;  // transport succeeded and the status was 2xx
    int status = 0;   // HTTP status, 0 when no answer arrived
    std::string body;
    std::string error;  // transport error text, empty on success
};

// GET of a text page; the answer arrives later, on the main thread.
class Http {
public:
    virtual ~Http() = default;
    virtual void get(const std::string& url, std::function<void(const HttpResponse&)> onDone) = 0;
};

}  // namespace chipstack
