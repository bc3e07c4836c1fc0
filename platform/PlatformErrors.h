#pragma once

// The platform layer's own error types. Each is raised with a text from PlatformText.h.

#include "platform/Exception.h"

// A stream delivered fewer bytes than a read demanded.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A stream took fewer bytes than a write offered.
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// Memory for a picture or its pixels could not be had.
class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
};

// A file could not be opened or created.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// An operation the base class leaves to its descendants was called on one that lacks it.
class EAbstractError : public Exception {
public:
    using Exception::Exception;
};

// Assign or AssignTo between two classes that cannot copy each other.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The picture system met an unknown picture class, extension or clipboard format, or data
// that its bitmap reader refuses.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
