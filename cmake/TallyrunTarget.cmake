# Settings every target of ours shares, applied per target rather than globally.
option(TALLYRUN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(tallyrun_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  # The odds must match single and double steps to the last bit: no fused or reassociated
  # arithmetic.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off
                         $<$<BOOL:${TALLYRUN_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
