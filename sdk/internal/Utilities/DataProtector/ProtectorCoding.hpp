#pragma once

#include "platform/Foundation/Coding.hpp"
#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

/// A box is coded as {"ward": value}. A decoded box has a mutex lock.
template <class Ward>
struct platform::Coding<vosket::VDataProtector<Ward>> {
    using Box = vosket::VDataProtector<Ward>;

    static constexpr const char* wardKey = "ward";

    static Box decode(const Decoder& decoder) requires Decodable<Ward> {
        return Box::wardWithMutexLock(decoder.decode<Ward>(wardKey));
    }

    static Value encode(const Box& box) requires Encodable<Ward> {
        return Dictionary{{wardKey, box.v_read([](const Ward& ward) { return platform::encode(ward); })}};
    }
};
