# The target `fonts` copies the game's typeface from the system into the resources.
find_file(BRUMVALE_FONT Comfortaa-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/comfortaa comfortaa TTF)

set(font_copy ${PROJECT_BINARY_DIR}/resources/fonts/Comfortaa-Bold.ttf)
add_custom_command(OUTPUT ${font_copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${BRUMVALE_FONT} ${font_copy}
    DEPENDS ${BRUMVALE_FONT})
add_custom_target(fonts DEPENDS ${font_copy})
