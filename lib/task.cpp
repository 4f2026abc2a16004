/* The transfer record types; all code comes from their tables in task.h. */
#include "task.h"

NIMBREL_RECORD_DEFINE(NimbrelTask, nimbrel_task, NIMBREL_TASK_PROPERTIES)
NIMBREL_RECORD_DEFINE(NimbrelCloneTask, nimbrel_clone_task, NIMBREL_CLONE_TASK_PROPERTIES)
