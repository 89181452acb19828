/*
 * Turns text into a JSON value in two passes: a scan that builds nothing checks nesting and
 * syntax, and only text that passes is parsed again into a value. Refused text is reported through
 * the returned status, not by an exception. Integer conversion and writing work on finished values
 * and share no state with reading.
 */
#include "engine/io/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Counts open arrays and objects and stops the scan at the first one too many; values are not built.
class DepthProbe : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthProbe(int limit) : limit_(limit) {}
    bool tooDeep = false;
    bool invalid = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        invalid = true;
        return false;
    }

private:
    bool open() {
        // With a limit of 2, "[[[" reaches depth 3 and fails here. Returning false ends the scan
        // at once, so a syntax error further on goes unseen and the read counts as TooDeep.
        if (++depth_ <= limit_) return true;
        tooDeep = true;
        return false;
    }
    bool close() {
        --depth_;
        return true;
    }
    int limit_;
    int depth_ = 0;
};

} // namespace

JsonRead readJson(std::string_view text, int maxDepth) {
    JsonRead read;
    DepthProbe probe(maxDepth);
    nlohmann::json::sax_parse(text.begin(), text.end(), &probe, nlohmann::json::input_format_t::json, true);
    if (probe.tooDeep) {
        read.status = JsonRead::Status::TooDeep;
        return read;
    }
    // The status is still Invalid and the value discarded, as JsonRead starts out.
    if (probe.invalid) return read;
    read.value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!read.value.is_discarded()) read.status = JsonRead::Status::Ok;
    return read;
}

// The read does not carry its limit, so maxDepth must be the one given to readJson, or the message
// names the wrong number.
std::string describeJsonFailure(const JsonRead& read, int maxDepth) {
    if (read.tooDeep()) return "nests deeper than " + std::to_string(maxDepth) + " levels";
    return "is not JSON";
}

std::string writeJson(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int> intOf(const nlohmann::json& value) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned goes first because is_number_integer is true for it too, and 18446744073709551615
    // read as int64_t would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        return n <= static_cast<uint64_t>(hi) ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        return n >= lo && n <= hi ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 3.0 gives 3, while 3.5 fails the floor test. The range is tested before the cast because
        // converting a double outside int is undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi) return static_cast<int>(d);
    }
    return std::nullopt;
}

} // namespace engine
