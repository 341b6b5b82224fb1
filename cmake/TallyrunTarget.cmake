# Settings every target of ours shares, applied per target rather than globally.
option(TALLYRUN_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(TALLYRUN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TALLYRUN_FUZZ "Build the engine and its libFuzzer targets (clang) instead of the program" OFF)
set(tallyrun_sanitizers
    -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
    -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(tallyrun_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  # The odds must match single and double steps to the last bit: no fused or reassociated
  # arithmetic.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off
                         $<$<BOOL:${TALLYRUN_WARNINGS_AS_ERRORS}>:-Werror>)
  if(TALLYRUN_SANITIZE OR TALLYRUN_FUZZ)
    target_compile_options(${target} PRIVATE ${tallyrun_sanitizers})
    target_link_options(${target} PRIVATE ${tallyrun_sanitizers})
  endif()
  if(TALLYRUN_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
