#pragma once
// The hand-over from DPF's plug-in class to the CLAP entry, which resets the engine itself as DPF
// gives CLAP's reset no call into the plug-in.

#include "plugin/velora_processor.h"

// The processor of the plug-in this thread created last, taken once: DPF's factory creates the
// plug-in within the CLAP entry's create call, which takes it right after.
VeloraProcessor* TakeCreatedProcessor();
