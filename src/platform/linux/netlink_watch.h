#pragma once
// Listens to the kernel's news of links and addresses coming and going.

namespace platform {

class NetlinkWatch {
public:
    NetlinkWatch();  // a closed watch when netlink is not available
    ~NetlinkWatch();
    NetlinkWatch(const NetlinkWatch&) = delete;
    NetlinkWatch& operator=(const NetlinkWatch&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Reads every pending message without waiting; true if there was news.
    bool drain();

private:
    int fd_ = -1;
};

}  // namespace platform
