/*
 * Writes a DeviceInterface as tab-separated text lines and parses such text back. formatXfb emits
 * a header line, then PROGRAM_ID and SELFDOC records, then one LMO, NV or CP record per LonMark
 * object, network variable and configuration property. It escapes text fields so that tabs and
 * line breaks cannot split a record. parseXfb runs XfbParser, which reads each line through
 * Reader's splitting, unescaping and range checks and gathers names and indices in sets. It checks
 * the owners of configuration properties only after the last line, so records may come in any
 * order after the header.
 */
#include "platform/lns/xfb/xfb_file.h"

#include "platform/runtime/file_replace.h"
#include "platform/runtime/hex_digit.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/runtime_errors.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace platform::lns::xfb {

namespace {

// The first field of the first line, which must hold exactly two fields.
constexpr const char* kHeader = "XFB";
// readHeader refuses any other number, even a well-formed one.
constexpr int kVersion = 1;

// Each backslash is doubled, so a backslash in the output always starts an escape. For example, a
// tab inside "a<tab>b" becomes the two characters backslash and t. split then never sees it, and
// unescape restores it.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Gives two hex digits per byte, high half first, with the bytes separated by spaces. An empty
// vector gives empty text, which the parser reads back as size zero bytes.
std::string hexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ' ';
        out += runtime::hexDigitChar(bytes[i] >> 4);
        out += runtime::hexDigitChar(bytes[i]);
    }
    return out;
}

// Gives the three forms that owner() parses: "DEVICE", "LMO:" followed by the object index, and
// "NV:" followed by the variable name. Device leaves the switch and reaches the shared return.
std::string ownerText(const CpOwner& owner) {
    switch (owner.kind) {
    case CpOwner::Kind::LonMarkObject:
        return "LMO:" + std::to_string(owner.objectIndex);
    case CpOwner::Kind::NetworkVariable:
        return "NV:" + owner.variableName;
    case CpOwner::Kind::Device:
        break;
    }
    return "DEVICE";
}

// Reading: every failure names the file and the line.
class Reader {
  public:
    // Holds the file name and the current line, and uses them only to word failures.
    Reader(const std::string& fileName) : fileName_(fileName) {}

    // Always throws. The line is whatever setLine last set, or 0 before the first line is read.
    [[noreturn]] void fail(const std::string& what) const {
        throw runtime::PlatformError(kErrBadXfb, kXfbSource,
                                     "Invalid device interface file \"" + fileName_ + "\", line " +
                                         std::to_string(line_) + ": " + what);
    }

    void setLine(int line) { line_ = line; }

    // Every tab ends a field, so empty fields are kept. "a<tab><tab>b" gives three fields, and
    // text without a tab gives one, so fields[0] always exists.
    std::vector<std::string> split(const std::string& text) const {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            auto tab = text.find('\t', start);
            fields.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        return fields;
    }

    // Reverses escape. Any escape other than the four it writes, or a trailing backslash, fails.
    std::string unescape(const std::string& text) const {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                out += text[i];
                continue;
            }
            if (++i == text.size())
                fail("text ends in a lone backslash");
            switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                fail("unknown escape " + runtime::quoteOutsideText(std::string("\\") + text[i]));
            }
        }
        return out;
    }

    // The whole text must be a decimal number inside [low, high], both ends included. "12x" fails
    // because parsing stops at "x", "+5" and " 5" fail because from_chars takes neither sign nor
    // space, and a value past int's range fails through ec.
    int number(const std::string& text, const char* what, int low, int high) const {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
            value > high)
            fail(std::string("bad ") + what + " " + runtime::quoteOutsideText(text));
        return value;
    }

    // Splits on whitespace, and each token must be exactly two hex digits. "0A FF" gives {10,
    // 255}, "A" fails, and blank text gives an empty vector.
    std::vector<std::uint8_t> bytes(const std::string& text) const {
        std::vector<std::uint8_t> out;
        std::istringstream in(text);
        std::string token;
        while (in >> token) {
            const int value = token.size() == 2 ? runtime::hexByteValue(token[0], token[1]) : -1;
            if (value < 0)
                fail("bad byte " + runtime::quoteOutsideText(token));
            out.push_back(static_cast<std::uint8_t>(value));
        }
        return out;
    }

    // count includes the record's kind, so the message counts one fewer. An LMO line with three
    // fields in all reads "has 2 fields, expected 3".
    void expectFields(const std::vector<std::string>& fields, std::size_t count) const {
        if (fields.size() != count)
            fail(runtime::quoteOutsideText(fields[0]) + " record has " + std::to_string(fields.size() - 1) +
                 " fields, expected " + std::to_string(count - 1));
    }

  private:
    std::string fileName_;
    int line_ = 0;
};

} // namespace

