/*
 * Keeps a whitelist and a blacklist of screen names and derives the allowed names from them. The
 * emptiness tests rest on the two virtual accessors, so another implementation of the protocol
 * gets them too. globalist() computes its answer anew at each call, so an edit leaves no cached
 * result to refresh.
 */
#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Systems/ScreenChange/VScreenValidation.hpp"

#include <set>

namespace vosket {

class VScreenRepositoryProtocol : public VScreenValidation {
public:
    using Names = std::set<std::string>;

    virtual const Names& whitelist() const = 0;
    virtual const Names& blacklist() const = 0;
    /// The whitelist less the blacklist.
    virtual Names globalist() const = 0;

    bool whitelistEmpty() const { return whitelist().empty(); }
    bool blacklistEmpty() const { return blacklist().empty(); }
    // Not the same as an empty globalist(): {A} less {A} allows nothing, while two empty lists
    // mean no restriction to VScreenController.
    bool isEmpty() const { return whitelistEmpty() && blacklistEmpty(); }
};

/// The host's two lists of screen names. Main thread only.
class VScreenRepository final : public NSObject, public VScreenRepositoryProtocol {
public:
    ~VScreenRepository() override;

    const Names& whitelist() const override { return whitelist_; }
    const Names& blacklist() const override { return blacklist_; }
    Names globalist() const override;

    // A set ignores a repeated insert and the erasing of an absent name, so edits may be repeated.
    void appendWithWhiteList(const std::string& screenName) override { whitelist_.insert(screenName); }
    void removeWithWhiteList(const std::string& screenName) override { whitelist_.erase(screenName); }
    void appendWithBlackList(const std::string& screenName) override { blacklist_.insert(screenName); }
    void removeWithBlackList(const std::string& screenName) override { blacklist_.erase(screenName); }
    void clearScreensBlackList() override { blacklist_.clear(); }

    std::string description() const override;

private:
    Names whitelist_;
    Names blacklist_;
};

} // namespace vosket
