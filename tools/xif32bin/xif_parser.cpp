/*
 * Turns the text of a XIF file into a DeviceInterface and writes it out as an .XFB file.
 * readXifFile loads the file under kind and size checks, and parseXif hands the text to a fresh
 * Parser whose run() reads the parts strictly in order: the header block, the program ID, the node
 * lines up to "*", the node self-documentation, then keyword records until the end. Records are
 * gathered into parser state (network variables, template entries, value and readOnly bytes, NVVAL
 * values, user CP types), and only finish() joins them into configuration properties, so a TYPES,
 * value or NVVAL section may stand after the entries that use it. Every refusal is a XifError
 * carrying the file name and, where known, the line; convertXifFile formats the result and
 * replaces the target file in one step.
 */
#include "tools/xif32bin/xif_parser.h"

#include "platform/lns/xfb/xfb_file.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/hex_digit.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"
#include "platform/runtime/read_descriptor.h"
#include "tools/xif32bin/standard_types.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

namespace xif32bin {

using platform::lns::xfb::ConfigPropertyDef;
using platform::lns::xfb::CpOwner;
using platform::lns::xfb::DeviceInterface;
using platform::lns::xfb::Direction;
using platform::lns::xfb::LonMarkObjectDef;
using platform::lns::xfb::NetworkVariableDef;
using platform::runtime::hexByteValue;
using platform::runtime::hexDigitValue;
using platform::runtime::isHexDigit;
using platform::runtime::isHexText;
using Bytes = std::vector<std::uint8_t>;

// The text reads "name:line: message", or "name: message" when line is 0 or less, e.g. "a.xif:12:
// the file is empty"; the three parts are also kept in members.
XifError::XifError(std::string fileName, int line, const std::string& message)
    : std::runtime_error(fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
      fileName_(std::move(fileName)), line_(line), message_(message) {}

namespace {

constexpr const char* kSameFileMessage = "the .XFB file must not be the XIF file itself";
constexpr const char* kNotRegularMessage = "not a regular file (a folder, a device or a pipe is no XIF file)";

// VAR and TAG attribute lines need at least this many numbers; for a VAR the 4th is the direction
// and the 13th marks a configuration network variable.
constexpr int kNvAttributeCount = 13;
// A field descriptor line needs at least five numbers: kind, offset and width first, and the
// element count fifth.
constexpr int kDescriptorFields = 5;
// The flag bit that sends a template property's default to the readOnly file instead of the value
// file.
constexpr std::uint8_t kCpFlagConst = 0x04;
// Far above anything a device holds; keeps sizes from absurd files in range.
constexpr long kMaxBytes = 65535;
// Bounds the number of functional blocks in all, the size of one VAR array, and the entries a
// target range may expand to.
constexpr long kMaxBlocks = 4096;
// What the .XFB reader accepts: the converter refuses at once what the
// import would refuse later.
constexpr long kMaxValueSize = platform::lns::xfb::kMaxValueSize;
constexpr long kMaxIndex = platform::lns::xfb::kMaxIndex;
constexpr std::size_t kMaxNameLength = platform::lns::xfb::kMaxNameLength;
// Each default byte takes three characters in the .XFB; the names and the
// rest of a record are counted with this much.
constexpr std::size_t kXfbBytesPerValueByte = 3;
// Added to every counted record, so even records with short names add to the estimate.
constexpr std::size_t kXfbRecordAllowance = 64;
// A XIF file is text of some kilobytes; this leaves a wide margin.
constexpr std::uintmax_t kMaxXifSize = 4u << 20;

// One line of the file with trailing spaces, tabs and carriage return removed, numbered from 1.
struct Line {
    int number = 0;
    std::string text;
};

// Whitespace-separated words; an all-blank text gives an empty vector.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        out.push_back(token);
    return out;
}

// Keeps empty pieces: "a,,b" gives three pieces and "" gives one empty piece, so callers see every
// separator.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        auto end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return out;
        start = end + 1;
    }
}

// Removes spaces and tabs only, at both ends; a text of nothing else gives an empty string.
std::string trim(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Accepts one optional leading '+' before what from_chars reads, and refuses empty text, trailing
// characters or a value beyond long; e.g. "+7" gives 7, while "7x", "+" and "" give nothing.
std::optional<long> toInt(const std::string& text) {
    long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::string shown(const std::string& text) {
    return platform::runtime::quoteOutsideText(text);
}

// Control characters are the bytes below 0x20 and 0x7F; bytes above 0x7F count as ordinary.
bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// A section keyword is uppercase letters, digits and underscores only, e.g. "NVVAL"; a single
// lowercase letter makes it ordinary text.
bool isKeyword(const std::string& token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](unsigned char c) {
        return std::isupper(c) || std::isdigit(c) || c == '_';
    });
}

// A configuration-property descriptor, from a FILE template entry or from the
// self-documentation of a configuration network variable.
struct CpDescriptor {
    int line = 0;
    // Target kind as owners() reads it: 0 the device itself, 1 functional blocks, 2 network
    // variables.
    int header = 0;
    // Target indices in the order written, or expanded from a range.
    std::vector<int> select;
    // 0 picks the standard table; any other scope picks a user type from the TYPES section
    // together with typeIndex.
    int scope = 0;
    // The flags a descriptor without a \xHH byte keeps; finish() reads only the constant bit of
    // them.
    std::uint8_t flags = 0x80;
    int typeIndex = 0;
    int size = 0;  // bytes per element
    int count = 0; // elements, 0 when not an array
    // Set only for a descriptor taken from a configuration network variable's self-documentation.
    std::optional<int> configNvIndex;
};

