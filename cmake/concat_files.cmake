# cmake -DOUTPUT=file "-DINPUTS=a;b;..." -P concat_files.cmake: writes the text
# files one after the other into the output.
file(WRITE ${OUTPUT} "")
foreach(input ${INPUTS})
  file(READ ${input} content)
  file(APPEND ${OUTPUT} "${content}")
endforeach()
