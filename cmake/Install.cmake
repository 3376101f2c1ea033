# The installed tree refers to itself by relative paths only, so it can be moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(headers ${CMAKE_INSTALL_INCLUDEDIR}/VosketMobileSDK)
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/VosketMobileSDK)

set_target_properties(VosketPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(VosketMobileSDK PROPERTIES EXPORT_NAME MobileSDK INSTALL_RPATH $ORIGIN)
install(TARGETS VosketPlatform VosketMobileSDK EXPORT VosketMobileSDK INCLUDES DESTINATION ${headers})
install(DIRECTORY ${VOSKET_FRAMEWORK_BUNDLE} DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS VosketPageRunner LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/VosketPlatform.webprocess)

# The seam between the views and a backend is not exported, and the web processes' part speaks only to the platform,
# so their headers are of no use to a host.
install(DIRECTORY platform DESTINATION ${headers} FILES_MATCHING PATTERN *.hpp PATTERN detail EXCLUDE
    PATTERN WebProcess EXCLUDE REGEX "/UI/(Backend|LifeCycle|Renderer|Stage)\\.hpp$" EXCLUDE)
install(DIRECTORY sdk/public DESTINATION ${headers}/sdk FILES_MATCHING PATTERN *.hpp PATTERN VosketMobileSDK.hpp EXCLUDE)
install(FILES sdk/public/VosketMobileSDK.hpp DESTINATION ${headers})

install(EXPORT VosketMobileSDK NAMESPACE Vosket:: FILE VosketMobileSDKConfig.cmake DESTINATION ${package})
write_basic_package_version_file(VosketMobileSDKConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VosketMobileSDKConfigVersion.cmake DESTINATION ${package})

file(RELATIVE_PATH headers_from_libraries ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR}/VosketMobileSDK)
configure_file(cmake/VosketMobileSDK.pc.in VosketMobileSDK.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/VosketMobileSDK.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
