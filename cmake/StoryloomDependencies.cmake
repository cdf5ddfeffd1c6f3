# Third-party libraries, all from Debian 12 packages (scripts/packages.txt).
find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Network Xml XmlPatterns Svg Test WebKit WebKitWidgets PrintSupport LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(LOG4CPLUS REQUIRED IMPORTED_TARGET log4cplus)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# OpenCV 4 without its CMake package: only the modules that compute (core,
# imgproc). Images are decoded with Qt: OpenCV's codecs module loads well over
# a hundred shared objects into every start of the program. The decode
# benchmark alone links it, to compare.
find_path(OpenCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
set(OpenCV_LIBS)
foreach(module core imgproc)
    find_library(OpenCV_${module}_LIBRARY NAMES opencv_${module} REQUIRED)
    list(APPEND OpenCV_LIBS ${OpenCV_${module}_LIBRARY})
endforeach()
add_library(opencv INTERFACE)
target_include_directories(opencv SYSTEM INTERFACE ${OpenCV_INCLUDE_DIR})
target_link_libraries(opencv INTERFACE ${OpenCV_LIBS})
find_library(OpenCV_imgcodecs_LIBRARY NAMES opencv_imgcodecs REQUIRED)

find_package(Boost 1.74 REQUIRED COMPONENTS stacktrace_backtrace)
