# The workstation's Debian packages (scripts/package builds them with CPack):
#   expedicao       the host, the module, expedicao-diag, expedicao-estacao, the station's
#                   sounds, and the schema's migrations with their runner, so an installer can
#                   create or upgrade a plant's database from the package alone
#   expedicao-demo  the demo plant (db/demo), for training and acceptance machines only: it
#                   brings logins with known passwords, so a plant's station never needs it
# Installed under /usr:
#   bin/                          the programs, and expedicao-migrate (a link to the runner)
#   lib/expedicao/                libexpedicao.so, private to the package
#   share/expedicao/sons/         the station's sounds
#   share/expedicao/db/           migrate, migrations/, demo/ (expedicao-demo)
# The module's texts in Spanish and English are compiled into libexpedicao.so.
#
# The host finds the module at bin/../lib/expedicao (host/main.cpp) and the station its
# sounds at bin/../share/expedicao/sons (src/station/janelas/operador_qt.cpp): keep them in
# step with the destinations below.

set(EXPEDICAO_INSTALL_MODULE_DIR lib/expedicao)
set(EXPEDICAO_INSTALL_DATA_DIR share/expedicao)

# The programs find what the package installs next to them, never the build folder: the
# build's RPATH is replaced at install time by one relative to the program.
set(_programs expedicao-host expedicao-diag expedicao-estacao)
set_target_properties(${_programs} PROPERTIES
    INSTALL_RPATH "$ORIGIN/../${EXPEDICAO_INSTALL_MODULE_DIR}")
install(TARGETS ${_programs} RUNTIME DESTINATION bin COMPONENT workstation)
install(TARGETS expedicao LIBRARY DESTINATION ${EXPEDICAO_INSTALL_MODULE_DIR}
        COMPONENT workstation NAMELINK_SKIP)

# The sounds the station plays (ok.wav, chimes.wav, Erro.wav), once the folder exists.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/sounds/ DESTINATION ${EXPEDICAO_INSTALL_DATA_DIR}/sons
        COMPONENT workstation OPTIONAL FILES_MATCHING PATTERN "*.wav")

# The runner applies migrations/ (and demo/ with --demo) from the folder it sits in.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/db/migrate DESTINATION ${EXPEDICAO_INSTALL_DATA_DIR}/db
        COMPONENT workstation)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/migrations DESTINATION ${EXPEDICAO_INSTALL_DATA_DIR}/db
        COMPONENT workstation FILES_MATCHING PATTERN "*.sql")
file(RELATIVE_PATH _runner_from_bin ${CMAKE_BINARY_DIR}/pkg/bin
     ${CMAKE_BINARY_DIR}/pkg/${EXPEDICAO_INSTALL_DATA_DIR}/db/migrate)
file(CREATE_LINK ${_runner_from_bin} ${CMAKE_BINARY_DIR}/expedicao-migrate SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/expedicao-migrate DESTINATION bin COMPONENT workstation)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/expedicao
        COMPONENT workstation)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/demo DESTINATION ${EXPEDICAO_INSTALL_DATA_DIR}/db
        COMPONENT demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME expedicao)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Expedição")
set(CPACK_PACKAGE_CONTACT "Equipe da Expedição <expedicao@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL workstation demo)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_WORKSTATION_PACKAGE_NAME expedicao)
set(CPACK_DEBIAN_WORKSTATION_DESCRIPTION
    "Shipping module: dispatcher's console and loading station\n\
The shipping console where the dispatcher works on load manifests (romaneios) and the\n\
loading station where boxes are scanned or weighed and shipped against customer orders,\n\
with the host program, expedicao-diag and expedicao-estacao, and the database's\n\
migrations with their runner, expedicao-migrate.")
# the libraries the programs link, found by dpkg-shlibdeps, and what the runner calls
set(CPACK_DEBIAN_WORKSTATION_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_WORKSTATION_PACKAGE_DEPENDS "postgresql-client (>= 15)")
# Qt's own dialogs and buttons in Portuguese and Spanish
set(CPACK_DEBIAN_WORKSTATION_PACKAGE_RECOMMENDS "qt6-translations-l10n")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME expedicao-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "expedicao (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "Shipping module: the demo plant, for training only\n\
Two companies, romaneios in every state, stock and labels to read at the station, applied\n\
with expedicao-migrate DATABASE --demo. It creates logins whose passwords are published:\n\
never install it where a plant's database is reachable.")

include(CPack)
