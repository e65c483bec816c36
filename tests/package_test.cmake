# Packs the build as the Debian package and checks it as a packager would:
# lintian finds neither an error nor a warning, the AppStream metadata
# passes both validators, and the desktop entry passes desktop-file-validate.
#   cmake -DBUILD=... -DOUT=... -P package_test.cmake

set(id org.sixrooms.SixRooms)

# check(WHAT COMMAND...): runs the command, which must succeed and print no
# error (E:) or warning (W:).
function(check what)
  list(GET ARGN 0 tool)
  find_program(found ${tool} NO_CACHE)
  if(NOT found)
    message(FATAL_ERROR "${tool} is not installed (scripts/dev test installs it)")
  endif()
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "${what} (${tool}, status ${status}):\n${report}")
  endif()
  message("${tool}: passed\n${report}")
endfunction()

file(REMOVE_RECURSE ${OUT})
check("the package could not be made" cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT})
file(GLOB deb ${OUT}/*.deb)
check("lintian finds fault with the package" lintian --fail-on error,warning --tag-display-limit 0 ${deb})

check("the package cannot be unpacked" dpkg-deb -x ${deb} ${OUT}/root)
set(share ${OUT}/root/usr/share)
check("the AppStream metadata does not validate" appstreamcli validate --no-net ${share}/metainfo/${id}.metainfo.xml)
check("the AppStream metadata does not validate" appstream-util validate-strict --nonet ${share}/metainfo/${id}.metainfo.xml)
check("the desktop entry does not validate" desktop-file-validate ${share}/applications/${id}.desktop)
execute_process(COMMAND desktop-file-validate ${share}/applications/${id}.desktop OUTPUT_VARIABLE report)
if(report)
  message(FATAL_ERROR "desktop-file-validate has remarks:\n${report}")
endif()
