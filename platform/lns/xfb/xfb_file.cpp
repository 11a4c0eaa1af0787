#include "platform/lns/xfb/xfb_file.h"

#include "platform/runtime/file_replace.h"
#include "platform/runtime/runtime_errors.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace platform::lns::xfb {

namespace {

constexpr const char* kHeader = "XFB";
constexpr int kVersion = 1;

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

std::string hexBytes(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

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
    Reader(const std::string& fileName) : fileName_(fileName) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw runtime::PlatformError(kErrBadXfb, kXfbSource,
                                     "Invalid device interface file \"" + fileName_ + "\", line " +
                                         std::to_string(line_) + ": " + what);
    }

    void setLine(int line) { line_ = line; }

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
                fail(std::string("unknown escape \\") + text[i]);
            }
        }
        return out;
    }

    int number(const std::string& text, const char* what, int low, int high) const {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
            value > high)
            fail(std::string("bad ") + what + " \"" + text + "\"");
        return value;
    }

    std::vector<std::uint8_t> bytes(const std::string& text) const {
        std::vector<std::uint8_t> out;
        std::istringstream in(text);
        std::string token;
        while (in >> token) {
            unsigned value = 0;
            auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value, 16);
            if (token.size() != 2 || ec != std::errc() || end != token.data() + token.size())
                fail("bad byte \"" + token + "\"");
            out.push_back(static_cast<std::uint8_t>(value));
        }
        return out;
    }

    void expectFields(const std::vector<std::string>& fields, std::size_t count) const {
        if (fields.size() != count)
            fail(fields[0] + " record has " + std::to_string(fields.size() - 1) + " fields, expected " +
                 std::to_string(count - 1));
    }

  private:
    std::string fileName_;
    int line_ = 0;
};

} // namespace

std::string formatXfb(const DeviceInterface& iface) {
    std::ostringstream out;
    out << kHeader << '\t' << kVersion << '\n';
    out << "PROGRAM_ID\t" << iface.programId << '\n';
    out << "SELFDOC\t" << escape(iface.selfDoc) << '\n';
    for (const auto& lmo : iface.lonMarkObjects)
        out << "LMO\t" << lmo.index << '\t' << escape(lmo.name) << '\t' << lmo.profileKey << '\n';
    for (const auto& nv : iface.networkVariables)
        out << "NV\t" << nv.index << '\t' << escape(nv.name) << '\t'
            << (nv.direction == Direction::Output ? "OUT" : "IN") << '\t' << escape(nv.typeName) << '\t'
            << nv.size << '\t' << escape(nv.selfDoc) << '\n';
    for (const auto& cp : iface.configProperties)
        out << "CP\t" << escape(cp.typeName) << '\t' << escape(cp.lonMarkType) << '\t' << cp.size << '\t'
            << escape(ownerText(cp.owner)) << '\t' << hexBytes(cp.defaultValue) << '\n';
    return out.str();
}

