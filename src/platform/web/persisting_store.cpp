#include "platform/web/persisting_store.h"

namespace platform {

namespace {

// An inner record whose writes to storage are carried on to last. A write
// that the lasting storage refused shows in the next flush, as a failed
// write does on the desktop, so the game reports it once and plays on.
class PersistingRecord final : public StoreRecord {
public:
    PersistingRecord(StoreRecord& inner, Persistence& persistence) : inner_(inner), persistence_(persistence) {}

    Value get(const std::string& key) const override { return inner_.get(key); }
    void set(const std::string& key, Value value) override { inner_.set(key, std::move(value)); }
    bool has(const std::string& key) const override { return inner_.has(key); }
    void remove(const std::string& key) override { inner_.remove(key); }
    const Value& all() const override { return inner_.all(); }
    std::size_t storedSize() const override { return inner_.storedSize(); }

    void clear() override {
        inner_.clear();
        persistence_.persist();
    }

    bool flush() override {
        refused_ = persistence_.failure();
        const bool written = inner_.flush();
        if (written) persistence_.persist();
        return written && refused_.empty();
    }

    std::string failure() const override {
        const std::string inner = inner_.failure();
        if (!inner.empty()) return inner;
        return refused_.empty() ? std::string() : "the browser did not keep the saved game: " + refused_;
    }

private:
    StoreRecord& inner_;
    Persistence& persistence_;
    std::string refused_;  // what the lasting storage said of the write before this flush
};

}  // namespace

StoreRecord& PersistingStore::open(const std::string& name) {
    auto found = records_.find(name);
    if (found != records_.end()) return *found->second;
    StoreRecord& inner = inner_.open(name);
    return *records_.emplace(name, std::make_unique<PersistingRecord>(inner, persistence_)).first->second;
}

}  // namespace platform
