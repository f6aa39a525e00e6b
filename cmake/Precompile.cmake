# Precompiles the heavy headers that most files include (JSON, GLM, the standard containers) once
# for the whole build, which keeps the test build quick on a machine with few cores. Every target
# reuses the one header: one per target cost about 100 MB of disk each, some 7 GB for the sixty
# targets of a test build. Reuse needs the same code-generation flags everywhere, so when the
# libraries are shared every target is built position-independent, and the GLM switches that the
# math module gives its users are given to every target.
set(GAME_PRECOMPILED_HEADERS
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  <functional> <map> <memory> <string> <string_view> <vector>)

if(BUILD_SHARED_LIBS)
  # -fPIC rather than CMake's position-independent setting, which gives programs -fPIE.
  add_compile_options(-fPIC)
endif()

add_compile_definitions(GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/game_pch.cpp CONTENT "// The shared precompiled header's own translation unit.\n")
add_library(game_pch OBJECT ${CMAKE_BINARY_DIR}/game_pch.cpp)
target_precompile_headers(game_pch PRIVATE ${GAME_PRECOMPILED_HEADERS})

function(game_precompile target)
  if(TARGET ${target})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_precompile_headers(${target} REUSE_FROM game_pch)
    endif()
  endif()
endfunction()
