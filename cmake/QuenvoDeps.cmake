# Components the setup script unpacks from npm packages into QUENVO_DEPS_DIR
# (scripts/deps.d/). Defines:
#   Quenvo::OnnxRuntime   imported shared library with its C/C++ headers
#   QUENVO_SILERO_MODEL   full path of the silero VAD weights
#   Quenvo::Llama         llama.cpp and its ggml libraries (CPU), with headers
#   QUENVO_LLAMA_VOCAB    a tokenizer-only GGUF, for building test models
if(DEFINED ENV{QUENVO_DEPS_DIR})
    set(_quenvo_deps_default "$ENV{QUENVO_DEPS_DIR}")
else()
    set(_quenvo_deps_default "$ENV{HOME}/.cache/quenvo-deps")
endif()
set(QUENVO_DEPS_DIR "${_quenvo_deps_default}" CACHE PATH "Where scripts/setup-deps.sh unpacked the npm-shipped components")

set(_ort_dir "${QUENVO_DEPS_DIR}/onnxruntime")
if(NOT EXISTS "${_ort_dir}/include/onnxruntime_cxx_api.h" OR NOT EXISTS "${_ort_dir}/lib/libonnxruntime.so.1")
    message(FATAL_ERROR "ONNX Runtime not found in ${_ort_dir}: run scripts/setup-deps.sh (or set QUENVO_DEPS_DIR)")
endif()
add_library(Quenvo::OnnxRuntime SHARED IMPORTED GLOBAL)
set_target_properties(Quenvo::OnnxRuntime PROPERTIES
    IMPORTED_LOCATION "${_ort_dir}/lib/libonnxruntime.so.1"
    IMPORTED_SONAME "libonnxruntime.so.1"
    INTERFACE_INCLUDE_DIRECTORIES "${_ort_dir}/include")

set(QUENVO_SILERO_MODEL "${QUENVO_DEPS_DIR}/silero-vad/silero_vad.onnx")
if(NOT EXISTS "${QUENVO_SILERO_MODEL}")
    message(FATAL_ERROR "silero VAD weights not found at ${QUENVO_SILERO_MODEL}: run scripts/setup-deps.sh")
endif()

set(_llama_dir "${QUENVO_DEPS_DIR}/llama")
if(NOT EXISTS "${_llama_dir}/include/llama.h" OR NOT EXISTS "${_llama_dir}/lib/libllama.so")
    message(FATAL_ERROR "llama.cpp not found in ${_llama_dir}: run scripts/setup-deps.sh (or set QUENVO_DEPS_DIR)")
endif()
# libllama needs the ggml libraries beside it; linking them all directly lets
# the executable's run path find every one.
add_library(Quenvo::Llama INTERFACE IMPORTED GLOBAL)
set(_llama_libs)
foreach(_name llama ggml ggml-base ggml-cpu)
    add_library(Quenvo::Llama_${_name} SHARED IMPORTED GLOBAL)
    set_target_properties(Quenvo::Llama_${_name} PROPERTIES
        IMPORTED_LOCATION "${_llama_dir}/lib/lib${_name}.so" IMPORTED_SONAME "lib${_name}.so.0")
    list(APPEND _llama_libs Quenvo::Llama_${_name})
endforeach()
set_target_properties(Quenvo::Llama PROPERTIES
    INTERFACE_LINK_LIBRARIES "${_llama_libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${_llama_dir}/include")
set(QUENVO_LLAMA_VOCAB "${_llama_dir}/share/ggml-vocab-qwen2.gguf")

# Installed copies sit beside the program: the library under lib/quenvo (found
# through the executable's RPATH), the weights under share/quenvo.
install(FILES "${_ort_dir}/lib/libonnxruntime.so" "${_ort_dir}/lib/libonnxruntime.so.1" DESTINATION lib/quenvo)
install(FILES "${QUENVO_SILERO_MODEL}" DESTINATION share/quenvo)
file(GLOB _llama_files "${_llama_dir}/lib/lib*.so*")
install(FILES ${_llama_files} DESTINATION lib/quenvo)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/quenvo")
# The llama.cpp build keeps its symbols; installed copies need none.
install(CODE [[
    file(GLOB _quenvo_private_libs LIST_DIRECTORIES false "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/quenvo/lib*.so.*")
    foreach(_lib IN LISTS _quenvo_private_libs)
        if(NOT IS_SYMLINK "${_lib}")
            execute_process(COMMAND strip --strip-unneeded "${_lib}")
        endif()
    endforeach()
]])
