# Fails when any file of the game's core includes a Qt header or uses Qt's meta-object macros.
file(GLOB_RECURSE sources "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp" "${CORE_DIR}/*.in")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" hits REGEX "#include *[<\"]Q|Q_OBJECT|#include *[<\"]qt")
  if(hits)
    message(SEND_ERROR "${source} reaches Qt: ${hits}")
  endif()
endforeach()
