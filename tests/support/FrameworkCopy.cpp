/*
 * Copies the framework bundle out of the main bundle into a temporary folder and changes settings
 * there by replacing text in Info.plist, so the original stays as it was.
 */
#include "tests/support/FrameworkCopy.hpp"

#include "platform/Foundation/NSBundle.hpp"

#include <regex>

namespace support {
namespace {

const std::filesystem::path bundleName = "VosketMobileSDK.framework";

// The match ends before the closing tag, which therefore stays: "<key>K</key>
// <string>old</string>" becomes "<key>K</key><string>new</string>". A key that is not in the text
// leaves it unchanged.
std::string withSetting(const std::string& plist, const std::string& key, const std::string& value) {
    const std::string entry = "<key>" + key + "</key>";
    return std::regex_replace(plist, std::regex(entry + R"(\s*<string>[^<]*)"), entry + "<string>" + value);
}

} // namespace

FrameworkCopy::FrameworkCopy() {
    std::filesystem::copy(platform::NSBundle::main().bundlePath() / bundleName, bundlePath(),
                          std::filesystem::copy_options::recursive);
}

std::filesystem::path FrameworkCopy::bundlePath() const {
    return folder() / bundleName;
}

void FrameworkCopy::setContent(const std::string& hostAndPort, const std::string& path) const {
    std::string plist = contentsOf(bundlePath() / "Info.plist");
    plist = withSetting(plist, "VOSKET_CONTENT_URL_HOST", hostAndPort);
    plist = withSetting(plist, "VOSKET_CONTENT_URL_PATH", path);
    folder_.write(bundleName / "Info.plist", plist);
}

} // namespace support
