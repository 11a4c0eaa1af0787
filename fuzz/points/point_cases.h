#pragma once
// The fuzz target's table of point classes. Each family of point classes
// registers its cases from its own file in this folder:
//
//     static const points_fuzz::Register cases({
//         {"SNVT_temp_p", [](const points_fuzz::FuzzInput& in) { ... }},
//     });
//
// A case binds its point (once, to a device it keeps), makes the object
// server answer with the input's texts through fault injection, and drives
// the point's read, assignment and write. ReadNV/WriteNV (ReadCP/WriteCP) must
// never throw, and must leave Changed false; a case calls expectUnchanged()
// to check the latter. Value lets may raise: a case catches those itself.
//
// POINTS_FUZZ_CASES="SNVT_temp_p,SNVT_switch" in the environment runs only
// the named cases.

#include "platform/lns/fault_injector.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace points_fuzz {

struct FuzzInput {
    std::string formatName;  // what the first FormatName get returns
    std::string formatName2; // what the next FormatName get returns (a read-back)
    std::string valueText;   // what the first Value get returns
    std::string valueText2;  // what the next Value get returns (a read again)
    std::uint8_t flags = 0;  // kFail* bits, kAssign, kSi
    double value = 0;        // the value to assign
};

// Operations that fail once with an error (-2147203304 for a value read).
inline constexpr std::uint8_t kFailValueGet = 0x01;
inline constexpr std::uint8_t kFailValuePut = 0x02;
inline constexpr std::uint8_t kFailFormatGet = 0x04;
inline constexpr std::uint8_t kFailFormatPut = 0x08;
// Assign input.value before the write; set SI (temperature points).
inline constexpr std::uint8_t kAssign = 0x10;
inline constexpr std::uint8_t kSi = 0x20;
// The failures raise an error that is not the server's (positive number).
inline constexpr std::uint8_t kForeignError = 0x40;

struct PointCase {
    const char* name;
    std::function<void(const FuzzInput& input)> run;
};

std::vector<PointCase>& cases();

struct Register {
    Register(std::initializer_list<PointCase> list) {
        for (const auto& c : list)
            cases().push_back(c);
    }
};

// Scripts the object server for one run: the texts of input, and the
// failures its flags ask for, on operations of objectName ("NetworkVariable"
// or "ConfigProperty" as kind). Clears earlier rules first.
void script(platform::lns::FaultInjector& faults, const char* kind, const std::string& objectName,
            const FuzzInput& input);

// Aborts the run when a read or write left Changed set.
void expectUnchanged(bool changed, const char* what);

} // namespace points_fuzz
