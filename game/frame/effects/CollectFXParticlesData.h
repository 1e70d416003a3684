#pragma once
// A request to fly currency icons to the wallet: which kind, and how many icons.
#include <cstdint>

namespace Brisolo::UI {

enum class CCollectFXType : std::int32_t {
    Empty = 0,
    SoftCurrency = 1,
    HardCurrency = 2,
    Energy = 3,
    Prestige = 4
};

class CollectFXParticlesData {
public:
    static constexpr float kDefaultRate = 5;
    static constexpr float kMaxRate = 11;

    CollectFXParticlesData() = default;
    explicit CollectFXParticlesData(CCollectFXType kind) : type(kind) {}

    float rate() const { return rate_; }
    void SetRate(float value) { rate_ = value > kMaxRate ? kMaxRate : value; }

    CCollectFXType type = CCollectFXType::Empty;

private:
    float rate_ = kDefaultRate;
};

}  // namespace Brisolo::UI