DeviceInterface parseXfb(const std::string& text, const std::string& fileName) {
    constexpr int kMaxSize = 4096;
    Reader reader(fileName);
    DeviceInterface iface;
    bool sawHeader = false;
    bool sawProgramId = false;
    std::set<std::string> nvNames;
    std::set<int> nvIndices;
    std::set<int> lmoIndices;
    std::vector<std::pair<int, CpOwner>> owners; // checked once every record is in

    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        reader.setLine(++lineNo);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!sawHeader) {
            auto fields = reader.split(line);
            if (fields.size() != 2 || fields[0] != kHeader)
                reader.fail("not a device interface file (expected the XFB header line)");
            if (reader.number(fields[1], "version", 0, 1 << 30) != kVersion)
                reader.fail("unsupported version " + fields[1]);
            sawHeader = true;
            continue;
        }
        if (line.empty())
            continue;
        auto fields = reader.split(line);
        const std::string& kind = fields[0];
        if (kind == "PROGRAM_ID") {
            reader.expectFields(fields, 2);
            if (sawProgramId)
                reader.fail("second program ID");
            if (!isProgramIdText(fields[1]))
                reader.fail("program ID \"" + fields[1] + "\" is not 16 hex digits");
            iface.programId = fields[1];
            sawProgramId = true;
        } else if (kind == "SELFDOC") {
            reader.expectFields(fields, 2);
            iface.selfDoc = reader.unescape(fields[1]);
        } else if (kind == "LMO") {
            reader.expectFields(fields, 4);
            LonMarkObjectDef lmo;
            lmo.index = reader.number(fields[1], "LonMark object index", 0, 65535);
            lmo.name = reader.unescape(fields[2]);
            lmo.profileKey = reader.number(fields[3], "profile key", 0, 65535);
            if (lmo.name.empty())
                reader.fail("LonMark object without a name");
            if (!lmoIndices.insert(lmo.index).second)
                reader.fail("LonMark object index " + fields[1] + " appears twice");
            iface.lonMarkObjects.push_back(std::move(lmo));
        } else if (kind == "NV") {
            reader.expectFields(fields, 7);
            NetworkVariableDef nv;
            nv.index = reader.number(fields[1], "network variable index", 0, 65535);
            nv.name = reader.unescape(fields[2]);
            if (fields[3] == "IN")
                nv.direction = Direction::Input;
            else if (fields[3] == "OUT")
                nv.direction = Direction::Output;
            else
                reader.fail("bad direction \"" + fields[3] + "\"");
            nv.typeName = reader.unescape(fields[4]);
            nv.size = reader.number(fields[5], "size", 1, kMaxSize);
            nv.selfDoc = reader.unescape(fields[6]);
            if (nv.name.empty() || nv.typeName.empty())
                reader.fail("network variable without a name or type");
            if (!nvNames.insert(nv.name).second)
                reader.fail("network variable \"" + nv.name + "\" appears twice");
            if (!nvIndices.insert(nv.index).second)
                reader.fail("network variable index " + fields[1] + " appears twice");
            iface.networkVariables.push_back(std::move(nv));
        } else if (kind == "CP") {
            reader.expectFields(fields, 6);
            ConfigPropertyDef cp;
            cp.typeName = reader.unescape(fields[1]);
            cp.lonMarkType = reader.unescape(fields[2]);
            cp.size = reader.number(fields[3], "size", 1, kMaxSize);
            const std::string owner = reader.unescape(fields[4]);
            if (owner == "DEVICE") {
                cp.owner.kind = CpOwner::Kind::Device;
            } else if (owner.rfind("LMO:", 0) == 0) {
                cp.owner.kind = CpOwner::Kind::LonMarkObject;
                cp.owner.objectIndex = reader.number(owner.substr(4), "owner object index", 0, 65535);
            } else if (owner.rfind("NV:", 0) == 0 && owner.size() > 3) {
                cp.owner.kind = CpOwner::Kind::NetworkVariable;
                cp.owner.variableName = owner.substr(3);
            } else {
                reader.fail("bad owner \"" + owner + "\"");
            }
            cp.defaultValue = reader.bytes(fields[5]);
            if (cp.defaultValue.empty())
                cp.defaultValue.assign(static_cast<std::size_t>(cp.size), 0);
            if (cp.defaultValue.size() != static_cast<std::size_t>(cp.size))
                reader.fail("default value of " + cp.typeName + " has " +
                            std::to_string(cp.defaultValue.size()) + " bytes, its size is " + fields[3]);
            if (cp.typeName.empty() || cp.lonMarkType.empty())
                reader.fail("configuration property without a type");
            owners.emplace_back(lineNo, cp.owner);
            iface.configProperties.push_back(std::move(cp));
        } else {
            reader.fail("unknown record \"" + kind + "\"");
        }
    }
    if (!sawHeader) {
        reader.setLine(lineNo);
        reader.fail("file is empty");
    }
    if (!sawProgramId) {
        reader.setLine(lineNo);
        reader.fail("no program ID record");
    }
    for (const auto& [at, owner] : owners) {
        reader.setLine(at);
        if (owner.kind == CpOwner::Kind::LonMarkObject && !lmoIndices.count(owner.objectIndex))
            reader.fail("owner LonMark object " + std::to_string(owner.objectIndex) + " is not declared");
        if (owner.kind == CpOwner::Kind::NetworkVariable && !nvNames.count(owner.variableName))
            reader.fail("owner network variable \"" + owner.variableName + "\" is not declared");
    }
    return iface;
}

void writeXfbFile(const std::filesystem::path& path, const DeviceInterface& iface) {
    try {
        runtime::replaceFileAtomically(path, formatXfb(iface));
    } catch (const runtime::PlatformError& e) {
        throw runtime::PlatformError(kErrBadXfb, kXfbSource, e.description);
    }
}

DeviceInterface readXfbFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw runtime::PlatformError(runtime::kErrFileNotFound, kXfbSource,
                                     "File not found: \"" + path.string() + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return parseXfb(text.str(), path.string());
}

} // namespace platform::lns::xfb
