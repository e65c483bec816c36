/*
 * Turns kernel messages about links and IPv4 or IPv6 addresses into a yes or no. The constructor
 * subscribes a non-blocking socket, and drain empties it without parsing what it reads.
 */
#include "platform/linux/netlink_watch.h"

#include <cerrno>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

NetlinkWatch::NetlinkWatch() {
    fd_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd_ < 0) return;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        // Marks the watch closed, so drain returns false at once and the destructor does not close
        // the descriptor twice.
        fd_ = -1;
    }
}

NetlinkWatch::~NetlinkWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool NetlinkWatch::drain() {
    bool news = false;
    char buffer[8192];
    while (fd_ >= 0) {
        const ssize_t length = ::recv(fd_, buffer, sizeof buffer, 0);
        if (length > 0) {
            news = true;
        } else if (length < 0 && errno == ENOBUFS) {
            news = true;  // messages were dropped; something did happen
        } else if (!(length < 0 && errno == EINTR)) {
            // An empty queue ends the loop here, while an interrupted call is tried again.
            break;
        }
    }
    return news;
}

}  // namespace platform
