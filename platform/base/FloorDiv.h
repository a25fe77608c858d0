#pragma once
// Integer division that rounds toward minus infinity, and the matching
// remainder (always in 0..d-1 for d > 0). Every calendar uses these for
// possibly negative operands; C++'s '/' and '%' truncate toward zero.
#include <cstdint>
#include <type_traits>

namespace lunavex {

template <typename T>
constexpr T floorDiv(T n, T d) noexcept
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

template <typename T>
constexpr T floorMod(T n, T d) noexcept
{
    return n - floorDiv(n, d) * d;
}

static_assert(floorDiv(-1, 4) == -1 && floorMod(-1, 4) == 3);
static_assert(floorDiv(7, 2) == 3 && floorMod(7, 2) == 1);
static_assert(floorDiv<int64_t>(-8, 4) == -2 && floorMod<int64_t>(-8, 4) == 0);

} // namespace lunavex
