#include "engine/anim/Transitions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using EaseFn = double (*)(double);

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return t * (2 - t); }
double inOutQuad(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double outExpo(double t) { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }
double inExpo(double t) { return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1)); }
double inOutExpo(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
}

constexpr std::array<EaseFn, 7> kEasings = {linear, inQuad, outQuad, inOutQuad, outExpo, inExpo, inOutExpo};

// The tweenable properties, each a member of DisplayObject and its slot in the params.
struct Property {
    double DisplayObject::*field;
    std::optional<double> TransitionParams::*param;
};
constexpr std::array<Property, 8> kProperties = {{
    {&DisplayObject::x, &TransitionParams::x},
    {&DisplayObject::y, &TransitionParams::y},
    {&DisplayObject::alpha, &TransitionParams::alpha},
    {&DisplayObject::xScale, &TransitionParams::xScale},
    {&DisplayObject::yScale, &TransitionParams::yScale},
    {&DisplayObject::rotation, &TransitionParams::rotation},
    {&DisplayObject::width, &TransitionParams::width},
    {&DisplayObject::height, &TransitionParams::height},
}};

} // namespace

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto i = static_cast<size_t>(easing);
    double v = i < kEasings.size() ? kEasings[i](t) : t;
    if (t >= 1) return 1; // every curve ends exactly on its end value
    return v;
}

struct Transitions::Running {
    TransitionId id;
    std::weak_ptr<DisplayObject> object;
    TransitionParams params;
    int64_t startAt = 0;
    bool started = false;
    bool done = false;
    // Per property: set, start, end.
    std::array<bool, kProperties.size()> active{};
    std::array<double, kProperties.size()> from{}, to{};
    // For from(): end values fixed at the call, start values given.
    bool reverse = false;
};

TransitionId Transitions::to(const DisplayObjectPtr& object, TransitionParams params) {
    if (!object) return 0;
    auto r = std::make_shared<Running>();
    r->id = next_++;
    r->object = object;
    r->startAt = now_ + std::max(0, params.delayMs);
    r->params = std::move(params);
    running_.push_back(r);
    return r->id;
}

TransitionId Transitions::from(const DisplayObjectPtr& object, TransitionParams params) {
    if (!object) return 0;
    auto r = std::make_shared<Running>();
    r->id = next_++;
    r->object = object;
    r->reverse = true;
    for (size_t i = 0; i < kProperties.size(); ++i) {
        const auto& p = kProperties[i];
        const auto& v = params.*(p.param);
        if (!v) continue;
        double current = (*object).*(p.field);
        r->active[i] = true;
        r->to[i] = current;
        (*object).*(p.field) = params.delta ? current + *v : *v;
    }
    r->startAt = now_ + std::max(0, params.delayMs);
    r->params = std::move(params);
    running_.push_back(r);
    return r->id;
}

void Transitions::cancel(TransitionId id) {
    for (auto& r : running_)
        if (r->id == id) r->done = true;
    std::erase_if(running_, [](const auto& r) { return r->done; });
}

void Transitions::cancelAll() {
    for (auto& r : running_) r->done = true;
    running_.clear();
}

void Transitions::cancelFor(const DisplayObject* object) {
    for (auto& r : running_) {
        auto o = r->object.lock();
        if (!o || o.get() == object) r->done = true;
    }
    std::erase_if(running_, [](const auto& r) { return r->done; });
}

bool Transitions::isRunning(TransitionId id) const {
    return std::any_of(running_.begin(), running_.end(), [id](const auto& r) { return r->id == id && !r->done; });
}

void Transitions::advance(int64_t nowMs) {
    now_ = nowMs;
    auto batch = running_; // callbacks may start or cancel transitions
    for (auto& r : batch) {
        if (r->done) continue;
        auto obj = r->object.lock();
        if (!obj || obj->isRemoved()) { // stops silently
            r->done = true;
            continue;
        }
        if (nowMs < r->startAt) continue;
        if (!r->started) {
            r->started = true;
            for (size_t i = 0; i < kProperties.size(); ++i) {
                const auto& p = kProperties[i];
                const auto& v = r->params.*(p.param);
                if (!v) continue;
                r->active[i] = true;
                r->from[i] = (*obj).*(p.field);
                if (!r->reverse) r->to[i] = r->params.delta ? r->from[i] + *v : *v;
            }
        }
        const double t = r->params.timeMs > 0
                             ? static_cast<double>(nowMs - r->startAt) / static_cast<double>(r->params.timeMs)
                             : 1.0;
        const double k = ease(r->params.easing, t);
        for (size_t i = 0; i < kProperties.size(); ++i) {
            if (!r->active[i]) continue;
            (*obj).*(kProperties[i].field) = t >= 1 ? r->to[i] : r->from[i] + (r->to[i] - r->from[i]) * k;
        }
        if (t >= 1) {
            r->done = true;
            if (r->params.onComplete) {
                auto fn = std::move(r->params.onComplete);
                fn(*obj);
            }
        }
    }
    std::erase_if(running_, [](const auto& r) { return r->done; });
}

} // namespace engine
