# Records the size and SHA-256 digest of FILE as C++ constants in the header OUTPUT, written only when
# they change. Run as: cmake -DFILE=... -DOUTPUT=... -DNAME=... -P RecordFileDigest.cmake
file(SIZE "${FILE}" size)
file(SHA256 "${FILE}" digest)
file(WRITE "${OUTPUT}.new"
    "// Made by the build from ${NAME}: do not edit.\n"
    "#pragma once\n"
    "constexpr long long k${NAME}Size = ${size};\n"
    "constexpr char k${NAME}Sha256[] = \"${digest}\";\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
