# Copies the Debian copyright file of every outside library the programs link into
# DESTINATION, one "<package>.txt" each. Package names carry their soname version, so they are
# matched by pattern; a library whose documentation is not installed is skipped.
if(NOT DESTINATION)
    message(FATAL_ERROR "copy_license_texts: DESTINATION not given")
endif()
set(_patterns
    libqt5core5a libqt5gui5 libqt5widgets5 libqt5network5 libqt5sql5 libqt5sql5-sqlite libqt5xml5
    libqt5svg5 libqt5multimedia5 libqt5multimediawidgets5 libqt5printsupport5 libqt5concurrent5 libqt5dbus5
    "libraw[0-9]*" "libexiv2-[0-9]*" "liblcms2-[0-9]*" "libopenjp2-[0-9]*" "libtiff[0-9]*" "libfftw3-double[0-9]*"
    "libjpeg62-turbo" "zlib1g" "libexpat1" "libeigen3-dev" "libavahi-compat-libdnssd[0-9]*" "libsqlite3-[0-9]*")
file(MAKE_DIRECTORY "${DESTINATION}")
foreach(_pattern IN LISTS _patterns)
    file(GLOB _found LIST_DIRECTORIES false "/usr/share/doc/${_pattern}/copyright")
    foreach(_file IN LISTS _found)
        get_filename_component(_folder "${_file}" DIRECTORY)
        get_filename_component(_package "${_folder}" NAME)
        # a dev package's folder may be a link to another package's; the copy follows it
        configure_file("${_file}" "${DESTINATION}/${_package}.txt" COPYONLY)
    endforeach()
endforeach()
