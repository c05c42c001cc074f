# The libraries; packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET
  sdl2 x11 openal cairo gdk-pixbuf-2.0 pangocairo pangoft2 fontconfig)
# The SVG library is loaded when art is first painted, so it is not linked: only its version and folder are used.
pkg_check_modules(svg REQUIRED librsvg-2.0)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(glib REQUIRED IMPORTED_TARGET glib-2.0 gio-2.0)
pkg_check_modules(yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)