// A VAR whose 13th attribute is 1, kept with its self-documentation so finish() can read its
// descriptor and match its NVVAL default.
struct ConfigNv {
    int index = 0;
    int line = 0;
    int size = 0;
    std::string selfDoc;
};

// Name and value type of a user configuration-property type, kept in the parser under its scope
// and index.
struct UserCpType {
    std::string name;
    std::string valueType;
};

// Reads one XIF text: the constructor fills lines_, pos_ walks them, and each read method leaves
// pos_ on the first line it did not use, where the next one starts.
class Parser {
  public:
    Parser(const std::string& text, std::string fileName, NoteSink notes)
        : fileName_(std::move(fileName)), notes_(notes) {
        std::string::size_type start = 0;
        int number = 0;
        while (start < text.size()) {
            auto end = text.find('\n', start);
            std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            auto last = line.find_last_not_of(" \t\r");
            line.erase(last == std::string::npos ? 0 : last + 1);
            lines_.push_back({++number, std::move(line)});
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }

    // The steps must run in this order, each starting at pos_ where the previous stopped; iface_
    // is moved out at the end.
    DeviceInterface run() {
        readHeader();
        readProgramId();
        readNodeLines();
        readNodeSelfDoc();
        readRecords();
        finish();
        return std::move(iface_);
    }

  private:
    // Marked noreturn, so the default case of fieldBytes needs no return after it.
    [[noreturn]] void fail(int line, const std::string& message) const {
        throw XifError(fileName_, line, message);
    }

    // A whole number from low to high, refused with the line otherwise: a
    // number that does not fit is never cut down to one that does.
    int wholeNumber(const std::string& token, long low, long high, int line, const std::string& what) const {
        auto value = toInt(token);
        if (!value || *value < low || *value > high)
            fail(line, what + ": " + shown(token) + " is not a whole number from " + std::to_string(low) +
                           " to " + std::to_string(high));
        return static_cast<int>(*value);
    }

    // A name the .XFB can hold: not empty, not too long, no control
    // characters (messages print it as it is).
    void checkName(const std::string& name, int line, const std::string& what) const {
        if (name.empty())
            fail(line, what + " has no name");
        if (name.size() > kMaxNameLength || hasControlCharacter(name))
            fail(line, what + ": the name " + shown(name) + " is longer than " +
                           std::to_string(kMaxNameLength) + " bytes or holds control characters");
    }

    // Errors at the end of the file are reported at this line; 0 when the file has no lines.
    int lastLineNumber() const { return lines_.empty() ? 0 : lines_.back().number; }
    bool atEnd() const { return pos_ >= lines_.size(); }

    // Hands out the current line and advances; at the end it fails at the last line, naming what
    // was still expected.
    const Line& next(const char* what) {
        if (atEnd())
            fail(lastLineNumber(), std::string("the file ends before ") + what);
        return lines_[pos_++];
    }

    // Notes are optional: without a sink they are dropped and parsing goes on the same way.
    void note(const std::string& text) const {
        if (notes_)
            notes_(fileName_ + ": " + text);
    }

    // The header is everything up to the first empty line and its content is not examined; a file
    // of no bytes has no lines and is refused here.
    void readHeader() {
        if (lines_.empty())
            fail(0, "the file is empty");
        while (!atEnd() && !lines_[pos_].text.empty())
            ++pos_;
    }

    // Blank lines before the ID are skipped and tokens after the first are ignored. The first
    // token must be eight two-digit hex octets such as 0a:1b:2c:3d:4e:5f:60:71, stored uppercase
    // without colons as 0A1B2C3D4E5F6071.
    void readProgramId() {
        while (!atEnd() && lines_[pos_].text.empty())
            ++pos_;
        const Line& line = next("the program ID line");
        auto toks = tokens(line.text);
        auto octets = toks.empty() ? std::vector<std::string>{} : split(toks.front(), ':');
        bool good = octets.size() == 8 && std::all_of(octets.begin(), octets.end(), [](const std::string& o) {
                        return o.size() == 2 && isHexText(o);
                    });
        if (!good)
            fail(line.number,
                 "the program ID line must hold eight hexadecimal octets separated by colons, found " +
                     shown(line.text));
        for (const auto& o : octets)
            for (char c : o)
                iface_.programId += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }

    // Every token of a node line must be an integer, but only the first node line's 4th and 5th
    // tokens are kept, as the declared counts of network variables and message tags that finish()
    // compares.
    void readNodeLines() {
        int count = 0;
        for (;;) {
            const Line& line = next("the end of the node lines (a line holding only \"*\")");
            if (line.text == "*")
                break;
            if (line.text.empty())
                fail(line.number, "the node lines end without the line holding only \"*\"");
            auto toks = tokens(line.text);
            for (const auto& t : toks)
                if (!toInt(t))
                    fail(line.number, "a node line holds only numbers, found " + shown(t));
            if (count == 0) {
                nodeLine_ = line.number;
                // The bound is kMaxIndex + 1 because a count is one more than the last index.
                if (toks.size() > 3)
                    declaredVars_ = wholeNumber(toks[3], 0, kMaxIndex + 1, line.number,
                                                "the number of network variables");
                if (toks.size() > 4)
                    declaredTags_ =
                        wholeNumber(toks[4], 0, kMaxIndex + 1, line.number, "the number of message tags");
            }
            ++count;
        }
        // Reached when "*" is the first line read here; lines_[pos_ - 1] is that "*" line.
        if (count == 0)
            fail(lines_[pos_ - 1].number, "the node lines are missing");
    }

    // A quoted string over one or more lines, or "*" for none. Returns the
    // joined text as written (escapes kept).
    std::string readString(const char* what) {
        const Line& first = next(what);
        if (first.text == "*")
            return {};
        if (first.text.empty() || first.text.front() != '"')
            fail(first.number, std::string("expected ") + what + " (a line starting with '\"', or \"*\")");
        // Only the opening quote of each line is dropped, and the lines are joined without a
        // separator: a line "abc followed by a line "def gives abcdef.
        std::string text = first.text.substr(1);
        // Continuation lines are those directly following that start with a quote; a blank line or
        // other text ends the string.
        while (!atEnd() && !lines_[pos_].text.empty() && lines_[pos_].text.front() == '"')
            text += lines_[pos_++].text.substr(1);
        return text;
    }

    // Only a text starting with '&' and holding '@' declares blocks: the comma list between '@'
    // and the next ';', or the end. Each item is digits for the profile key, an optional '[' with
    // a count, then the name; blocks get consecutive indices across all items.
    void readNodeSelfDoc() {
        // Errors in the list are reported at the line where the string begins.
        int line = atEnd() ? lastLineNumber() : lines_[pos_].number;
        iface_.selfDoc = readString("the node self-documentation");
        if (iface_.selfDoc.empty() || iface_.selfDoc.front() != '&')
            return;
        auto at = iface_.selfDoc.find('@');
        if (at == std::string::npos)
            return;
        auto list = iface_.selfDoc.substr(at + 1, iface_.selfDoc.find(';', at) - at - 1);
        for (const auto& raw : split(list, ',')) {
            std::string item = trim(raw);
            std::size_t i = 0;
            while (i < item.size() && std::isdigit(static_cast<unsigned char>(item[i])))
                ++i;
            if (i == 0)
                fail(line, "a functional block in the node self-documentation has no profile number: " +
                               shown(item));
            auto key = toInt(item.substr(0, i));
            if (!key || *key > 65535)
                fail(line, "a functional block in the node self-documentation has a bad profile number: " +
                               shown(item));
            int count = 1;
            bool array = false;
            // An array item gives count blocks named name[0] to name[count-1]: "7[3Fan" gives
            // Fan[0], Fan[1] and Fan[2], each with profile key 7.
            if (i < item.size() && item[i] == '[') {
                std::size_t j = ++i;
                while (j < item.size() && std::isdigit(static_cast<unsigned char>(item[j])))
                    ++j;
                if (j == i)
                    fail(line, "a block array in the node self-documentation has no size: " + shown(item));
                auto size = toInt(item.substr(i, j - i));
                if (!size || *size < 1 || *size > kMaxBlocks)
                    fail(line, "a block array in the node self-documentation has a bad size: " + shown(item));
                count = static_cast<int>(*size);
                array = true;
                i = j;
            }
            std::string name = item.substr(i);
            // Checking the name with its longest suffix covers every element name, since none of
            // the others is longer.
            checkName(name + (array ? "[" + std::to_string(count - 1) + "]" : ""), line,
                      "a functional block in the node self-documentation");
            // The limit counts the blocks of all items so far, so several arrays cannot pass it
            // together.
            if (iface_.lonMarkObjects.size() + count > kMaxBlocks)
                fail(line, "the node self-documentation declares too many functional blocks");
            for (int k = 0; k < count; ++k) {
                LonMarkObjectDef def;
                def.index = static_cast<int>(iface_.lonMarkObjects.size());
                def.name = array ? name + "[" + std::to_string(k) + "]" : name;
                def.profileKey = static_cast<int>(*key);
                countXfbRecord(line, def.name.size());
                iface_.lonMarkObjects.push_back(def);
            }
        }
    }

    // Blank lines between records are skipped; any other line must open a known record or an
    // unknown section, or parsing fails.
    void readRecords() {
        while (!atEnd()) {
            const Line& line = lines_[pos_++];
            if (line.text.empty())
                continue;
            auto toks = tokens(line.text);
            // Lines were trimmed only of spaces, tabs and '\r', so a line of other whitespace
            // arrives here without tokens.
            if (toks.empty())
                fail(line.number, "unexpected blank characters where a record belongs");
            const std::string& keyword = toks.front();
            if (keyword == "TAG")
                readTag(line);
            else if (keyword == "VAR")
                readVar(line, toks);
            else if (keyword == "FILE")
                readFileSection(line, toks);
            else if (keyword == "NVVAL")
                readNvVal(line);
            else if (keyword == "TYPES")
                readTypes();
            else if (isKeyword(keyword) && line.text.front() != ' ') {
                // An uppercase word at the very start of a line opens a section this parser does
                // not read: it is noted and skipped to the next blank line, while the same word
                // indented is an error.
                note("skipping the unknown section \"" + keyword + "\" at line " +
                     std::to_string(line.number));
                skipSection();
            } else
                fail(line.number, "unexpected text where a record belongs: " + shown(line.text));
        }
    }

    // Leaves pos_ on the blank line or at the end; readRecords then passes over the blank line.
    void skipSection() {
        while (!atEnd() && !lines_[pos_].text.empty())
            ++pos_;
    }

    // Every token must be an integer; more than wanted are accepted and returned as well.
    std::vector<long> numbers(const Line& line, std::size_t wanted, const std::string& what) {
        auto toks = tokens(line.text);
        std::vector<long> out;
        for (const auto& t : toks) {
            auto v = toInt(t);
            if (!v)
                fail(line.number, what + ": " + shown(t) + " is not a number");
            out.push_back(*v);
        }
        if (out.size() < wanted)
            fail(line.number,
                 what + " needs " + std::to_string(wanted) + " numbers, found " + std::to_string(out.size()));
        return out;
    }

    // A TAG is checked only for shape, at least three words on its head and a full attribute line;
    // it adds to the count finish() compares with the node line.
    void readTag(const Line& line) {
        auto toks = tokens(line.text);
        if (toks.size() < 3)
            fail(line.number, "a TAG record needs a name and an index");
        numbers(next("the attribute line of a TAG record"), kNvAttributeCount, "the TAG attribute line");
        ++tags_;
    }

    // A VAR record: its head line, the attribute line, the self-documentation,
    // the type line and the field descriptors that give its size.
    void readVar(const Line& line, const std::vector<std::string>& toks) {
        // The head comes first so every later message can name the variable; it also claims the
        // name before the rest is checked.
        const VarHead head = readVarHead(line, toks);
        const std::string what = "VAR " + head.name;
        const Line& attrLine = next(("the attribute line of " + what).c_str());
        auto attrs = numbers(attrLine, kNvAttributeCount, what + ": the attribute line");
        if (attrs[3] != 0 && attrs[3] != 1)
            fail(attrLine.number, what + ": the direction (4th attribute) must be 0 or 1");
        std::string selfDoc = readString(("the self-documentation of " + what).c_str());
        const VarType type = readVarType(what);

        NetworkVariableDef nv;
        nv.name = head.name;
        nv.index = nextNvIndex_;
        nv.direction = attrs[3] == 1 ? Direction::Output : Direction::Input;
        nv.size = type.size;
        nv.selfDoc = selfDoc;
        nv.typeName = varTypeName(what, type, selfDoc);
        // A 13th attribute of 1 makes this a configuration network variable, whose default
        // finish() takes from NVVAL.
        if (attrs[12] == 1)
            configNvs_.push_back({nv.index, line.number, nv.size, selfDoc});
        // Only the first index of an array is mapped, so a property targeting a network variable
        // must name that index.
        nvIndexToName_[nv.index] = nv.name;
        countXfbRecord(line.number, nv.name.size() + nv.typeName.size() + nv.selfDoc.size());
        iface_.networkVariables.push_back(nv);
        // An array takes one index per element: a VAR at 4 with array size 3 moves the next index
        // to 7, and size 0 still takes one.
        nextNvIndex_ += std::max(head.arraySize, 1);
    }

    struct VarHead {
        std::string name;
        int arraySize = 0;
    };

    // "VAR <name> <index> <a> <b> <array size>": the index must be the next
    // one, and every index of an array must be one the .XFB can hold.
    VarHead readVarHead(const Line& line, const std::vector<std::string>& toks) {
        // Six words at least: VAR, the name, the index, two numbers checked only as integers, and
        // the array size.
        if (toks.size() < 6)
            fail(line.number,
                 "a VAR record needs a name, an index and three numbers, found " + shown(line.text));
        VarHead head;
        head.name = toks[1];
        checkName(head.name, line.number, "a VAR record");
        // Names are unique across all VAR records; the set insert both checks the name and records
        // it.
        if (!nvNames_.insert(head.name).second)
            fail(line.number, "VAR " + head.name + ": a network variable of this name is declared already");
        const std::string what = "VAR " + head.name;
        for (std::size_t i = 2; i < 6; ++i)
            if (!toInt(toks[i]))
                fail(line.number, what + ": " + shown(toks[i]) + " is not a number");
        const long index = *toInt(toks[2]);
        const long arraySize = *toInt(toks[5]);
        if (arraySize < 0 || arraySize > kMaxBlocks)
            fail(line.number, what + ": bad array size " + std::to_string(arraySize));
        // Indices must run without gaps in file order, each VAR starting where the previous one
        // ended.
        if (index != nextNvIndex_)
            fail(line.number,
                 what + " has index " + std::to_string(index) + ", expected " + std::to_string(nextNvIndex_));
        // The last index of the array, not only its first, must lie within the .XFB's limit.
        if (nextNvIndex_ + std::max(arraySize, 1L) - 1 > kMaxIndex)
            fail(line.number, what + ": network variable indices end at " + std::to_string(kMaxIndex));
        head.arraySize = static_cast<int>(arraySize);
        return head;
    }

    struct VarType {
        int line = 0;
        int typeIndex = 0;
        int size = 0;
    };

    // "<type index> * <field count>" and the field descriptors after it.
    VarType readVarType(const std::string& what) {
        // Only the first and third tokens of the type line are read.
        const Line& typeLine = next(("the type line of " + what).c_str());
        auto typeToks = tokens(typeLine.text);
        if (typeToks.size() < 3)
            fail(typeLine.number, what + ": the type line must read \"<type index> * <field count>\"");
        VarType type;
        type.line = typeLine.number;
        type.typeIndex = wholeNumber(typeToks[0], 0, kMaxIndex, typeLine.number, what + ": the type index");
        // Each field has a line of its own, so no count beyond the file.
        const int fieldCount = wholeNumber(typeToks[2], 0, static_cast<long>(lines_.size()), typeLine.number,
                                           what + ": the field count");
        // Descriptors that add up to no bytes, including a field count of 0, are refused.
        type.size = fieldsSize(what, fieldCount);
        if (type.size <= 0)
            fail(typeLine.number, what + ": the field descriptors give no bytes");
        return type;
    }

    // The bytes the field descriptors take: bit fields share a byte while
    // they follow one another upwards.
    int fieldsSize(const std::string& what, int fieldCount) {
        // Bit fields (kind 3) share a byte while each starts at or after the bits used so far:
        // (offset 0, width 1), (1, 3), (0, 2) take 2 bytes, because the third starts below bit 4.
        // Any other kind closes the shared byte.
        long size = 0;
        long bitsUsed = 0;
        bool bitByteOpen = false;
        for (int f = 0; f < fieldCount; ++f) {
            const Line& fieldLine = next(("a field descriptor of " + what).c_str());
            auto d = numbers(fieldLine, kDescriptorFields, what + ": a field descriptor");
            // An element count below 1 counts as one element.
            const long kind = d[0], offset = d[1], width = d[2], elements = std::max(d[4], 1L);
            if (elements > kMaxBytes || width > kMaxBytes || width < 0)
                fail(fieldLine.number, what + ": a field descriptor gives too many bytes");
            if (kind == 3) {
                if (offset < 0 || offset > 7 || width < 1 || width > 8 - offset)
                    fail(fieldLine.number, what + ": a bit field must lie inside one byte");
                if (!bitByteOpen || offset < bitsUsed) {
                    ++size;
                    bitByteOpen = true;
                }
                bitsUsed = offset + width;
            } else {
                bitByteOpen = false;
                bitsUsed = 0;
                size += fieldBytes(fieldLine.number, what, kind, width, elements);
            }
            // Checked after every field, so the running total never passes the .XFB's value limit.
            if (size > kMaxValueSize)
                fail(fieldLine.number, what + ": the field descriptors give more than " +
                                           std::to_string(kMaxValueSize) + " bytes");
        }
        return static_cast<int>(size);
    }

    // Kinds 0 and 1 take one byte per element, kind 2 two bytes per element, kind 4 its width
    // whatever the element count; e.g. kind 2 with 5 elements gives 10.
    long fieldBytes(int line, const std::string& what, long kind, long width, long elements) const {
        switch (kind) {
        case 0:
        case 1:
            return elements;
        case 2:
            return 2 * elements;
        case 4:
            return width;
        default:
            fail(line, what + ": unknown field kind " + std::to_string(kind));
        }
    }

    // A standard type by its index, a user type by the name in the
    // self-documentation.
    std::string varTypeName(const std::string& what, const VarType& type, const std::string& selfDoc) const {
        // Type index 0 means a user type named in the self-documentation.
        if (type.typeIndex == 0) {
            std::string name = userTypeFromSelfDoc(selfDoc);
            checkName(name, type.line, what + ": the user type");
            return name;
        }
        // A known standard type must have the size the descriptors give, so a wrong descriptor is
        // refused instead of written.
        if (auto known = standardNvType(type.typeIndex)) {
            if (known->size != type.size)
                fail(type.line, what + ": type " + known->name + " has " + std::to_string(known->size) +
                                    " bytes, the field descriptors give " + std::to_string(type.size));
            return known->name;
        }
        // An unknown standard index is only noted and kept as its number after SNVT#, e.g.
        // SNVT#200.
        note(what +
             " has a standard type index the converter does not know: " + std::to_string(type.typeIndex));
        return "SNVT#" + std::to_string(type.typeIndex);
    }

    // "@2#1;(UNVTkrnHPUnitStat) text": the type named in parentheses at the
    // start of the free text.
    static std::string userTypeFromSelfDoc(const std::string& selfDoc) {
        // Only the text right after the first ';' counts: x;(Foo) y gives Foo, while x;() y, a
        // text without ';' or one without '(' there give UNVT.
        auto semi = selfDoc.find(';');
        if (semi != std::string::npos && semi + 1 < selfDoc.size() && selfDoc[semi + 1] == '(') {
            auto close = selfDoc.find(')', semi);
            if (close != std::string::npos && close > semi + 2)
                return selfDoc.substr(semi + 2, close - semi - 2);
        }
        return "UNVT";
    }

    // Collects lines up to the next blank one and leaves pos_ on it; every collected line is
    // non-empty, so callers may read its first character.
    std::vector<Line> sectionBody() {
        std::vector<Line> body;
        while (!atEnd() && !lines_[pos_].text.empty())
            body.push_back(lines_[pos_++]);
        return body;
    }

    void readFileSection(const Line& line, const std::vector<std::string>& toks) {
        if (toks.size() < 2)
            fail(line.number, "a FILE section needs a kind");
        const std::string& kind = toks[1];
        auto body = sectionBody();
        // The quoted lines are joined and split at ';'. A first entry without a comma is the
        // template's version and is skipped; every other entry is a descriptor with size, reported
        // at the FILE line.
        if (kind == "template") {
            std::string text;
            for (const auto& b : body) {
                if (b.text.front() != '"')
                    fail(b.number, "the template text lines start with '\"'");
                text += b.text.substr(1);
            }
            bool first = true;
            for (const auto& raw : split(text, ';')) {
                std::string entry = trim(raw);
                if (entry.empty())
                    continue;
                if (first && entry.find(',') == std::string::npos) {
                    first = false; // the template's version, "1.1"
                    continue;
                }
                first = false;
                templateEntries_.push_back(parseCpDescriptor(entry, line.number, true));
            }
        } else if (kind == "value" || kind == "readOnly") {
            // The bytes of all lines form one run; a later section of the same kind replaces the
            // earlier one.
            Bytes bytes;
            for (const auto& b : body) {
                Bytes part = parseBytes(b);
                bytes.insert(bytes.end(), part.begin(), part.end());
            }
            (kind == "value" ? valueFile_ : readOnlyFile_) = {line.number, bytes};
        } else {
            // Other kinds were already read past by sectionBody above and are only noted.
            note("skipping FILE section " + shown(kind) + " at line " + std::to_string(line.number));
        }
    }

    // Each line starts a new value unless it begins with a tab, which appends to the previous
    // value; finish() matches the values to configuration network variables by order.
    void readNvVal(const Line&) {
        for (const auto& b : sectionBody()) {
            Bytes part = parseBytes(b);
            if (b.text.front() == '\t' && !nvValues_.empty())
                nvValues_.back().insert(nvValues_.back().end(), part.begin(), part.end());
            else
                nvValues_.push_back(part);
        }
    }

    // Each line names a user type by scope and index; a repeated pair replaces the earlier entry.
    void readTypes() {
        for (const auto& b : sectionBody()) {
            auto toks = tokens(b.text);
            if (toks.size() < 5 || toks[0] != "UCPT")
                fail(b.number, "a TYPES line must read \"UCPT <scope> <index> <type name> <value type>\"");
            // One digit, as parseCpDescriptor reads the scope from the flags field.
            const int scope = wholeNumber(toks[1], 0, 9, b.number, "the scope of a TYPES line");
            const int index = wholeNumber(toks[2], 0, kMaxIndex, b.number, "the index of a TYPES line");
            checkName(toks[3], b.number, "a TYPES line");
            checkName(toks[4], b.number, "the value type of a TYPES line");
            userCpTypes_[{scope, index}] = {toks[3], toks[4]};
        }
    }

    // Bytes written as "\x0B \xB8", "0x0B B8" or "0x0B, 0xB8".
    Bytes parseBytes(const Line& line) {
        // Separators are spaces, tabs and commas; each byte has an optional \x or 0x prefix and
        // one or two hex digits, so "0x0B, B8" and "\x0B\xB8" both give 0B B8. A third digit or
        // any other character right after a byte fails.
        Bytes out;
        const std::string& t = line.text;
        std::size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == ' ' || c == '\t' || c == ',') {
                ++i;
                continue;
            }
            // A '0' is taken as a prefix only when an 'x' follows; otherwise it is a digit of the
            // byte.
            if ((c == '\\' || c == '0') && i + 1 < t.size() && (t[i + 1] == 'x' || t[i + 1] == 'X'))
                i += 2;
            int hi = i < t.size() ? hexDigitValue(t[i]) : -1;
            if (hi < 0)
                fail(line.number, "not a byte: " + shown(t.substr(i, 8)));
            int value = hi;
            ++i;
            if (i < t.size() && isHexDigit(t[i]))
                value = value * 16 + hexDigitValue(t[i++]);
            if (i < t.size() && t[i] != ' ' && t[i] != '\t' && t[i] != ',' && t[i] != '\\')
                fail(line.number, "not a byte: " + shown(t.substr(i, 8)));
            out.push_back(static_cast<std::uint8_t>(value));
        }
        return out;
    }

    // "header,select,[scope]flags,type[,size[,count]]"
    CpDescriptor parseCpDescriptor(const std::string& text, int line, bool withSize) {
        // Fields: target kind, targets, an optional scope digit with flags, type index, then size
        // and an optional element count only when withSize.
        auto fields = split(text, ',');
        auto bad = [&](const std::string& why) {
            fail(line, "configuration property " + shown(text) + ": " + why);
        };
        if (fields.size() < (withSize ? 5u : 4u))
            bad("too few fields");
        CpDescriptor cp;
        cp.line = line;
        auto header = toInt(trim(fields[0]));
        if (!header || *header < 0 || *header > 2)
            bad("the target kind must be 0, 1 or 2");
        cp.header = static_cast<int>(*header);

        std::string select = trim(fields[1]);
        // Targets are empty, a range like 2~4 giving 2, 3 and 4, or a dot list like 4.7 giving 4
        // and 7.
        if (!select.empty()) {
            auto tilde = select.find('~');
            if (tilde != std::string::npos) {
                auto from = toInt(select.substr(0, tilde));
                auto to = toInt(select.substr(tilde + 1));
                if (!from || !to || *from > *to || *from < 0 || *to - *from >= kMaxBlocks)
                    bad("bad target range " + shown(select));
                for (long i = *from; i <= *to; ++i)
                    cp.select.push_back(static_cast<int>(i));
            } else {
                for (const auto& s : split(select, '.')) {
                    auto v = toInt(s);
                    if (!v || *v < 0 || *v > kMaxIndex)
                        bad("bad target " + shown(s));
                    cp.select.push_back(static_cast<int>(*v));
                }
            }
        }
        // Only target kind 0, the device itself, may name no target.
        if (cp.header != 0 && cp.select.empty())
            bad("no target given");

        std::string flags = trim(fields[2]);
        std::size_t i = 0;
        // The flags field is an optional scope digit followed by an optional \xHH byte: 1\x04
        // gives scope 1 and flags 0x04, while 1 alone keeps flags 0x80.
        if (!flags.empty() && std::isdigit(static_cast<unsigned char>(flags[0]))) {
            cp.scope = flags[0] - '0';
            i = 1;
        }
        if (i < flags.size()) {
            // Exactly four characters must follow the scope digit; any other length gives -1 and
            // the refusal below.
            const int byte = flags.size() == i + 4 ? hexByteValue(flags[i + 2], flags[i + 3]) : -1;
            if (byte < 0 || flags[i] != '\\' || (flags[i + 1] != 'x' && flags[i + 1] != 'X'))
                bad("the flags must be one byte written \\xHH");
            cp.flags = static_cast<std::uint8_t>(byte);
        }

        auto type = toInt(trim(fields[3]));
        if (!type || *type < 0 || *type > kMaxIndex)
            bad("bad type index");
        cp.typeIndex = static_cast<int>(*type);
        if (withSize) {
            auto size = toInt(trim(fields[4]));
            if (!size || *size <= 0 || *size > kMaxValueSize)
                bad("bad size (1 to " + std::to_string(kMaxValueSize) + " bytes)");
            cp.size = static_cast<int>(*size);
            if (fields.size() > 5 && !trim(fields[5]).empty()) {
                auto count = toInt(trim(fields[5]));
                // Both the count and the array's total bytes stay within kMaxBytes; a count of 0
                // or an empty sixth field means no array.
                if (!count || *count < 0 || *count > kMaxBytes || *count * cp.size > kMaxBytes)
                    bad("bad element count");
                cp.count = static_cast<int>(*count);
            }
        }
        return cp;
    }

    // A default owner stands for the device itself; otherwise each target must be a functional
    // block index below the number declared, or the first index of a declared network variable.
    std::vector<CpOwner> owners(const CpDescriptor& cp) {
        std::vector<CpOwner> out;
        if (cp.header == 0) {
            out.push_back({});
            return out;
        }
        for (int target : cp.select) {
            CpOwner owner;
            if (cp.header == 1) {
                if (target >= static_cast<int>(iface_.lonMarkObjects.size()))
                    fail(cp.line, "a configuration property names functional block " +
                                      std::to_string(target) + ", which the device does not have");
                owner.kind = CpOwner::Kind::LonMarkObject;
                owner.objectIndex = target;
            } else {
                auto it = nvIndexToName_.find(target);
                if (it == nvIndexToName_.end())
                    fail(cp.line, "a configuration property names network variable " +
                                      std::to_string(target) + ", which the device does not have");
                owner.kind = CpOwner::Kind::NetworkVariable;
                owner.variableName = it->second;
            }
            out.push_back(owner);
        }
        return out;
    }

    void addProperty(const CpDescriptor& cp, const Bytes& value) {
        ConfigPropertyDef def;
        // Scope 0 uses the standard table, whose size must match the descriptor; any other scope
        // must be named in TYPES. Each target then gets its own copy of the definition.
        if (cp.scope == 0) {
            if (auto known = standardCpType(cp.typeIndex)) {
                if (known->size != cp.size)
                    fail(cp.line, known->name + " has " + std::to_string(known->size) +
                                      " bytes, the file gives " + std::to_string(cp.size));
                def.typeName = known->name;
                def.lonMarkType = known->valueType;
            } else {
                // The import needs the type its values have.
                fail(cp.line, "configuration property type " + std::to_string(cp.typeIndex) +
                                  " is no standard type the converter knows");
            }
        } else {
            auto it = userCpTypes_.find({cp.scope, cp.typeIndex});
            if (it == userCpTypes_.end())
                fail(cp.line, "user configuration-property type " + std::to_string(cp.typeIndex) +
                                  " of scope " + std::to_string(cp.scope) +
                                  " is not named in the TYPES section");
            def.typeName = it->second.name;
            def.lonMarkType = it->second.valueType;
        }
        def.size = cp.size;
        auto targets = owners(cp);
        for (std::size_t t = 0; t < targets.size(); ++t) {
            ConfigPropertyDef one = def;
            one.owner = targets[t];
            // A family with one value per target, else one shared value.
            std::size_t slice = cp.count >= static_cast<int>(targets.size()) && targets.size() > 1 ? t : 0;
            // Example: size 2, count 3 and three targets give target 1 bytes 2 and 3; with a count
            // of 2 for three targets, or with one target, every copy takes bytes 0 and 1.
            auto begin = value.begin() + static_cast<std::ptrdiff_t>(slice * cp.size);
            one.defaultValue.assign(begin, begin + cp.size);
            countXfbRecord(cp.line, one.typeName.size() + one.lonMarkType.size() +
                                        one.owner.variableName.size() +
                                        kXfbBytesPerValueByte * one.defaultValue.size());
            iface_.configProperties.push_back(one);
        }
    }

    // Keeps what the converter builds within what the .XFB reader takes, so
    // an absurd file is refused before it costs memory and time.
    void countXfbRecord(int line, std::size_t bytes) {
        // The estimate only grows; convertXifFile checks the formatted text against the same limit
        // again.
        xfbEstimate_ += bytes + kXfbRecordAllowance;
        if (xfbEstimate_ > platform::lns::xfb::kMaxFileSize)
            fail(line, "the device interface would be larger than " +
                           std::to_string(platform::lns::xfb::kMaxFileSize) + " bytes");
    }

    // Runs after all records, since template entries and configuration variables need TYPES, the
    // value files and NVVAL wherever those stand in the file.
    void finish() {
        // Declared counts are checked only when the first node line gave them; nextNvIndex_ is the
        // number of indices taken, arrays included.
        if (declaredVars_ && *declaredVars_ != nextNvIndex_)
            fail(nodeLine_, "the node line declares " + std::to_string(*declaredVars_) +
                                " network variables, the file holds " + std::to_string(nextNvIndex_));
        if (declaredTags_ && *declaredTags_ != tags_)
            fail(nodeLine_, "the node line declares " + std::to_string(*declaredTags_) +
                                " message tags, the file holds " + std::to_string(tags_));

        // File properties take their defaults from the value and readOnly
        // files, in template order.
        std::size_t valuePos = 0, readOnlyPos = 0;
        for (const auto& cp : templateEntries_) {
            // Each entry takes size times its element count (at least one) bytes from the file its
            // constant flag picks, starting where the previous entry of that file stopped: entries
            // of 2 and 12 bytes take value bytes 0-1 and 2-13.
            std::size_t length = static_cast<std::size_t>(cp.size) * std::max(cp.count, 1);
            bool constant = (cp.flags & kCpFlagConst) != 0;
            auto& file = constant ? readOnlyFile_ : valueFile_;
            auto& pos = constant ? readOnlyPos : valuePos;
            Bytes value(length, 0);
            // Without that section the default is all zeros, but the position still advances.
            if (file.line != 0) {
                if (pos + length > file.bytes.size())
                    fail(file.line, std::string("the ") + (constant ? "readOnly" : "value") + " file holds " +
                                        std::to_string(file.bytes.size()) +
                                        " bytes, the template needs more");
                std::copy_n(file.bytes.begin() + static_cast<std::ptrdiff_t>(pos), length, value.begin());
            }
            pos += length;
            addProperty(cp, value);
        }

        // Configuration network variables carry their defaults in NVVAL.
        if (!nvValues_.empty() && nvValues_.size() != configNvs_.size())
            fail(lastLineNumber(), "NVVAL holds " + std::to_string(nvValues_.size()) + " values for " +
                                       std::to_string(configNvs_.size()) +
                                       " configuration network variables");
        // NVVAL may be absent; when present it needs one value per configuration variable, matched
        // by order and size. The descriptor is the self-documentation between the leading '&' and
        // the first ';', read without size because the variable's own size is used.
        for (std::size_t i = 0; i < configNvs_.size(); ++i) {
            const auto& nv = configNvs_[i];
            if (nv.selfDoc.empty() || nv.selfDoc.front() != '&')
                fail(nv.line, "a configuration network variable needs a descriptor starting with '&'");
            auto desc = nv.selfDoc.substr(
                1, nv.selfDoc.find(';') == std::string::npos ? std::string::npos : nv.selfDoc.find(';') - 1);
            CpDescriptor cp = parseCpDescriptor(desc, nv.line, false);
            cp.size = nv.size;
            cp.configNvIndex = nv.index;
            Bytes value(static_cast<std::size_t>(nv.size), 0);
            if (!nvValues_.empty()) {
                if (nvValues_[i].size() != value.size())
                    fail(nv.line, "the NVVAL value of this network variable has " +
                                      std::to_string(nvValues_[i].size()) + " bytes, the variable " +
                                      std::to_string(nv.size));
                value = nvValues_[i];
            }
            addProperty(cp, value);
        }
    }

    // The bytes of a value or readOnly FILE section.
    struct ByteFile {
        int line = 0; // 0: the section is absent
        Bytes bytes;
    };

    std::string fileName_;
    NoteSink notes_;
    std::vector<Line> lines_;
    std::size_t pos_ = 0;
    DeviceInterface iface_;
    // The line of the first node line, where count mismatches are reported.
    int nodeLine_ = 0;
    std::optional<int> declaredVars_;
    std::optional<int> declaredTags_;
    // The next network variable index expected; after the records, the number of indices used.
    int nextNvIndex_ = 0;
    int tags_ = 0;
    // The first index of each variable to its name, for properties that target network variables.
    std::map<int, std::string> nvIndexToName_;
    std::set<std::string> nvNames_;
    // Running size estimate of the .XFB, kept by countXfbRecord.
    std::size_t xfbEstimate_ = 0;
    std::vector<ConfigNv> configNvs_;
    std::vector<CpDescriptor> templateEntries_;
    ByteFile valueFile_;
    ByteFile readOnlyFile_;
    std::vector<Bytes> nvValues_;
    std::map<std::pair<int, int>, UserCpType> userCpTypes_;
};

} // namespace

