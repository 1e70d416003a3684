#pragma once
// A link opener that only remembers what it was asked to open.
#include <string>
#include <vector>

#include "engine/device/UrlOpener.h"

namespace test_support {

class RecordingUrlOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace test_support
