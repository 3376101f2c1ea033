find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(GLib REQUIRED IMPORTED_TARGET gio-2.0 gio-unix-2.0)
pkg_check_modules(Plist REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo pangofc fontconfig)
pkg_check_modules(Pixbuf REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
pkg_check_modules(Soup REQUIRED IMPORTED_TARGET libsoup-3.0)
pkg_check_modules(Gtk REQUIRED IMPORTED_TARGET gtk4)
pkg_check_modules(WebKit REQUIRED IMPORTED_TARGET webkitgtk-6.0)
pkg_check_modules(WebProcessExtension REQUIRED IMPORTED_TARGET webkitgtk-web-process-extension-6.0)

# The name by which the loader knows the web engine's library, such as "libwebkitgtk-6.0.so.4".
find_library(VOSKET_WEBKIT_LIBRARY webkitgtk-6.0 HINTS ${WebKit_LIBRARY_DIRS} REQUIRED)
execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${VOSKET_WEBKIT_LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "SONAME +([^\n]+)" _ "${headers}")
set(VOSKET_WEBKIT_SONAME ${CMAKE_MATCH_1})
