# The pictures of the program folder, each rendered from the drawing of its name in data/pictures.
add_executable(make_pictures make_pictures.cpp)
target_link_libraries(make_pictures PRIVATE Qt6::Svg)

foreach(picture quil10.ico quil11.ico quil15.ico timemach.bmp imemach.bmp products3.bmp lock.jpg)
    cmake_path(GET picture STEM name)
    set(drawing "${PROJECT_SOURCE_DIR}/data/pictures/${name}.svg")
    set(rendered "${PROGRAM_FOLDER}/bmpp/${picture}")
    add_custom_command(OUTPUT "${rendered}" DEPENDS make_pictures "${drawing}"
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROGRAM_FOLDER}/bmpp"
                       COMMAND make_pictures "${drawing}" "${rendered}")
    list(APPEND rendered_pictures "${rendered}")
endforeach()
add_custom_target(pictures ALL DEPENDS ${rendered_pictures})
