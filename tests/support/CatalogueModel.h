#pragma once
// A built-in catalogue entry by its identifier, for tests that install a
// generated model under a real entry's folder name. A missing entry fails the
// test and hands back the first entry, so the caller can go on to its own
// failure instead of crashing.
//
//     const ModelDescriptor& model = test::catalogueModel("parakeet-tdt-ctc-110m");
#include "speech/models/ModelDescriptor.h"

#include <gtest/gtest.h>

namespace mivato::test {
inline const ModelDescriptor& catalogueModel(const char* identifier)
{
    for (const ModelDescriptor& descriptor : ModelDescriptor::catalogue())
        if (descriptor.identifier == QLatin1String(identifier))
            return descriptor;
    ADD_FAILURE() << "no model " << identifier << " in the catalogue";
    return ModelDescriptor::catalogue().front();
}

// The small Parakeet CTC entry the generated "emit" models stand in for.
inline const ModelDescriptor& ctcModel()
{
    return catalogueModel("parakeet-tdt-ctc-110m");
}
} // namespace mivato::test
