# The user guide, set from the text and pictures in data/guide.
sources_under("${CMAKE_CURRENT_SOURCE_DIR}/make_guide" guide_sources)
add_executable(make_guide ${guide_sources})
target_include_directories(make_guide PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(make_guide PRIVATE yp_base Qt6::Gui)

set(user_guide "${PROGRAM_FOLDER}/manual_rev5.pdf")
file(GLOB_RECURSE guide_text CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/guide/*")
add_custom_command(OUTPUT "${user_guide}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROGRAM_FOLDER}"
    COMMAND make_guide "${PROJECT_SOURCE_DIR}/data/guide" "${user_guide}"
    DEPENDS make_guide ${guide_text}
    COMMENT "Making the user guide")
