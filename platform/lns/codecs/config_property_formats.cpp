// Formatted names of the configuration properties. A property's names are
// built from its own type name, so each is registered per type.

#include "platform/lns/codecs/bit_field_codecs.h"
#include "platform/lns/codecs/enumeration_codecs.h"
#include "platform/lns/codecs/number_codecs.h"
#include "platform/lns/codecs/standard_formats.h"
#include "platform/lns/codecs/string_codec.h"
#include "platform/lns/codecs/temperature_codecs.h"

namespace platform::lns::codecs {

namespace {

// Byte size of the SCPTlocation point, passed with kLocationLength to stringCodec.
constexpr std::size_t kLocationSize = 31;
// 30 characters, so that the field always ends in its terminator.
constexpr std::size_t kLocationLength = 30;

// These types share one tenth-second number codec, and each is registered under its own type name
// as its only format name.
const char* const kTimeProperties[] = {"SCPTminSendTime",   "SCPTmaxSendTime",  "SCPTmaxRcvTime",
                                       "UCPTminCompOffTmr", "UCPTminCompOnTmr", "UCPTintStgOffTmr",
                                       "UCPTintStgOnTmr",   "UCPTlowPresAlmDly"};
// Each version property answers to its own name and to "UCPT_Byte", both scoped to that one type
// only.
const char* const kVersionProperties[] = {"SCPTdevMajVer", "SCPTdevMinVer", "UCPTunitAppMajVer",
                                          "UCPTunitAppMinVer"};
// Absolute temperatures in tenths of a degree: "#SI" gives Celsius, while "#US" and the bare type
// name give Fahrenheit.
const char* const kAbsoluteTemperatures[] = {"UCPTlowTempProt",   "UCPTlowEwtSptGly",  "UCPTlowEwtSptWtr",
                                             "UCPThydroClgOnSpt", "UCPThydroHtgOnSpt", "UCPTsptAdjMax",
                                             "UCPTsptAdjMin",     "UCPTlowTempProtGL"};
// Temperature differences in hundredths: "#SI" uses the Celsius codec, while "#US" and the bare
// name use FahrenheitDifference rather than plain Fahrenheit.
const char* const kTemperatureDifferences[] = {"UCPThydronicDiff", "UCPTstg2SptDiff", "UCPTstg3SptDiff",
                                               "UCPTstg4SptDiff",  "UCPTlowLwtDiff",  "UCPTlowTmpProtDif",
                                               "UCPToccDiff",      "UCPTunOccDiff"};

// SCPTsetPnts is the only type here. Two names map to the Celsius codec and three to the
// Fahrenheit one, so the bare name shows Fahrenheit.
void addSetpoints(CodecRegistry& registry) {
    // The "_LO" names list with ",", the en-US list separator.
    const std::vector<std::string> types{"SCPTsetPnts"};
    addScoped(registry, {"SCPTsetPnts#SI", "SCPTsetPnts#SI_LO"}, types,
              temperatureCodec(kSetpointHundredths, TemperatureUnit::Celsius, 6));
    addScoped(registry, {"SCPTsetPnts#US", "SCPTsetPnts", "SCPTsetPnts#US_LO"}, types,
              temperatureCodec(kSetpointHundredths, TemperatureUnit::Fahrenheit, 6));
}

// One codec object per unit is made once and shared by all eight types of its list. Each type gets
// three names: "#SI", "#US" and the bare name.
void addTemperatures(CodecRegistry& registry) {
    auto tenthsC = temperatureCodec(kTempTenths, TemperatureUnit::Celsius);
    auto tenthsF = temperatureCodec(kTempTenths, TemperatureUnit::Fahrenheit);
    // The loop variable is a std::string, not a const char*, so that type + "#SI" is string
    // concatenation; two char pointers cannot be added.
    for (std::string type : kAbsoluteTemperatures) {
        addScoped(registry, {type + "#SI"}, {type}, tenthsC);
        addScoped(registry, {type + "#US", type}, {type}, tenthsF);
    }
    auto diffC = temperatureCodec(kTempDiffHundredths, TemperatureUnit::Celsius);
    auto diffF = temperatureCodec(kTempDiffHundredths, TemperatureUnit::FahrenheitDifference);
    for (std::string type : kTemperatureDifferences) {
        addScoped(registry, {type + "#SI"}, {type}, diffC);
        addScoped(registry, {type + "#US", type}, {type}, diffF);
    }
}

void addNumbersAndTexts(CodecRegistry& registry) {
    // A single tenth-second codec serves every entry of kTimeProperties.
    auto seconds = numberCodec(kTenthSecondsField);
    for (std::string type : kTimeProperties)
        addScoped(registry, {type}, {type}, seconds);
    // Whole minutes, with fractions rounded, because kMinutesField is not wholeOnly.
    addScoped(registry, {"SCPTbypassTime"}, {"SCPTbypassTime"}, numberCodec(kMinutesField));
    addScoped(registry, {"SCPTlocation"}, {"SCPTlocation"}, stringCodec(kLocationSize, kLocationLength));

    // "UCPT_Byte" is added once per version type, and each time it is scoped to that type alone.
    auto byte = numberCodec(kByteField);
    for (std::string type : kVersionProperties)
        addScoped(registry, {type, "UCPT_Byte"}, {type}, byte);

    // kCountField takes whole numbers 0..65535 only. "#LO" is an extra name for the same codec.
    auto word = numberCodec(kCountField);
    addScoped(registry, {"UCPTbrownoutRef", "UCPTbrownoutRef#LO"}, {"UCPTbrownoutRef"}, word);
}

void addEnumerationsAndBits(CodecRegistry& registry) {
    // The enumeration codec keeps a reference to the table. The tables are function-local statics,
    // so they outlive the codec.
    addScoped(registry, {"SCPThvacType"}, {"SCPThvacType"}, enumerationCodec(hvacTypeTable()));
    addScoped(registry, {"UCPTlocSptEnable"}, {"UCPTlocSptEnable"}, enumerationCodec(booleanTable()));
    // Blanks out, as the class reads them; it writes TABs, taken as well.
    auto jumpers = bitFieldCodec({16, ' ', 16});
    addScoped(registry, {"UCPTsoftJumpers"}, {"UCPTsoftJumpers"}, jumpers);
    // The same jumpers codec object is also added directly under kStandardScope followed by the
    // type name, bypassing addScoped.
    registry.add(std::string(kStandardScope) + "UCPTsoftJumpers", {"UCPTsoftJumpers"}, jumpers);
}

} // namespace

// The four helpers register disjoint type names, so no type appears in more than one of them.
void addConfigPropertyFormats(CodecRegistry& registry) {
    addSetpoints(registry);
    addTemperatures(registry);
    addNumbersAndTexts(registry);
    addEnumerationsAndBits(registry);
}

} // namespace platform::lns::codecs
