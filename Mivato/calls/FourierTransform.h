#pragma once
// An in-place radix-2 FFT of one fixed power-of-two size, its twiddle tables
// computed once in double precision. The echo filter runs it twice per frame
// over a whole call, so the tables are built once per sweep, not per frame.
//
//     const auto transform = FourierTransform::make(1024);   // none unless a power of two >= 2
//     transform->transform(real, imaginary, false);          // forward; `true` for the inverse
//
// Thread rule: a plain value; `transform` only reads the tables.
#include <optional>
#include <vector>

namespace mivato {
struct FourierTransform {
    int size = 0;
    std::vector<float> cosine; // cos(-2πk/size), k < size/2
    std::vector<float> sine; // sin(-2πk/size), k < size/2
    std::vector<int> reversedIndices; // each index with its log2(size) low bits reversed

    static std::optional<FourierTransform> make(int size);
    // Both arrays hold `size` values. The inverse scales by 1/size.
    void transform(std::vector<float>& real, std::vector<float>& imaginary, bool inverse) const;
};
} // namespace mivato
