// GCC 12 optimising warns with -Wrestrict inside std::string code it has inlined (a literal
// assigned to a string, or "literal" + std::string) that an overlapping copy of up to 2^63 bytes
// may happen; the strings are distinct and no copy can overlap (GCC bugs 105329 and 105651). A
// function where the warning arises is put between these two macros, which silence -Wrestrict
// for that function alone and leave every other compiler untouched.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define HALDEN_STRING_RESTRICT_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define HALDEN_STRING_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define HALDEN_STRING_RESTRICT_BEGIN
#define HALDEN_STRING_RESTRICT_END
#endif
