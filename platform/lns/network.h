#pragma once
// Networks of the object server and the network database behind each.

#include "platform/lns/lns_object.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform::lns {

class Systems;

class Network : public LnsObject {
  public:
    Network(std::shared_ptr<detail::Session> session, std::string name, std::filesystem::path dbFile);
    ~Network() override;
    const char* objectKind() const override { return "Network"; }

    // The name as the network database spells it.
    std::string Name() const;
    // Opens the database. A file that is not a readable network database
    // raises kErrDatabase with a description naming the file; the file is
    // left as it was.
    void Open();
    void Close();
    bool IsOpen() const;
    // Needs the network open.
    std::shared_ptr<lns::Systems> Systems();

    const std::filesystem::path& databaseFile() const { return dbFile_; }

  private:
    std::string name_;
    std::filesystem::path dbFile_;
    std::shared_ptr<detail::Session> netSession_; // while open
};

class Networks : public LnsObject {
  public:
    explicit Networks(std::shared_ptr<detail::Session> session);
    const char* objectKind() const override { return "Networks"; }
    int Count() const;
    std::shared_ptr<Network> Item(const std::string& name) const;
    std::shared_ptr<Network> Item(int position) const;
    std::shared_ptr<Network> ItemAt(int position) const { return Item(position); }
};

} // namespace platform::lns
