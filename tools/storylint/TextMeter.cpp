/*
 * Measures text in the conversation font through a font service built on a silenced console; the
 * constructor opens the face once to learn whether the meter is ready.
 */
#include "tools/storylint/TextMeter.h"

#include "engine/backend/common/TtfFonts.h"
#include "engine/console/Console.h"

namespace storytools {

TextMeter::TextMeter() : console_(std::make_unique<engine::Console>()) {
    console_->setEcho(false);
    fonts_ = std::make_unique<engine::TtfFonts>(*console_);
    ready_ = fonts_->font(kLineFontSize, false) != nullptr;
}

// Defined here because the header only declares Console and TtfFonts, and unique_ptr needs the
// complete types to delete them.
TextMeter::~TextMeter() = default;

double TextMeter::width(const std::string& utf8) const { return fonts_->textWidth(utf8, kLineFontSize, false); }

engine::FontService* TextMeter::fonts() const { return ready_ ? fonts_.get() : nullptr; }

} // namespace storytools
