# Installs the menu entry naming the program by its full path: a prefix such
# as ~/.local is often not on the desktop session's PATH, where a bare
# "Exec=quenvo" would not start. Runs at install time, when
# CMAKE_INSTALL_PREFIX is the prefix installed into; QUENVO_DESKTOP_ENTRY is
# the entry's source.
set(program "${CMAKE_INSTALL_PREFIX}/bin/quenvo")
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[^A-Za-z0-9_./+%-]")
    # Quoted, with what stays special inside quotes escaped; the value's own
    # escaping doubles the backslashes once more.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
endif()
file(READ "${QUENVO_DESKTOP_ENTRY}" entry)
string(REGEX REPLACE "\nExec=quenvo\n" "\nExec=${program}\n" entry "${entry}")
get_filename_component(name "${QUENVO_DESKTOP_ENTRY}" NAME)
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${name}")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
