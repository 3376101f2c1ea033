#include "example/SceneDelegate.hpp"
#include "platform/Gtk/UIApplicationMain.hpp"

int main(int argc, char** argv) {
    return platform::UIApplicationMain(argc, argv, {.scene = std::make_shared<shop::SceneDelegate>()});
}
