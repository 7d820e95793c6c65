# Debian's default hardening (what dpkg-buildflags gives a package) for every
# program and library of the build, in every build type a player can get:
#   -fstack-protector-strong     a canary on every frame with an array
#   -D_FORTIFY_SOURCE=2          the checked string and memory functions; they
#                                need the optimiser, so a Debug build (-O0)
#                                goes without, as glibc would only warn there
#   -fcf-protection              the branch-tracking marks (x86 only)
#   -Wl,-z,relro -Wl,-z,now      a read-only relocation table, bound at start
# A sanitizer or fuzz build goes without: AddressSanitizer brings its own
# checked functions, which FORTIFY's would bypass, and those builds are never
# given to a player.
include(CheckCXXCompilerFlag)

if(PELUN3_SANITIZE OR PELUN3_FUZZ)
  return()
endif()

add_compile_options(-fstack-protector-strong)
# A packager's own FORTIFY level (CPPFLAGS from dpkg-buildflags) is kept.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
check_cxx_compiler_flag(-fcf-protection PELUN3_HAVE_CF_PROTECTION)
if(PELUN3_HAVE_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