// Each call builds a fresh Parser, so nothing carries over between files; fileName only labels
// messages and notes.
DeviceInterface parseXif(const std::string& text, const std::string& fileName, NoteSink notes) {
    return Parser(text, fileName, notes).run();
}

namespace {} // namespace

DeviceInterface readXifFile(const std::filesystem::path& path, NoteSink notes) {
    // A FIFO at the name is refused instead of waited on.
    const platform::runtime::RegularFile file(path);
    using Failure = platform::runtime::RegularFile::Failure;
    if (file.failure() == Failure::Open)
        throw XifError(path.string(), 0, std::string("cannot open the file: ") + std::strerror(file.error()));
    if (file.failure() == Failure::Stat)
        throw XifError(path.string(), 0, std::string("cannot read the file: ") + std::strerror(file.error()));
    if (file.failure() == Failure::NotRegular)
        throw XifError(path.string(), 0, kNotRegularMessage);
    // kMaxXifSize is 4 << 20, which is 4194304 bytes.
    if (static_cast<std::uintmax_t>(file.size()) > kMaxXifSize)
        throw XifError(path.string(), 0,
                       "the file has " + std::to_string(file.size()) + " bytes, more than the " +
                           std::to_string(kMaxXifSize) + " a XIF file may have");
    std::string text;
    // Reads at most the size found when the file was opened.
    if (!platform::runtime::readUpTo(file.fd(), static_cast<std::size_t>(file.size()), text))
        throw XifError(path.string(), 0, std::string("cannot read the file: ") + std::strerror(errno));
    return parseXif(text, path.string(), notes);
}