// Fixed record order, with PROGRAM_ID written unescaped. The parser checks that it is hex in any
// case.
std::string formatXfb(const DeviceInterface& iface) {
    std::ostringstream out;
    out << kHeader << '\t' << kVersion << '\n';
    out << "PROGRAM_ID\t" << iface.programId << '\n';
    out << "SELFDOC\t" << escape(iface.selfDoc) << '\n';
    for (const auto& lmo : iface.lonMarkObjects)
        out << "LMO\t" << lmo.index << '\t' << escape(lmo.name) << '\t' << lmo.profileKey << '\n';
    // The fields follow the order in which readNetworkVariable reads fields 1 to 6.
    for (const auto& nv : iface.networkVariables)
        out << "NV\t" << nv.index << '\t' << escape(nv.name) << '\t'
            << (nv.direction == Direction::Output ? "OUT" : "IN") << '\t' << escape(nv.typeName) << '\t'
            << nv.size << '\t' << escape(nv.selfDoc) << '\n';
    // Owner text is escaped like the other text, and the parser unescapes it before owner() reads
    // it.
    for (const auto& cp : iface.configProperties)
        out << "CP\t" << escape(cp.typeName) << '\t' << escape(cp.lonMarkType) << '\t' << cp.size << '\t'
            << escape(ownerText(cp.owner)) << '\t' << hexBytes(cp.defaultValue) << '\n';
    return out.str();
}

namespace {

// One pass over the records; each kind of record has its own step, and the
// owners of configuration properties are checked once every record is in.
class XfbParser {
  public:
    // Keeps only a reference to text, which must outlive the parser. parseXfb uses the parser
    // within a single expression.
    XfbParser(const std::string& text, const std::string& fileName) : text_(text), reader_(fileName) {}

    DeviceInterface run() {
        if (text_.size() > kMaxFileSize)
            reader_.fail("the file is larger than " + std::to_string(kMaxFileSize) + " bytes");
        std::istringstream in(text_);
        std::string line;
        while (std::getline(in, line)) {
            reader_.setLine(++lineNo_);
            // getline splits only on '\n'. Dropping one trailing '\r' lets CRLF files read like LF
            // ones, and escape keeps any real '\r' out of fields.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The first line must be the header even when it is blank. After the header, blank
            // lines are skipped.
            if (!sawHeader_)
                readHeader(line);
            else if (!line.empty())
                readRecord(reader_.split(line));
        }
        // Runs first so that empty text is reported as an empty file rather than as an owner
        // problem.
        checkComplete();
        checkOwners();
        return std::move(iface_);
    }

  private:
    void readHeader(const std::string& line) {
        auto fields = reader_.split(line);
        if (fields.size() != 2 || fields[0] != kHeader)
            reader_.fail("not a device interface file (expected the XFB header line)");
        // The wide range lets "abc" fail as a bad version, while a number such as "2" passes this
        // check and then fails as unsupported.
        if (reader_.number(fields[1], "version", 0, 1 << 30) != kVersion)
            reader_.fail("unsupported version " + quoted(fields[1]));
        sawHeader_ = true;
    }

    // Kinds are matched exactly, with case, against the five that formatXfb writes.
    void readRecord(const std::vector<std::string>& fields) {
        const std::string& kind = fields[0];
        if (kind == "PROGRAM_ID")
            readProgramId(fields);
        else if (kind == "SELFDOC")
            readSelfDoc(fields);
        else if (kind == "LMO")
            readLonMarkObject(fields);
        else if (kind == "NV")
            readNetworkVariable(fields);
        else if (kind == "CP")
            readConfigProperty(fields);
        else
            reader_.fail("unknown record " + quoted(kind));
    }

