# Fails when an #include points the wrong way. Run as: cmake -DROOT=<source folder> -P CheckIncludes.cmake

# Reports every include, in the files below `folder`, that matches the pattern `forbidden`.
function(forbid folder forbidden reason)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} lines REGEX "^#include [\"<](${forbidden})")
        foreach(line IN LISTS lines)
            message(SEND_ERROR "${file}: ${line}: ${reason}")
        endforeach()
    endforeach()
endfunction()

set(above Runtime Dispatch Foundation UI Web Gtk)
foreach(layer Runtime Dispatch Foundation UI Web)
    list(POP_FRONT above)
    list(JOIN above "|" higher)
    forbid(platform/${layer} "platform/(${higher})/" "a layer includes only the layers below it")
endforeach()

file(GLOB folders RELATIVE ${ROOT}/platform LIST_DIRECTORIES true ${ROOT}/platform/*)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${ROOT}/platform/${folder} AND NOT folder STREQUAL "Gtk")
        forbid(platform/${folder} "(gtk|gdk|gsk|webkit|jsc)/" "the toolkit belongs in platform/Gtk")
    endif()
endforeach()

foreach(folder platform sdk example)
    forbid(${folder} "\\.\\./|tests/|bench/" "includes start at the source root and stay out of the tests")
endforeach()

forbid(platform "sdk/|example/|Vosket" "the platform knows nothing of the SDK")
forbid(sdk "example/|platform/Gtk/|platform/.*/detail/" "the SDK uses only the platform's public headers")
forbid(sdk "nlohmann/|plist/|glib|gio/|libsoup/" "the SDK sees no third-party header")
forbid(example "sdk/internal/|platform/.*/detail/" "a host uses public headers only")

file(GLOB_RECURSE headers RELATIVE ${ROOT} ${ROOT}/sdk/public/*.hpp)
foreach(header IN LISTS headers)
    file(STRINGS ${ROOT}/${header} lines REGEX "^#include [\"<]sdk/internal/")
    if(lines)
        message(SEND_ERROR "${header}: ${lines}: a public header includes nothing internal")
    endif()
endforeach()
