/*
 * Reads and writes one NumberField. readNumber takes the raw integer from one or two bytes, and
 * numberText scales it by the step into fixed-point text. numberValue turns text back into a raw
 * integer within the field's range, and writeNumber stores it. NumberCodec chains these for a
 * point that is the field alone at offset 0, while the hvac status codec calls them at other
 * offsets.
 */
#include "platform/lns/codecs/number_codecs.h"

#include "platform/lns/codecs/byte_fields.h"
#include "platform/lns/codecs/fixed_size.h"
#include "platform/lns/codecs/number_text.h"

namespace platform::lns::codecs {

namespace {

// For the decimals used here, 0..3, this gives 1..1000.
std::int64_t powerOfTen(int decimals) {
    std::int64_t power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    return power;
}

class NumberCodec final : public ValueCodec {
  public:
    explicit NumberCodec(NumberField field) : field_(field) {}

    std::string format(const Bytes& raw) const override {
        requireSize(raw, static_cast<std::size_t>(field_.bytes));
        return numberText(field_, readNumber(field_, raw, 0));
    }

    Bytes parse(const std::string& text, const Bytes& current) const override {
        requireSize(current, static_cast<std::size_t>(field_.bytes));
        // The fresh bytes are sized like current. Only the content of current is ignored.
        Bytes bytes(current.size());
        writeNumber(field_, bytes, 0, numberValue(field_, text, text));
        return bytes;
    }

  private:
    NumberField field_;
};

} // namespace

std::int64_t readNumber(const NumberField& field, const Bytes& raw, std::size_t offset) {
    if (field.bytes == 1)
        return field.isSigned ? static_cast<std::int8_t>(raw.at(offset)) : raw.at(offset);
    return field.isSigned ? getS16(raw, offset) : getU16(raw, offset);
}

std::string numberText(const NumberField& field, std::int64_t value) {
    // Level percent raw 200 gives 200 * 5 = 1000, printed with 3 decimals as "1.000". Tenth
    // seconds raw 65535 gives "6553.5".
    return fixedText(value * field.stepScaled, field.decimals);
}

std::int64_t numberValue(const NumberField& field, std::string_view part, std::string_view text) {
    if (field.wholeOnly)
        return wholeIn(part, field.low, field.high, text);
    // Text is converted to a count of steps. Tenth seconds "1.25" gives 1.25 * 10 / 1 = 12.5,
    // which rounds to even: 12.
    double steps = numberIn(part, text) * static_cast<double>(powerOfTen(field.decimals)) /
                   static_cast<double>(field.stepScaled);
    // The refusal names the range in field units, for example "-163.840 to 163.835" for level
    // percent.
    return fitInteger(steps, field.low, field.high, text,
                      numberText(field, field.low) + " to " + numberText(field, field.high));
}

void writeNumber(const NumberField& field, Bytes& raw, std::size_t offset, std::int64_t value) {
    if (field.bytes == 1)
        raw.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    else
        putU16(raw, offset, value);
}

std::shared_ptr<const ValueCodec> numberCodec(NumberField field) {
    return std::make_shared<const NumberCodec>(field);
}

} // namespace platform::lns::codecs
