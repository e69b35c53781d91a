#pragma once

#include <memory>

#include "engine/scene/Asset.h"

namespace engine {

// A screen template: a JSON file describing one object tree, parsed once and instantiated any
// number of times.
class Template final : public Asset {
public:
    static constexpr AssetKind kAssetKind = AssetKind::Template;
    AssetKind Kind() const override { return AssetKind::Template; }

    Template();
    ~Template() override;

    struct Document;  // the parsed file; defined by the scene reader
    std::unique_ptr<Document> document;
    bool valid = false;  // false: the file is missing or broken, nothing can be made from it
};

}  // namespace engine
