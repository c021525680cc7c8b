/*
 * Takes the visiting version from the migrator, so CanLoad follows its migrations.
 */
#include "src/backend/visiting/visiting_data_version.h"

#include "src/storage/migration/migrator.h"

namespace isle {

std::int32_t VisitingDataVersion::Current() { return Migrator::GetCurrentVisitingMigratorVersion(); }

}  // namespace isle