    void readProgramId(const std::vector<std::string>& fields) {
        reader_.expectFields(fields, 2);
        // A second PROGRAM_ID fails, while a second SELFDOC simply replaces the first.
        if (sawProgramId_)
            reader_.fail("second program ID");
        if (!isProgramIdText(fields[1]))
            reader_.fail("program ID " + quoted(fields[1]) + " is not 16 hex digits");
        iface_.programId = fields[1];
        sawProgramId_ = true;
    }

    void readSelfDoc(const std::vector<std::string>& fields) {
        reader_.expectFields(fields, 2);
        iface_.selfDoc = reader_.unescape(fields[1]);
    }

    void readLonMarkObject(const std::vector<std::string>& fields) {
        reader_.expectFields(fields, 4);
        LonMarkObjectDef lmo;
        lmo.index = reader_.number(fields[1], "LonMark object index", 0, kMaxIndex);
        lmo.name = name(fields[2], "LonMark object");
        lmo.profileKey = reader_.number(fields[3], "profile key", 0, kMaxIndex);
        // Duplicate checks come after every field is parsed, so a malformed field is reported
        // before a repeated index.
        if (!lmoIndices_.insert(lmo.index).second)
            reader_.fail("LonMark object index " + fields[1] + " appears twice");
        iface_.lonMarkObjects.push_back(std::move(lmo));
    }

    void readNetworkVariable(const std::vector<std::string>& fields) {
        reader_.expectFields(fields, 7);
        NetworkVariableDef nv;
        nv.index = reader_.number(fields[1], "network variable index", 0, kMaxIndex);
        nv.name = name(fields[2], "network variable");
        if (fields[3] == "IN")
            nv.direction = Direction::Input;
        else if (fields[3] == "OUT")
            nv.direction = Direction::Output;
        else
            reader_.fail("bad direction " + quoted(fields[3]));
        nv.typeName = name(fields[4], "network variable type");
        nv.size = reader_.number(fields[5], "size", 1, kMaxValueSize);
        nv.selfDoc = reader_.unescape(fields[6]);
        // Names and indices must each be unique, and each is checked on its own.
        if (!nvNames_.insert(nv.name).second)
            reader_.fail("network variable " + quoted(nv.name) + " appears twice");
        if (!nvIndices_.insert(nv.index).second)
            reader_.fail("network variable index " + fields[1] + " appears twice");
        iface_.networkVariables.push_back(std::move(nv));
    }

    void readConfigProperty(const std::vector<std::string>& fields) {
        reader_.expectFields(fields, 6);
        ConfigPropertyDef cp;
        cp.typeName = name(fields[1], "configuration property type");
        cp.lonMarkType = name(fields[2], "configuration property value type");
        cp.size = reader_.number(fields[3], "size", 1, kMaxValueSize);
        cp.owner = owner(reader_.unescape(fields[4]));
        cp.defaultValue = reader_.bytes(fields[5]);
        // An empty default becomes size zero bytes: size 2 gives {0, 0}. A given default must have
        // exactly size bytes, so "01" with size 2 fails.
        if (cp.defaultValue.empty())
            cp.defaultValue.assign(static_cast<std::size_t>(cp.size), 0);
        if (cp.defaultValue.size() != static_cast<std::size_t>(cp.size))
            reader_.fail("default value of " + quoted(cp.typeName) + " has " +
                         std::to_string(cp.defaultValue.size()) + " bytes, its size is " + fields[3]);
        // The line is kept so that checkOwners can name the CP record whose owner is missing.
        owners_.emplace_back(lineNo_, cp.owner);
        iface_.configProperties.push_back(std::move(cp));
    }

