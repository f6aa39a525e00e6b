# Precompiles the heavy headers that most files include (JSON, GLM, the standard containers),
# once per target, which keeps the test build quick on a machine with few cores.
set(GAME_PRECOMPILED_HEADERS
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  <functional> <map> <memory> <string> <string_view> <vector>)

function(game_precompile target)
  if(TARGET ${target})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_precompile_headers(${target} PRIVATE ${GAME_PRECOMPILED_HEADERS})
    endif()
  endif()
endfunction()
