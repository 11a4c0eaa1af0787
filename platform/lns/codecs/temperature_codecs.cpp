/*
 * Converts signed 16-bit temperature steps to text and back, for one field or for several
 * comma-joined fields of a point. format reads each field with getS16 and renders it through show.
 * parse splits the text on commas, converts each number to steps and packs the results with
 * putU16. show also renders the range bounds in refusal messages, so error text uses the codec's
 * own unit.
 */
#include "platform/lns/codecs/temperature_codecs.h"

#include "platform/lns/codecs/byte_fields.h"
#include "platform/lns/codecs/codec_error.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

// 32 degrees Fahrenheit in hundredths, the offset added only for absolute Fahrenheit.
constexpr std::int64_t kFreezingHundredthsF = 3200;

class TemperatureCodec final : public ValueCodec {
  public:
    TemperatureCodec(TemperatureField field, TemperatureUnit unit, int fields)
        : field_(field), unit_(unit), fields_(fields) {}

    std::string format(const Bytes& raw) const override {
        requireSize(raw, 2 * static_cast<std::size_t>(fields_));
        std::string text;
        for (int i = 0; i < fields_; ++i) {
            if (i > 0)
                text.push_back(',');
            text.append(show(getS16(raw, 2 * static_cast<std::size_t>(i))));
        }
        return text;
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, 2 * static_cast<std::size_t>(fields_));
        auto parts = splitAt(text, ',');
        if (parts.size() != static_cast<std::size_t>(fields_))
            refuseText(text, fields_ == 1
                                 ? "expected one number"
                                 : "expected " + std::to_string(fields_) + " comma-separated numbers");
        // The result is built fresh rather than copied from current; every field is overwritten,
        // so only current's size matters.
        Bytes bytes(current.size());
        for (int i = 0; i < fields_; ++i)
            putU16(bytes, 2 * static_cast<std::size_t>(i),
                   steps(numberIn(parts[static_cast<std::size_t>(i)], text), text));
        return bytes;
    }

  private:
    std::string show(std::int64_t steps) const {
        if (unit_ == TemperatureUnit::Celsius)
            return fixedText(steps, field_.stepsPerDegree == 100 ? 2 : 1);
        // Hundredths of a degree Fahrenheit: steps * 1.8 * 100 / stepsPerDegree.
        std::int64_t hundredths = divideNearest(steps * 180, field_.stepsPerDegree);
        if (unit_ == TemperatureUnit::Fahrenheit)
            hundredths += kFreezingHundredthsF;
        return fixedText(hundredths, 2);
    }

    // Converts a text number to raw steps according to the unit, then passes it to fitInteger with
    // the field's low and high bounds. Example: 77 degF on a hundredths field gives
    // (77-32)*100*5/9 = 2500 steps.
    std::int64_t steps(double value, const std::string& text) const {
        double steps = 0;
        switch (unit_) {
        case TemperatureUnit::Celsius:
            steps = value * field_.stepsPerDegree;
            break;
        case TemperatureUnit::Fahrenheit:
            steps = (value - 32.0) * field_.stepsPerDegree * 5.0 / 9.0;
            break;
        case TemperatureUnit::FahrenheitDifference:
            steps = value * field_.stepsPerDegree * 5.0 / 9.0;
            break;
        }
        // The refusal names the bounds in the codec's unit; for kTempHundredths in Celsius the
        // bounds read "-273.17 to 327.67".
        return fitInteger(steps, field_.low, field_.high, text,
                          show(field_.low) + " to " + show(field_.high));
    }

    TemperatureField field_;
    TemperatureUnit unit_;
    int fields_;
};

} // namespace

std::shared_ptr<const ValueCodec> temperatureCodec(TemperatureField field, TemperatureUnit unit, int fields) {
    return std::make_shared<const TemperatureCodec>(field, unit, fields);
}

} // namespace platform::lns::codecs
