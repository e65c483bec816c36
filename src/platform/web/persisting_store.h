#pragma once
// A local store whose writes are made to last before the game goes on. The
// records are an inner store's (the file store, on a file system that lives
// in memory); each write to storage, a flush or a clear, is then handed to
// the lasting storage (the browser's database). While that is under way the
// host runs no step, so nothing the game does next can outrun its save.

#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

namespace platform {

// Where written records are carried to last, in the background.
class Persistence {
public:
    virtual ~Persistence() = default;
    // Starts carrying what the inner store wrote; a request while one is under
    // way is carried after it.
    virtual void persist() = 0;
    // True until every request has been carried.
    virtual bool persisting() const = 0;
    // Why the last carrying failed (storage full or refused); empty when it worked.
    virtual std::string failure() const = 0;
};

class PersistingStore final : public LocalStore {
public:
    PersistingStore(LocalStore& inner, Persistence& persistence) : inner_(inner), persistence_(persistence) {}

    // The same name gives the same record for the life of the store.
    StoreRecord& open(const std::string& name) override;
    // The host runs no step while this is true.
    bool settling() const { return persistence_.persisting(); }

private:
    LocalStore& inner_;
    Persistence& persistence_;
    std::map<std::string, std::unique_ptr<StoreRecord>> records_;
};

}  // namespace platform
