# The browser build: build/web/site is the whole site, static files a web server hands out as
# they are: the page (web/index.html), the game (game.js, game.wasm), its content packed into
# game.data (mounted at /content, with the fonts at their desktop paths), the web app manifest,
# the service worker and the icons. web/storage.js keeps the data folder in IndexedDB.
include(ExternalProject)
set(site ${CMAKE_BINARY_DIR}/site)
set(fonts DejaVuSans.ttf DejaVuSans-Oblique.ttf DejaVuSans-Bold.ttf DejaVuSans-BoldOblique.ttf)
set(font_folder /usr/share/fonts/truetype/dejavu)

# SHELL: keeps each option with its file (link options are otherwise de-duplicated).
set(preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
foreach(font IN LISTS fonts)
  list(APPEND preload "SHELL:--preload-file ${font_folder}/${font}@${font_folder}/${font}")
endforeach()
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)

set_target_properties(game PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js
  LINK_DEPENDS "${content_files};${PROJECT_SOURCE_DIR}/web/storage.js")
target_link_options(game PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=8388608
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/storage.js"
  ${preload})

# The page's own files, copied as they are.
set(page_files index.html page.js service-worker.js manifest.webmanifest)
set(page_outputs)
foreach(file IN LISTS page_files)
  add_custom_command(OUTPUT ${site}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${file} ${site}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${file})
  list(APPEND page_outputs ${site}/${file})
endforeach()

# The icons, drawn by the sprite generator built for this machine (not for the browser).
ExternalProject_Add(host_sprites
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/sprites
  BINARY_DIR ${CMAKE_BINARY_DIR}/host-sprites
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=c++
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target sprites
  INSTALL_COMMAND ""
  BUILD_ALWAYS OFF)
foreach(size 192 512)
  add_custom_command(OUTPUT ${site}/icon-${size}.png
    COMMAND ${CMAKE_BINARY_DIR}/host-sprites/sprites ${CMAKE_BINARY_DIR}/icons Icono/${size} >/dev/null
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/icons/textures/Icono/${size}.png
            ${site}/icon-${size}.png
    DEPENDS host_sprites ${PROJECT_SOURCE_DIR}/tools/sprites/IconSprites.cpp)
  list(APPEND page_outputs ${site}/icon-${size}.png)
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_outputs})
