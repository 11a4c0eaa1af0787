#pragma once
// What every configuration-property class holds: its binding (found by the
// property's name on the LonMark object at ObjIdx), the value text it read
// last and the change flag. The classes differ in how a failing binding step
// is reported, so each names its form; each adds its value and its own
// ReadCP and WriteCP.

#include "points/common/value_text.h"
#include "points/cp/cp_binding.h"
#include "points/cp/object_index_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace points::cp {

// How setCpName reports a failing step (class is the class's name, name the
// property's).
enum class BindReport {
    CantFind,    // "<class>-Can't find <name>", whatever failed
    LetCpNameOf, // "Error-<description> Line n <class>.Let CpName(<name>)"
    LetCpName,   // "Error-<description> Line n <class>.Let CpName"
    CpNameLine,  // "Error - <description> Line n - <class>.CpName"
    CpNameBound, // as CpNameLine, then " >" the bound property's name (or name while none is) "<"
    CpNameBox,   // a box titled "<class>.CpName": "Error - <description> Line n"
};

class CpPoint : protected CpBinding {
  public:
    // Binds on the LonMark object at ObjIdx; a failing step is reported in
    // the class's form and the steps after it run on what it left.
    void setCpName(const std::string& name);
    const std::string& CpName() const { return m_CpName; }
    void setObjIdx(std::int16_t index) { m_ObjIdx.set(index); }
    // Type mismatch when the index was never set.
    std::int16_t ObjIdx() const { return m_ObjIdx.get(); }
    bool Changed() const { return m_Changed; }
    void setDevice(std::shared_ptr<AppDevice> device) { keepDevice(std::move(device)); }

  protected:
    // bindClass: the class the binding's lines name, when not this one.
    CpPoint(const char* className, BindReport bindReport, const char* bindClass = nullptr)
        : className_(className), bindClass_(bindClass ? bindClass : className), bindReport_(bindReport) {}
    ~CpPoint() = default;
    CpPoint(const CpPoint&) = default;
    CpPoint& operator=(const CpPoint&) = default;

    // Every value assignment sets Changed, also when the value stays.
    template <class T> void assign(T& field, std::type_identity_t<const T&> value) {
        field = value;
        m_Changed = true;
    }

    // The class's report of a failing binding step.
    ErrorScope::Reporter bindReporter() const;
    // "<class>" + tail: "UCPTtemp_p.ReadNV" and the like.
    std::string lineOf(const std::string& tail) const { return className_ + tail; }

    std::string m_CpName;
    ObjectIndexText m_ObjIdx;
    VariantText vIN;
    bool m_Changed = false;

  private:
    std::string bindLineOf(const std::string& tail) const { return bindClass_ + tail; }

    const char* className_;
    const char* bindClass_;
    BindReport bindReport_;
};

} // namespace points::cp
