// A table of records from the JSON lists under assets/data. A record has a `Key` and a from_json.
#pragma once

#include "engine/base/json_fwd.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace wf {

class DataTableBase {
public:
    virtual ~DataTableBase() = default;
    /// A record whose key is known takes the place of the earlier one. Throws when it is malformed.
    virtual void Put(const Json& record) = 0;
};

template <class T>
class DataTable : public DataTableBase {
public:
    const std::vector<T>& Records() const { return _records; }

    const T* Find(std::string_view key) const {
        const auto found = std::ranges::find(_records, key, &T::Key);
        return found != _records.end() ? &*found : nullptr;
    }

    void Put(const Json& json) override {
        T record;
        from_json(json, record);
        if (const auto earlier = std::ranges::find(_records, record.Key, &T::Key); earlier != _records.end())
            *earlier = std::move(record);
        else
            _records.push_back(std::move(record));
    }

private:
    std::vector<T> _records;
};

} // namespace wf
