# The player script travels inside the program and quillon-gen, byte for byte as in player/.
set(QUILLON_PLAYER_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/player_script.cpp)
add_custom_command(
  OUTPUT ${QUILLON_PLAYER_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/player/quillon-player.js
          -DOUTPUT=${QUILLON_PLAYER_SOURCE} -DNAMESPACE=quillon -DFUNCTION=playerScript
          -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/embed_text.cmake
  DEPENDS player/quillon-player.js tools/embed_text.cmake
  COMMENT "Embedding the Quillon player")
