# Settings every target of ours shares, applied per target rather than globally.
option(TALLYRUN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TALLYRUN_FUZZ "Build the engine and its libFuzzer targets (clang) instead of the program" OFF)
set(tallyrun_sanitizers
    -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
    -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(tallyrun_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  # GCC's and Clang's spelling; warnings become errors through CMAKE_COMPILE_WARNING_AS_ERROR.
  # The odds must match single and double steps to the last bit: no fused or reassociated
  # arithmetic.
  target_compile_options(${target} PRIVATE
                         $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -ffp-contract=off>)
  if(TALLYRUN_SANITIZE OR TALLYRUN_FUZZ)
    target_compile_options(${target} PRIVATE ${tallyrun_sanitizers})
    target_link_options(${target} PRIVATE ${tallyrun_sanitizers})
  endif()
  if(TALLYRUN_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
