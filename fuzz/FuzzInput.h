#pragma once
// Reads typed values off the fuzzer's bytes: integers, doubles of any bit
// pattern, and the rest as text.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lunavex::fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    T take()
    {
        T value{};
        const size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }
    int32_t int32() { return take<int32_t>(); }
    uint8_t byte() { return take<uint8_t>(); }
    double anyDouble() { return take<double>(); }   // NaN, infinities and denormals included
    // A text of up to maxLength bytes, ended by a zero byte or the input's end.
    std::string text(size_t maxLength = 256)
    {
        std::string out;
        while (size_ > 0 && out.size() < maxLength) {
            const char c = static_cast<char>(*data_++);
            --size_;
            if (c == '\0')
                break;
            out += c;
        }
        return out;
    }
    std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }
    bool empty() const { return size_ == 0; }

private:
    const uint8_t* data_;
    size_t size_;
};

} // namespace lunavex::fuzz
