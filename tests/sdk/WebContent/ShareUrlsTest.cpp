#include "sdk/internal/WebConstants/ShareUrls.hpp"

#include "platform/Foundation/URLComponents.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using ShareUrls = MobileSDKConstants::ShareUrls;

TEST(ShareUrls, Templates) {
    EXPECT_EQ(ShareUrls::whatsapp("").value().absoluteString(), "whatsapp://send?text=");
    EXPECT_EQ(ShareUrls::messenger("hi").value().absoluteString(), "fb-messenger://share?text=hi");
    EXPECT_EQ(ShareUrls::facebook("hi").value().absoluteString(), "fb://share/?text=hi");
    EXPECT_EQ(ShareUrls::telegram("hi").value().absoluteString(), "tg://msg?text=hi");
    EXPECT_EQ(ShareUrls::snapchat("hi").value().absoluteString(), "snapchat://send?text=hi");
}

TEST(ShareUrls, TheTextArrivesWholeAndAddsNoParameter) {
    const std::string text = "1+1 &phone=2 #100%26\n\"é\" it's a/b?";
    const URL url = ShareUrls::whatsapp(text).value();
    EXPECT_EQ(url.absoluteString(),
              "whatsapp://send?text=1%2B1%20%26phone=2%20%23100%2526%0A%22%C3%A9%22%20it's%20a/b?");
    EXPECT_THAT(URLComponents::fromURL(url).value().queryItems.value(),
                testing::ElementsAre(URLQueryItem{"text", text}));
}

} // namespace
} // namespace vosket