void convertXifFile(const std::filesystem::path& xifPath, const std::filesystem::path& xfbPath,
                    NoteSink notes) {
    // The rename at the end would put the .XFB in the place of the XIF file
    // it was made from.
    std::error_code ec;
    // With an error code, equivalent gives false instead of throwing when it cannot compare, e.g.
    // while the .XFB does not exist yet, and conversion goes on.
    if (std::filesystem::equivalent(xifPath, xfbPath, ec))
        throw XifError(xfbPath.string(), 0, kSameFileMessage);
    DeviceInterface iface = readXifFile(xifPath, notes);
    // The formatted text is checked again, since the per-record estimate only approximates its
    // size.
    const std::string text = platform::lns::xfb::formatXfb(iface);
    if (text.size() > platform::lns::xfb::kMaxFileSize)
        throw XifError(xifPath.string(), 0,
                       "the device interface would be larger than " +
                           std::to_string(platform::lns::xfb::kMaxFileSize) + " bytes");
    try {
        // Writing starts only after parsing and formatting succeeded; a platform error becomes a
        // XifError naming the .XFB path.
        platform::runtime::replaceFileAtomically(xfbPath, text);
    } catch (const platform::runtime::PlatformError& e) {
        throw XifError(xfbPath.string(), 0, std::string("cannot write the file: ") + e.description);
    }
}

} // namespace xif32bin
