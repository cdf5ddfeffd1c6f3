# Third-party libraries, all from Debian 12 packages (scripts/packages.txt).
find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Network Xml XmlPatterns Svg Test WebKit WebKitWidgets LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(LOG4CPLUS REQUIRED IMPORTED_TARGET log4cplus)

# OpenCV 4 without its CMake package: the core, imgproc and imgcodecs modules only.
find_path(OpenCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
set(OpenCV_LIBS)
foreach(module core imgproc imgcodecs)
    find_library(OpenCV_${module}_LIBRARY NAMES opencv_${module} REQUIRED)
    list(APPEND OpenCV_LIBS ${OpenCV_${module}_LIBRARY})
endforeach()
add_library(opencv INTERFACE)
target_include_directories(opencv SYSTEM INTERFACE ${OpenCV_INCLUDE_DIR})
target_link_libraries(opencv INTERFACE ${OpenCV_LIBS})

find_package(Boost 1.74 REQUIRED COMPONENTS stacktrace_backtrace)
