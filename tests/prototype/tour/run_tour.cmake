# The prototype's tour: two scripted headless runs of zimbry_prototype on one fresh data folder,
# the second a restart of the first. Fails when a run fails (a control it names is not on the
# screen), when the log holds an error, or when the save does not keep what the first run did.
# Run by CTest with -DPROGRAM=<zimbry_prototype> -DSOURCE=<this folder> -DOUT=<pictures folder>.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
file(COPY_FILE ${SOURCE}/start_save.json ${OUT}/data/sauvegarde.json)
set(ENV{ZIMBRY_DATA_DIR} ${OUT}/data)

function(play script)
  execute_process(COMMAND ${PROGRAM} --script ${SOURCE}/${script} --size 1440x900
                  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE log)
  message("${log}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script}: the run failed (${rc})")
  endif()
  if(log MATCHES "\\[error\\]")
    message(FATAL_ERROR "${script}: the log holds an error")
  endif()
endfunction()

function(expect_in_save what regex)
  file(READ ${OUT}/data/sauvegarde.json save)
  if(NOT save MATCHES "${regex}")
    message(FATAL_ERROR "${what}:\n${save}")
  endif()
endfunction()

play(first_session.script)
expect_in_save("two packs opened on top of the first" "\"paquetsOuverts\": 3,")
expect_in_save("card 001 pinned to the first place" "\"vitrine\": \\[[ \n]*{[ \n]*\"emplacement\": 0,[ \n]*\"carte\": \"001\"")
play(second_session.script)
expect_in_save("the showcase kept after the restart" "\"vitrine\": \\[[ \n]*{[ \n]*\"emplacement\": 0,[ \n]*\"carte\": \"001\"")
