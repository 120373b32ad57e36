# Writes the fuzz targets' seed corpus, taken from the demo installation, and the reproducers
# of the hostile inputs the readers are bounded against (small versions of each).
#   cmake -DDEMO=<demo installation> -DOUT=<folder> -P makecorpus.cmake
file(REMOVE_RECURSE ${OUT})
set(C ${OUT}/corpus)
set(R ${OUT}/repro)

file(GLOB missions ${DEMO}/Missions/*.msn)
file(COPY ${missions} DESTINATION ${C}/mission)
file(COPY ${DEMO}/PilotData/SquadronList.ini ${DEMO}/Terrain/Valmerie/Valmerie.ini
     ${DEMO}/Terrain/Valmerie/Valmerie_Types.ini DESTINATION ${C}/inifile)
file(COPY ${DEMO}/Flight/MissionData.cat ${DEMO}/Terrain/Valmerie/Valmerie.cat
     DESTINATION ${C}/catfile)
string(CONCAT options "[GeneralOptions]\r\nlanguage=English.qm\r\nAXW1InstallPath=\r\n"
       "UpdateAtStartUp=0\r\nTargetsIconSizePercent=80\r\n\r\n[MeasureUnits]\r\nDistance=2\r\n"
       "Speed=2\r\nAltitude=1\r\n\r\n[GeneralTargetTypes]\r\nAAA=1\r\nRADAR=0\r\n\r\n"
       "[CustomTargetTypes]\r\nDEPOT [A]=0\r\n")
file(WRITE ${C}/options/demo-options.ini "${options}")

set(V ${DEMO}/Terrain/Valmerie)
file(READ ${V}/Valmerie_Types.ini types)
file(READ ${V}/Valmerie.ini terrain)
string(REPLACE "Valmerie_Targets.ini" "targets.ini" terrain "${terrain}")
string(REPLACE "Valmerie_Nations.ini" "nations.ini" terrain "${terrain}")
file(READ ${V}/Valmerie_Targets.ini targets)
file(READ ${V}/Valmerie_Nations.ini nations)
set(sep "\n====\n")
file(WRITE ${C}/theater/valmerie "${types}${sep}${terrain}${sep}${targets}${sep}${nations}")

# Reproducers (archives need bytes CMake cannot write: the tests build those).
file(MAKE_DIRECTORY ${R}/catfile)
string(REPEAT "\r\n[" 4000 brackets)
file(WRITE ${R}/inifile/unclosed-headers "${brackets}]")
string(REPEAT "x" 20000 long)
string(REPEAT "\r\n[Squadron001]" 2000 copies)
file(WRITE ${R}/inifile/copied-headers "[Squadron001]\r\nName=${long}\r\n${copies}\r\n")
string(REPEAT "[AircraftMission001]\r\n" 20000 empty)
file(WRITE ${R}/mission/repeated-empty-headers "${empty}")
set(area "[TargetArea001]\r\n")
foreach(i RANGE 1 999)
    if(i LESS 10)
        set(i "00${i}")
    elseif(i LESS 100)
        set(i "0${i}")
    endif()
    string(APPEND area "Target[${i}].Type=T\r\n")
endforeach()
string(REPEAT "\r\n[TargetArea001]" 200 copies)
set(terrainF "[Terrain]\r\nTargetFile=targets.ini\r\n")
file(WRITE ${R}/theater/copied-area-headers
     "[TargetType001]\r\nName=T\r\nTargetType=TOWER\r\n${sep}${terrainF}${sep}${area}${copies}\r\n")
set(manyTypes "")
foreach(i RANGE 1 3000)
    string(APPEND manyTypes "[TargetType${i}]\r\nName=T${i}\r\nTargetType=CAT_${i}\r\n")
endforeach()
file(WRITE ${R}/theater/many-categories "${manyTypes}${sep}${terrainF}${sep}[TargetArea001]\r\n")
set(manyCustom "[CustomTargetTypes]\r\n")
foreach(i RANGE 1 3000)
    string(APPEND manyCustom "CAT_${i}=0\r\nB=${i}=1\r\n")
endforeach()
file(WRITE ${R}/options/many-categories "${manyCustom}")
string(REPEAT "[" 20000 open)
file(WRITE ${R}/options/bracket-line "[GeneralOptions]\r\nAXW1InstallPath=${open}x]\r\n")
