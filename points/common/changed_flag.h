#pragma once
// The Changed rule every point shares: a value assignment sets m_Changed, and
// every read and write ends by clearing it, also when it failed or threw, so a
// failed write is never repeated. ReadNV/WriteNV open with
//     ClearChangedOnExit clear(m_Changed);

namespace points {

class ClearChangedOnExit {
  public:
    explicit ClearChangedOnExit(bool& changed) : changed_(changed) {}
    ~ClearChangedOnExit() { changed_ = false; }
    ClearChangedOnExit(const ClearChangedOnExit&) = delete;
    ClearChangedOnExit& operator=(const ClearChangedOnExit&) = delete;

  private:
    bool& changed_;
};

} // namespace points
