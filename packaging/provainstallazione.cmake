# Installs the build into PREFISSO, checks what lands where, then starts the installed desktop
# program with an empty home: it must find its data beside bin and seed the user's folders.
# Run by CTest: cmake -DBUILD=... -DPREFISSO=... -DDATI=... -DID=... -P provainstallazione.cmake
file(REMOVE_RECURSE ${PREFISSO})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFISSO}
  RESULT_VARIABLE esito OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "cmake --install non riuscito: ${esito}")
endif()

set(attesi
  bin/tessara bin/tessara-cli
  ${DATI}/language.txt ${DATI}/Immagini/intro.bmp ${DATI}/Schemi/Schema01.Tsk
  ${DATI}/Immagini/LogoWFL.bmp ${DATI}/Immagini/LogoWFLBN.bmp "${DATI}/Immagini/Segni Zodiacali/Tipo3/Pesci.bmp"
  share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
  share/mime/packages/tessara-winforlife.xml share/icons/hicolor/scalable/apps/${ID}.svg)
foreach(lato 16 22 24 32 48 64 128 256)
  list(APPEND attesi share/icons/hicolor/${lato}x${lato}/apps/${ID}.png)
endforeach()
foreach(f ${attesi})
  if(NOT EXISTS ${PREFISSO}/${f})
    message(FATAL_ERROR "manca dopo l'installazione: ${f}")
  endif()
endforeach()
file(GLOB matrici ${PREFISSO}/${DATI}/Matrici/*.Cmb)
list(LENGTH matrici quante)
if(quante LESS 180)
  message(FATAL_ERROR "matrici installate: ${quante}, attese 180")
endif()

foreach(programma tessara tessara-cli)
  execute_process(COMMAND ${PREFISSO}/bin/${programma} --version
    RESULT_VARIABLE esito OUTPUT_VARIABLE versione)
  if(NOT esito EQUAL 0 OR NOT versione MATCHES "^${programma} [0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "${programma} --version: ${esito} '${versione}'")
  endif()
endforeach()

# The installed program, started from another folder with a home of its own.
# A new user: no settings, no draws archive; start-up has nothing to report.
set(casa ${PREFISSO}/casa)
file(MAKE_DIRECTORY ${casa})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${casa} XDG_DATA_HOME=${casa}/.local/share
          XDG_CONFIG_HOME=${casa}/.config TESSARA_MISURA_AVVIO=1 ${PREFISSO}/bin/tessara
  WORKING_DIRECTORY ${casa}
  RESULT_VARIABLE esito ERROR_VARIABLE errori TIMEOUT 120)
if(NOT esito EQUAL 0 OR NOT errori MATCHES "avvio: [0-9]+ ms")
  message(FATAL_ERROR "il programma installato non si avvia: ${esito}\n${errori}")
endif()
file(GLOB copiate "${casa}/Documents/Valdoria/Tessara WinForLife/Matrici/*.Cmb")
list(LENGTH copiate quante)
if(quante LESS 180)
  message(FATAL_ERROR "matrici copiate nella cartella dell'utente: ${quante}, attese 180")
endif()
foreach(cartella "Loghi Squadre" "Altri Loghi" "Segni Zodiacali/Tipo1" "Segni Zodiacali/Tipo2" "Segni Zodiacali/Tipo3")
  file(GLOB loghi "${casa}/.local/share/Valdoria/Shared/Immagini/${cartella}/*.bmp")
  if(NOT loghi)
    message(FATAL_ERROR "nessun logo copiato nella cartella dell'utente ${cartella}")
  endif()
endforeach()
file(GLOB schemi "${casa}/Documents/Valdoria/Tessara WinForLife/Schemi/*.Tsk")
if(NOT schemi)
  message(FATAL_ERROR "nessuno schema copiato nella cartella dell'utente")
endif()
