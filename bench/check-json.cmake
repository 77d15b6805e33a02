# velora-bench's report in JSON, as --benchmark_format asks: it parses, and the engine-against-model
# case carries the ratio as a number. Run with -DBENCH=<velora-bench>.
execute_process(COMMAND "${BENCH}" --benchmark_format=json --benchmark_filter=EngineAgainstModel
                OUTPUT_VARIABLE report RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "velora-bench failed: ${result}")
endif()
string(JSON ratio ERROR_VARIABLE error GET "${report}" benchmarks 0 ratio)
if(error OR NOT ratio GREATER 0)
  message(FATAL_ERROR "no ratio in velora-bench's JSON (${error}):\n${report}")
endif()
