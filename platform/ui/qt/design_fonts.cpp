#include "platform/ui/qt/design_fonts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace platform::ui::qt {

namespace {

// Metric-compatible with Arial (Debian's fonts-liberation2). The old desktop's
// "MS Sans Serif" at its 8.25 point design size has near-Arial widths too, and
// one face for both keeps the window's texts even.
constexpr const char* kSansFace = "Liberation Sans";

struct FaceMapping {
    std::string_view design;
    const char* installed;
};
constexpr std::array<FaceMapping, 2> kFaces{{
    {"Arial", kSansFace},
    {"MS Sans Serif", kSansFace},
}};

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

QString installedFace(std::string_view designFace) {
    for (const FaceMapping& m : kFaces)
        if (sameName(m.design, designFace))
            return QString::fromLatin1(m.installed);
    return QString::fromUtf8(designFace.data(), static_cast<qsizetype>(designFace.size()));
}

QFont toQFont(const Font& f) {
    // A window has hundreds of controls in a handful of fonts: each is made
    // once (with the application's default font under it) and then shared.
    static std::vector<std::pair<Font, QFont>> made;
    const bool withApplication = QCoreApplication::instance() != nullptr;
    if (withApplication)
        for (const auto& [font, q] : made)
            if (font == f)
                return q;
    QFont q;
    // Without the mapped face, fall back to the design name and then any sans.
    q.setFamilies(QStringList{installedFace(f.Name), QString::fromStdString(f.Name)});
    q.setStyleHint(QFont::SansSerif);
    q.setPointSizeF(f.Size);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    if (withApplication)
        made.emplace_back(f, q);
    return q;
}

} // namespace platform::ui::qt
