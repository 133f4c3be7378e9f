#pragma once

#include <QString>

#include <stdexcept>

namespace fw {

// A failure raised by the framework (a missing object, an index out of range, ...).
// The application catches it at the event boundary and reports it.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
  explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Something was looked up that is not there (a control, a field, a window).
struct NilObjectException : Failure {
  using Failure::Failure;
};

// Any other failure at run time.
struct RuntimeException : Failure {
  using Failure::Failure;
};

}  // namespace fw
