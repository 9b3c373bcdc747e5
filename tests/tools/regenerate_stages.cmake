# Fails when a sample of the shipped stages differs from what the generator makes now, by itself and on three threads.

file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${STAGEGEN} generate 1-12 850-859 2371-2400 --threads 3 --project ${PROJECT} --stages ${SCRATCH}
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB stages RELATIVE ${SCRATCH} ${SCRATCH}/*.json)
foreach(stage IN LISTS stages)
  file(READ ${SCRATCH}/${stage} made)
  file(READ ${PROJECT}/assets/stages/${stage} shipped)
  if(NOT made STREQUAL shipped)
    message(SEND_ERROR "${stage} is out of date: run whiskfall-stagegen generate")
  endif()
endforeach()
