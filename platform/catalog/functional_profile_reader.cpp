/*
 * Looks a profile up by key in a resource file opened through handles, under that module's lock,
 * and fills the caller's FunctionalProfile from it.
 */
#include "platform/catalog/functional_profile_reader.h"

#include "platform/catalog/catalog_faults.h"
#include "platform/catalog/catalog_status.h"
#include "platform/catalog/handles.h"

#include <string>

namespace platform::catalog {

void FunctionalProfileReader::ReadProfile(std::int32_t fileHandle, std::int16_t profileKey,
                                          FunctionalProfile& profile, std::int32_t& status) {
    // The profile key is the name the call is recorded under; the file handle is recorded as a
    // Long.
    detail::CatalogCall call("FunctionalProfileReader.ReadProfile", profileKey, status, fileHandle);
    if (call.scripted())
        return;
    // The status starts as not found and stays so when no profile has the key.
    status = kStatusNotFound;
    const bool open = detail::withFile(fileHandle, [&](const ResourceText& text) {
        for (std::size_t i = 0; i < text.profiles.size(); ++i) {
            if (text.profiles[i].key != profileKey)
                continue;
            // The profile is reset first, so fields this file format lacks come back as zero
            // instead of keeping earlier values.
            profile = FunctionalProfile{};
            profile.Key = profileKey;
            profile.Scope = text.scope;
            profile.Version = text.version;
            profile.Name = text.profiles[i].name;
            // Index counts from 1, so the third profile in the file gives 3.
            profile.Index = static_cast<std::int16_t>(i + 1);
            status = kStatusSuccess;
            // When keys repeat, the first match wins.
            return;
        }
    });
    // withFile returns false for a handle that is not open, and the status then becomes
    // kStatusBadHandle in place of not found.
    if (!open)
        status = kStatusBadHandle;
}

} // namespace platform::catalog
