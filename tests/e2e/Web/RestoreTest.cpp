/*
 * Follows saved local storage from the file into the page: the first document of the content's
 * origin gets it, and later ones find what the page has left there. The tests compare
 * storageAtStart, what a document found when it began, after a reload, a move or a new set-up.
 * save() has to come before the controller is made, whether by open(), by display() or by the test
 * itself.
 */
#include "platform/Web/TrustedCertificates.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/Systems/Persistence/VPersistenceController.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "tests/e2e/Web/WebTest.hpp"
#include "tests/support/FrameworkCopy.hpp"

namespace vosket {
namespace {

using namespace testing;
using RestoreTest = WebTest;

const Dictionary saved{{"token", "saved"}, {"count", "1"}};

void save() {
    VPersistenceController::writeLocalStorage(dataFromText(R"({"token": "saved", "count": 1})"));
}

TEST_F(RestoreTest, PutsTheSavedDataBackOnceAndLaterDocumentsFindWhatThePageLeft) {
    save();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(run("storageAtStart"), saved);

    run("localStorage.setItem('token', 'changed'); location.reload()");
    // While the reload is under way a script may still reach the old document, whose token is
    // 'saved', so a different token is needed as well as a complete document.
    ASSERT_TRUE(becomesTrue("storageAtStart.token !== 'saved' && document.readyState === 'complete'"));
    EXPECT_EQ(run("storageAtStart"), (Dictionary{{"token", "changed"}, {"count", "1"}}));

    run("localStorage.setItem('count', '2'); location.href = '/index.html?next'");
    ASSERT_TRUE(becomesTrue("location.search === '?next' && document.readyState === 'complete'"));
    EXPECT_EQ(run("storageAtStart"), (Dictionary{{"token", "changed"}, {"count", "2"}}));

    // A frame's document of the origin, and the top's document rewritten, find it too.
    run("localStorage.setItem('count', '3'); addFrame('/frame.html')");
    ASSERT_TRUE(becomesTrue("frameReports.length === 1"));
    EXPECT_EQ(run("frameReports[0]"), (Dictionary{{"token", "changed"}, {"count", "3"}}));
    // document.open() rewrites the document in place. A restore at this point would bring back the
    // saved count of 1 in place of 3.
    EXPECT_EQ(run("document.open(); document.write('<p>new</p>'); document.close(); localStorage.getItem('count')"),
              "3");

    // A new set-up reads the file afresh.
    delegate->calls.clear();
    // The page has left 'changed' and 3 behind, yet the new controller starts from 'saved' and 1
    // again.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(run("storageAtStart"), saved);
}

TEST_F(RestoreTest, ADocumentThatReloadsAtOnceFindsWhatItChanged) {
    save();
    trustCertificate(server.certificatePEM(), "localhost");
    // Calls display() and not open(), which insists on exactly one finished load, because this
    // page reloads itself.
    display(contentHost(), "/restore.html");
    ASSERT_TRUE(becomesTrue("round === 2 && document.readyState === 'complete'"));
    EXPECT_EQ(run("storageAtStart"), (Dictionary{{"token", "changed at once"}, {"count", "1"}}));
}

TEST_F(RestoreTest, AForeignFirstDocumentNeitherGetsNorSpendsIt) {
    save();
    trustCertificate(server.certificatePEM(), "localhost");
    support::FrameworkCopy::ofThisProcess().setContent(contentHost(), "/index.html");
    // Made by hand, since display() would show the content at once and another origin has to load
    // first.
    controller =
        make<VosketContentController>(make<VSessionConfiguration>("secret-key", "en_GB", VSDKSettings::fallback()));

    // The main frame is kept on the content's origin; without that guard, the restore still keeps to it.
    const auto& webView = controller->webContent();
    const auto guard = webView->navigationDelegate();
    webView->setNavigationDelegate({});
    // The host name is the content's and only the port differs, which already makes it another
    // origin; comparing host names alone would miss that.
    webView->load({URL::fromString("https://" + otherPortHost() + "/index.html").value()});
    ASSERT_TRUE(becomesTrue("location.host === '" + otherPortHost() + "' && document.readyState === 'complete'"));
    EXPECT_EQ(run("storageAtStart"), Dictionary{});
    // The guard goes back before the content is displayed, so that load runs under the usual
    // rules.
    webView->setNavigationDelegate(guard);

    // Storage belongs to one origin, so this token must not turn up in the content's document
    // below.
    run("localStorage.setItem('token', 'of the other port')");
    controller->display(*window);
    ASSERT_TRUE(becomesTrue("location.host === '" + contentHost() + "' && document.readyState === 'complete'"));
    EXPECT_EQ(run("storageAtStart"), saved);
}

} // namespace
} // namespace vosket
