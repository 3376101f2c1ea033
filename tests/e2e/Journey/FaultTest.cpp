#include "tests/e2e/Journey/ShopTest.hpp"

#include <linux/capability.h>
#include <sys/prctl.h>

#include <csignal>
#include <fstream>

namespace journey {
namespace {

namespace fs = std::filesystem;

/// Nothing below the folder can be written while this lives, not even by the children of a test that runs as root.
class WriteProtection {
public:
    explicit WriteProtection(fs::path folder) : folder_(std::move(folder)) {
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        apply(fs::perm_options::remove);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;
    ~WriteProtection() { apply(fs::perm_options::add); }

private:
    void apply(fs::perm_options change) const {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_write, change, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored)) {
            fs::permissions(entry, fs::perms::owner_write, change, ignored);
        }
    }

    fs::path folder_;
};

/// Each test begins with the lamp saved and the card open.
class Fault : public ShopTest {
protected:
    void SetUp() override {
        openShopWith("");
        saveLamp();
    }

    void useAndCloseTheShop() {
        goTo("ProductViewController", shop::lampRow);
        see(shop::lampScreen);
        closeShop();
    }

    /// The engine's data goes first, so that only what the SDK saved can answer.
    void expectSaved(const std::string& offerings) {
        deleteWebData();
        openShopWith(offerings);
        see(card::small);
    }
};

TEST_F(Fault, TheServerIsDown) {
    closeShop();
    server.reset();

    openShop();
    read("A web page failed to load");
    see(shop::noButtons);
    useAndCloseTheShop();

    serve();
    expectSaved("Heron Desk Lamp");
}

TEST_F(Fault, TheWebProcessIsKilledWhileTheCardIsOpen) {
    kill(process->descendants().at("WebKitWebProces"), SIGKILL);

    read("The process of a web page ended unexpectedly");
    see(shop::list);
    see(shop::noButtons);
    useAndCloseTheShop();
    expectSaved("Heron Desk Lamp");
}

TEST_F(Fault, TheSavedFileIsGarbage) {
    closeShop();
    std::ofstream(savedFile()) << R"({}); localStorage.clear(); ({"list": )";

    // The engine's own copy of the list is untouched, and is saved anew.
    openShopWith("Heron Desk Lamp");
    EXPECT_TRUE(process->output().find("VosketUserData.json: it is not a JSON object") != std::string::npos);
    useAndCloseTheShop();
    expectSaved("Heron Desk Lamp");
}

TEST_F(Fault, TheDataFolderCannotBeWritten) {
    closeShop();
    {
        const WriteProtection protection(dataFolder());
        openShopWith("Heron Desk Lamp");
        display.click(shop::saveMug);
        read("Unable to save user data");
        useAndCloseTheShop();
    }
    expectSaved("Heron Desk Lamp");
}

} // namespace
} // namespace journey