    // "LMO:" alone fails in number() on the empty index. "NV:" alone fails as a bad owner, because
    // a name must follow. The NV name is not passed through name(), so its length is not limited
    // here.
    CpOwner owner(const std::string& text) const {
        CpOwner owner;
        if (text == "DEVICE") {
            owner.kind = CpOwner::Kind::Device;
        } else if (text.rfind("LMO:", 0) == 0) {
            owner.kind = CpOwner::Kind::LonMarkObject;
            owner.objectIndex = reader_.number(text.substr(4), "owner object index", 0, kMaxIndex);
        } else if (text.rfind("NV:", 0) == 0 && text.size() > 3) {
            owner.kind = CpOwner::Kind::NetworkVariable;
            owner.variableName = text.substr(3);
        } else {
            reader_.fail("bad owner " + quoted(text));
        }
        return owner;
    }

    // A name or type: not empty, not longer than kMaxNameLength.
    std::string name(const std::string& field, const char* what) const {
        // Unescaped first, so the length limit counts the bytes of the decoded name.
        std::string text = reader_.unescape(field);
        if (text.empty())
            reader_.fail(std::string(what) + " without a name");
        if (text.size() > kMaxNameLength)
            reader_.fail(std::string(what) + " name " + quoted(text) + " is longer than " +
                         std::to_string(kMaxNameLength) + " bytes");
        return text;
    }

    void checkComplete() {
        reader_.setLine(lineNo_);
        if (!sawHeader_)
            reader_.fail("file is empty");
        if (!sawProgramId_)
            reader_.fail("no program ID record");
    }

    // Owners are matched by LonMark object index and by network variable name, not by variable
    // index. The first bad owner in file order is the one reported.
    void checkOwners() {
        for (const auto& [at, owner] : owners_) {
            reader_.setLine(at);
            if (owner.kind == CpOwner::Kind::LonMarkObject && !lmoIndices_.count(owner.objectIndex))
                reader_.fail("owner LonMark object " + std::to_string(owner.objectIndex) +
                             " is not declared");
            if (owner.kind == CpOwner::Kind::NetworkVariable && !nvNames_.count(owner.variableName))
                reader_.fail("owner network variable " + quoted(owner.variableName) + " is not declared");
        }
    }

    static std::string quoted(const std::string& text) { return runtime::quoteOutsideText(text); }

    const std::string& text_;
    Reader reader_;
    DeviceInterface iface_;
    int lineNo_ = 0;
    bool sawHeader_ = false;
    bool sawProgramId_ = false;
    std::set<std::string> nvNames_;
    std::set<int> nvIndices_;
    std::set<int> lmoIndices_;
    std::vector<std::pair<int, CpOwner>> owners_;
};

} // namespace

// Each call builds a fresh parser, so no state carries over between files.
DeviceInterface parseXfb(const std::string& text, const std::string& fileName) {
    return XfbParser(text, fileName).run();
}

// A failure to replace the file is raised again under kErrBadXfb with the same description.
void writeXfbFile(const std::filesystem::path& path, const DeviceInterface& iface) {
    try {
        runtime::replaceFileAtomically(path, formatXfb(iface));
    } catch (const runtime::PlatformError& e) {
        throw runtime::PlatformError(kErrBadXfb, kXfbSource, e.description);
    }
}

DeviceInterface readXfbFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Opening is tried before the regular-file test, so a path that cannot be opened is reported
    // as not found.
    if (!in)
        throw runtime::PlatformError(runtime::kErrFileNotFound, kXfbSource,
                                     "File not found: \"" + path.string() + "\"");
    std::error_code ec;
    // An error while testing the path counts as not a regular file.
    if (!std::filesystem::is_regular_file(path, ec))
        throw runtime::PlatformError(kErrBadXfb, kXfbSource,
                                     "Invalid device interface file \"" + path.string() +
                                         "\": not a regular file");
    // parseXfb refuses a text above kMaxFileSize; one byte more is enough
    // to show it the file is too large.
    const auto size = std::min<std::uintmax_t>(std::filesystem::file_size(path, ec), kMaxFileSize + 1);
    // If file_size fails, nothing is read, and parseXfb then reports an empty file.
    std::string text(static_cast<std::size_t>(ec ? 0 : size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Trims to the bytes actually read, in case the file is shorter than its reported size.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return parseXfb(text, path.string());
}

} // namespace platform::lns::xfb
